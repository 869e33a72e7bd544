// Files: disk files (written beside the target and moved into place on Close), UTF-8 text files, memory
// files and shared (global-memory) files; file exceptions and their messages.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <sys/stat.h>
#include <unistd.h>

#include "user.h"
#include "window_table.h"

namespace host::win {
namespace {

// Turns file operations into stdio calls or buffer copies, and failures into a CFileException that
// Open fills in for the caller and later operations throw through Fail. A disk file being created
// collects its bytes under a temporary name; Close renames it over the target, while a failed
// write or Abort leads to its removal, so the old target survives until the new content is
// complete. CStdioFile decodes characters from the same stream. The memory classes keep buffer,
// size, capacity and position in step, and track whether they own the buffer before replacing or
// freeing it.
int causeOf(int error, bool creating) {
    switch (error) {
    // A missing name is expected when creating, so ENOENT then points at the folder; otherwise it
    // is reported as a missing file.
    case ENOENT: return creating ? CFileException::badPath : CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return CFileException::badPath;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return CFileException::accessDenied;
    case EMFILE:
    case ENFILE: return CFileException::tooManyOpenFiles;
    case ENOSPC: return CFileException::diskFull;
    case EIO: return CFileException::hardIO;
    default: return CFileException::genericException;
    }
}

// Each phrase finishes a line that GetErrorMessage starts with a file name and a colon, hence the
// lower case: "a.txt: the disk is full."
const wchar_t* reasonOf(int cause) {
    switch (cause) {
    case CFileException::none: return L"no error occurred.";
    case CFileException::fileNotFound: return L"the file was not found.";
    case CFileException::badPath: return L"the path is not valid.";
    case CFileException::tooManyOpenFiles: return L"too many files are open.";
    case CFileException::accessDenied: return L"access to the file was denied.";
    case CFileException::invalidFile: return L"the file is not open.";
    case CFileException::removeCurrentDir: return L"the current folder cannot be removed.";
    case CFileException::directoryFull: return L"the folder is full.";
    case CFileException::badSeek: return L"the position cannot be reached.";
    case CFileException::hardIO: return L"a hardware error occurred.";
    case CFileException::sharingViolation: return L"the file is in use.";
    case CFileException::lockViolation: return L"the file is locked.";
    case CFileException::diskFull: return L"the disk is full.";
    case CFileException::endOfFile: return L"the end of the file was reached too early.";
    default: return L"an unexpected error occurred.";
    }
}

// stat follows symbolic links, so a link to a folder counts as one. A path that cannot be examined
// gives false, which leaves it to fopen to report the cause.
bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

} // namespace host::win

using host::win::narrow;

// File exceptions.

CFileException::CFileException(int cause, LONG osError, LPCTSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

BOOL CFileException::GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT* helpContext) const {
    if (helpContext) *helpContext = 0;
    if (!buffer || maxChars == 0) return FALSE;
    std::wstring text = m_strFileName.IsEmpty() ? std::wstring(L"File: ") : m_strFileName.str() + L": ";
    text += host::win::reasonOf(m_cause);
    // One place is kept for the terminator, and longer text is cut: with maxChars 5, "File: the
    // disk is full." becomes "File".
    std::size_t n = std::min<std::size_t>(text.size(), maxChars - 1);
    std::wmemcpy(buffer, text.c_str(), n);
    buffer[n] = L'\0';
    return TRUE;
}

// Disk files.

CFile::~CFile() {
    if (!m_file) return;
    // After a failed write the partial file must not replace the target, so it is dropped here
    // instead of going through Close, which would throw.
    if (m_failed) {
        Abort();
        return;
    }
    // An exception must not leave a destructor. It is a heap object, so it is released with
    // Delete; a caller who needs to know whether the final move worked has to call Close itself.
    try {
        Close();
    } catch (CFileException* e) {
        e->Delete();
    }
}

// Every refusal goes through the lambda, which fills in the optional error object and returns
// FALSE; the members change only after fopen has succeeded.
BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
    auto refuse = [&](int cause, int osError) {
        if (error) {
            error->m_cause = cause;
            error->m_lOsError = osError;
            error->m_strFileName = fileName;
        }
        return FALSE;
    };
    if (m_file) return refuse(CFileException::genericException, 0);
    if (!fileName || !*fileName) return refuse(CFileException::badPath, ENOENT);
    std::string path = narrow(fileName);
    const bool writing = (openFlags & 0x3) != modeRead;
    // With modeNoTruncate the old content has to stay, so such a file is opened in place and gets
    // no temporary.
    const bool creating = (openFlags & modeCreate) && !(openFlags & modeNoTruncate);
    // fopen can succeed on a folder opened for reading and fail only at the first read, so folders
    // are turned away beforehand.
    if (host::win::isDirectory(path)) return refuse(CFileException::accessDenied, EISDIR);
    std::string openPath = path;
    // "r+b" keeps the existing bytes and needs an existing file; the "w" modes below create one.
    const char* mode = writing ? "r+b" : "rb";
    if (creating) {
        openPath = path + ".partial";
        mode = (openFlags & 0x3) == modeReadWrite ? "w+b" : "wb";
    } else if ((openFlags & modeCreate) && ::access(path.c_str(), F_OK) != 0) {
        mode = "w+b";
    }
    errno = 0;
    std::FILE* f = std::fopen(openPath.c_str(), mode);
    if (!f) return refuse(host::win::causeOf(errno, creating || writing), errno);
    m_file = f;
    m_path = fileName;
    m_failed = false;
    m_target = creating ? path : std::string();
    m_temporary = creating ? openPath : std::string();
    return TRUE;
}

