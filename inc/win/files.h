// Files: CFile and its text (CStdioFile) and memory (CMemFile, CSharedFile) kinds, and CFileException.
// Text files are UTF-8 with "\n" line ends; reading also takes "\r\n" as one line end. A file opened
// for creation is written beside its target and takes the target's place only when it is closed with
// every write done, so a failed save leaves the old file whole.
#pragma once

#include <cstdio>
#include <string>

#include "win/clipboard.h"
#include "win/cstring.h"
#include "win/exceptions.h"

class CFileException : public CException {
public:
    enum {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14
    };
    explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr);

    int m_cause = none;
    LONG m_lOsError = -1;
    CString m_strFileName;

    // "<file>: <what went wrong>", e.g. "/tmp/a.txt: the file was not found."
    BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT* helpContext = nullptr) const override;
};

class CFile : public CObject {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    ~CFile() override;  // closes the file as Close does, or discards it after a failed write
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE, with the cause in *error when given, when the file cannot be opened.
    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    // Finishes the file: a created file takes its target's place. Throws CFileException* when that fails.
    virtual void Close();
    // Closes without throwing; a created file that was being written is discarded.
    virtual void Abort();
    // Throw CFileException* on failure.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG GetLength() const;
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    CString GetFilePath() const { return m_path; }
    BOOL IsOpen() const { return m_file != nullptr; }

protected:
    [[noreturn]] void Fail(int cause, int osError) const;

    std::FILE* m_file = nullptr;
    CString m_path;
    std::string m_target, m_temporary;  // a created file: its final and its temporary path (UTF-8)
    bool m_failed = false;               // a write failed: the created file is discarded
};

class CStdioFile : public CFile {
public:
    CStdioFile() = default;
    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    // Writes the text as UTF-8.
    virtual void WriteString(LPCTSTR text);
    // Reads one line, its "\n" included, into buffer: at most maxChars - 1 characters and a NUL. A longer
    // line is returned in pieces by the following calls. Null at the end of the file. Invalid UTF-8 reads
    // as U+FFFD.
    virtual LPTSTR ReadString(LPTSTR buffer, UINT maxChars);
    // Reads one line without its line end; FALSE at the end of the file.
    virtual BOOL ReadString(CString& text);

private:
    bool ReadChar(wchar_t& ch);  // one decoded character; false at the end of the file
};

// A file in memory: its own growing block, or a buffer given to it (read and written in place, never grown
// past its size when growBytes is 0).
class CMemFile : public CFile {
public:
    explicit CMemFile(UINT growBytes = 1024);
    CMemFile(BYTE* buffer, UINT size, UINT growBytes = 0);
    ~CMemFile() override;
    BOOL Open(LPCTSTR, UINT, CFileException* = nullptr) override { return FALSE; }
    void Close() override;
    void Abort() override { Close(); }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG GetLength() const override { return m_size; }
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
    BYTE* Detach();  // the buffer; the caller owns it when the file grew it itself

protected:
    void Grow(std::size_t needed);

    BYTE* m_buffer = nullptr;
    std::size_t m_size = 0, m_capacity = 0, m_position = 0;
    UINT m_growBytes = 1024;
    bool m_ownsBuffer = true;
};

// A memory file whose block is global memory, handed on with Detach (for the clipboard). The block is
// allocated in steps of growBytes, so it may be larger than what was written (GetLength).
class CSharedFile : public CMemFile {
public:
    explicit CSharedFile(UINT allocFlags = GMEM_DDESHARE | GMEM_MOVEABLE, UINT growBytes = 4096);
    ~CSharedFile() override;
    // The block holding what was written (null when nothing was); the file is empty afterwards.
    HGLOBAL Detach();

private:
    UINT m_allocFlags;
};