// Does nothing on a file that is not open, so a second call is harmless. For a created file this
// is the step that makes the content visible under its real name.
void CFile::Close() {
    if (!m_file) return;
    // fclose flushes buffered bytes, so a full disk may show up only here. Its errno is saved at
    // once, before later calls can change it.
    const bool closed = std::fclose(m_file) == 0;
    const int closeError = errno;
    // The members are emptied before anything can throw, so the destructor or another Close will
    // not close the stream or move the file again.
    m_file = nullptr;
    std::string temporary = std::exchange(m_temporary, std::string());
    std::string target = std::exchange(m_target, std::string());
    if (temporary.empty()) {
        if (!closed) Fail(CFileException::hardIO, closeError);
        return;
    }
    // Fail throws, so the rename below is not reached and an existing target keeps its old
    // content.
    if (!closed || m_failed) {
        std::remove(temporary.c_str());
        Fail(closed ? CFileException::diskFull : host::win::causeOf(closeError, true), closeError);
    }
    // The temporary lies in the target's folder, so the rename stays on one file system and
    // replaces an old target in a single step.
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        std::remove(temporary.c_str());
        Fail(host::win::causeOf(renameError, true), renameError);
    }
}

// Gives up without throwing. A created file disappears and its target is untouched; a file opened
// in place has no temporary and keeps what was already written to it.
void CFile::Abort() {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
    if (!m_temporary.empty()) std::remove(m_temporary.c_str());
    m_temporary.clear();
    m_target.clear();
}

// A result smaller than count means the end of the file was reached; a read error throws instead.
UINT CFile::Read(void* buffer, UINT count) {
    if (!m_file) Fail(CFileException::invalidFile, 0);
    if (count == 0) return 0;
    if (!buffer) Fail(CFileException::genericException, EINVAL);
    std::size_t n = std::fread(buffer, 1, count, m_file);
    if (n < count && std::ferror(m_file)) Fail(CFileException::hardIO, errno);
    return static_cast<UINT>(n);
}

void CFile::Write(const void* buffer, UINT count) {
    if (!m_file) Fail(CFileException::invalidFile, 0);
    if (count == 0) return;
    if (host::win::armedFailures().fileWrites) {
        // The flag stays set until the next successful Open, so even if the caller swallows the
        // exception, Close will refuse to move an incomplete file into place.
        m_failed = true;
        Fail(CFileException::diskFull, ENOSPC);
    }
    if (!buffer || std::fwrite(buffer, 1, count, m_file) != count) {
        m_failed = true;
        Fail(host::win::causeOf(errno, true), errno);
    }
}

// Measures by moving to the end and back, so the caller's position is kept.
ULONGLONG CFile::GetLength() const {
    if (!m_file) return 0;
    long here = std::ftell(m_file);
    std::fseek(m_file, 0, SEEK_END);
    long length = std::ftell(m_file);
    std::fseek(m_file, here, SEEK_SET);
    return length < 0 ? 0 : static_cast<ULONGLONG>(length);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    if (!m_file) Fail(CFileException::invalidFile, 0);
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    if (std::fseek(m_file, static_cast<long>(offset), whence) != 0) Fail(CFileException::badSeek, errno);
    return static_cast<ULONGLONG>(std::ftell(m_file));
}

// Throws a pointer to a heap object: whoever catches it must call Delete. The name is that of the
// last file opened successfully.
void CFile::Fail(int cause, int osError) const { throw new CFileException(cause, osError, m_path); }

// Text files.

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
    return CFile::Open(fileName, openFlags, error);
}

// Adds no line ending; the text must bring its own, and the binary mode writes it as it stands.
void CStdioFile::WriteString(LPCTSTR text) {
    if (!text) return;
    std::string bytes = narrow(text);
    Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

// Returns false only at the end of the file. Malformed bytes do not stop reading; they come out as
// U+FFFD.
bool CStdioFile::ReadChar(wchar_t& ch) {
    if (!m_file) Fail(CFileException::invalidFile, 0);
    int c = std::fgetc(m_file);
    if (c == EOF) {
        if (std::ferror(m_file)) Fail(CFileException::hardIO, errno);
        return false;
    }
    // CR LF becomes a single newline. A CR followed by something else is returned as it is, and
    // the byte read ahead goes back to the stream.
    if (c == '\r') {
        int next = std::fgetc(m_file);
        if (next == '\n') {
            ch = L'\n';
            return true;
        }
        if (next != EOF) std::ungetc(next, m_file);
        ch = L'\r';
        return true;
    }
    if (c < 0x80) {
        ch = static_cast<wchar_t>(c);
        return true;
    }
    // The lead byte gives the sequence length: C2 to DF two, E0 to EF three, F0 to F4 four. Stray
    // continuation bytes and the leads C0, C1 and F5 upward get 0.
    int length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    if (c >= 0xF5) length = 0;
    if (length == 0) {
        ch = 0xFFFD;
        return true;
    }
    // The mask strips the length bits, then each further byte adds six bits. E2 82 AC: E2 leaves
    // 2, then 0x82, then 0x20AC.
    std::uint32_t value = static_cast<std::uint32_t>(c) & (0xFFu >> (length + 1));
    for (int i = 1; i < length; ++i) {
        int b = std::fgetc(m_file);
        if (b == EOF || (b & 0xC0) != 0x80) {
            // The byte that broke the sequence may start the next character, so it is put back: E2
            // 41 reads as U+FFFD and then "A".
            if (b != EOF) std::ungetc(b, m_file);
            ch = 0xFFFD;
            return true;
        }
        value = (value << 6) | (static_cast<std::uint32_t>(b) & 0x3F);
    }
    // Indexed by length, the smallest value that needs that many bytes. E0 80 80 decodes to 0,
    // below 0x800, and is rejected as overlong, as are surrogates.
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < least[length] || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000)) value = 0xFFFD;
    ch = static_cast<wchar_t>(value);
    return true;
}

LPTSTR CStdioFile::ReadString(LPTSTR buffer, UINT maxChars) {
    if (!buffer || maxChars < 2) return nullptr;
    UINT n = 0;
    wchar_t ch = 0;
    // The room is checked before reading, so no character is lost when the buffer fills; the next
    // call continues the same line. The newline is kept in the buffer.
    while (n < maxChars - 1 && ReadChar(ch)) {
        buffer[n++] = ch;
        if (ch == L'\n') break;
    }
    buffer[n] = L'\0';
    return n == 0 ? nullptr : buffer;
}

BOOL CStdioFile::ReadString(CString& text) {
    std::wstring line;
    wchar_t ch = 0;
    // Tells a blank line from the end of the file: "a\n\nb" gives "a", an empty TRUE, "b", then
    // FALSE.
    bool any = false;
    while (ReadChar(ch)) {
        any = true;
        if (ch == L'\n') break;
        line += ch;
    }
    text = line;
    return any ? TRUE : FALSE;
}

// Memory files.

CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes ? growBytes : 1024) {}

// Attach runs Close first, which reads m_buffer and m_ownsBuffer, so both need valid defaults
// before this body runs.
CMemFile::CMemFile(BYTE* buffer, UINT size, UINT growBytes) { Attach(buffer, size, growBytes); }

CMemFile::~CMemFile() { Close(); }

void CMemFile::Close() {
    if (m_ownsBuffer) std::free(m_buffer);
    m_buffer = nullptr;
    m_size = m_capacity = m_position = 0;
    m_ownsBuffer = true;
}

// Borrows the caller's buffer, which must outlive its use here and is not freed. All its bytes
// count as content, ready to be read or overwritten in place.
void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes) {
    Close();
    m_buffer = buffer;
    m_size = m_capacity = buffer ? size : 0;
    m_growBytes = growBytes;
    m_ownsBuffer = false;
}

// Hands the buffer over without freeing it. One allocated by Grow must then be released with
// std::free by the caller.
BYTE* CMemFile::Detach() {
    BYTE* b = m_buffer;
    m_buffer = nullptr;
    m_size = m_capacity = m_position = 0;
    m_ownsBuffer = true;
    return b;
}

void CMemFile::Grow(std::size_t needed) {
    if (needed <= m_capacity) return;
    // A step of 0 marks a buffer of fixed size; stopping here also keeps the division below from
    // dividing by zero.
    if (m_growBytes == 0) Fail(CFileException::diskFull, ENOSPC);
    // Rounds up to whole steps: 1500 bytes needed in steps of 1024 give 2523 / 1024 = 2 steps, or
    // 2048 bytes.
    std::size_t capacity = (needed + m_growBytes - 1) / m_growBytes * m_growBytes;
    AfxCheckAllocation(capacity);
    BYTE* grown = static_cast<BYTE*>(std::malloc(capacity));
    if (!grown) AfxThrowMemoryException();
    if (m_size) std::memcpy(grown, m_buffer, m_size);
    // A borrowed buffer is left to its owner, which is why a fresh block is allocated instead of
    // using realloc. From here on writes go to the new block and no longer reach the attached one.
    if (m_ownsBuffer) std::free(m_buffer);
    m_buffer = grown;
    m_capacity = capacity;
    m_ownsBuffer = true;
}

UINT CMemFile::Read(void* buffer, UINT count) {
    // A position at or past the end reads nothing; the test also keeps the unsigned subtraction
    // below from wrapping.
    if (m_position >= m_size || count == 0) return 0;
    if (!buffer) Fail(CFileException::genericException, EINVAL);
    std::size_t n = std::min<std::size_t>(count, m_size - m_position);
    std::memcpy(buffer, m_buffer + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
    if (count == 0) return;
    if (!buffer) Fail(CFileException::genericException, EINVAL);
    Grow(m_position + count);
    std::memcpy(m_buffer + m_position, buffer, count);
    m_position += count;
    // The size is the furthest point written, so overwriting bytes in the middle does not shorten
    // the file.
    m_size = std::max(m_size, m_position);
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
    LONGLONG base = from == current ? static_cast<LONGLONG>(m_position)
                    : from == end   ? static_cast<LONGLONG>(m_size)
                                    : 0;
    if (base + offset < 0) Fail(CFileException::badSeek, EINVAL);
    m_position = static_cast<std::size_t>(base + offset);
    return m_position;
}

// Shared files.

CSharedFile::CSharedFile(UINT allocFlags, UINT growBytes) : CMemFile(growBytes), m_allocFlags(allocFlags) {}

CSharedFile::~CSharedFile() = default;

// Copies the content into a global block that the caller then owns. The block has the rounded
// capacity, not the exact size: 1500 bytes written in steps of 1024 give 2048. The file ends up
// empty even if the allocation fails.
HGLOBAL CSharedFile::Detach() {
    if (m_capacity == 0) {
        Close();
        return nullptr;
    }
    HGLOBAL block = GlobalAlloc(m_allocFlags, m_capacity);
    if (block) {
        std::memcpy(GlobalLock(block), m_buffer, m_size);
        GlobalUnlock(block);
    }
    Close();
    return block;
}
