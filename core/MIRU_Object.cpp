#include "core/MIRU_Object.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "core/MIRU_Assert.h"
#include "platform.h"
#include "win/cstring.h"
#include "win/msgbox.h"

namespace {

// Whether the last load found a document file that it could not read, or read only in part.
bool g_lastReadFailed = false;
// Why the automatic saves leave the file alone, for the command prompt.
std::string g_unsavedReason;

// The longest line of a read report, in bytes (a stored text may be very long).
constexpr std::size_t kReportLineBytes = 160;
// The most lines of one list of a read report; the rest is counted.
constexpr std::size_t kReportLines = 10;

// The line cut to kReportLineBytes at a UTF-8 character boundary, with "…" when cut.
std::string ShortLine(const std::string& line) {
    if (line.size() <= kReportLineBytes) return line;
    std::size_t cut = kReportLineBytes;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    return line.substr(0, cut) + "…";
}

void PromptList(const std::string& title, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    std::string text = "\n" + title;
    for (std::size_t i = 0; i < lines.size() && i < kReportLines; ++i) text += "\n  " + ShortLine(lines[i]);
    if (lines.size() > kReportLines) text += strFmt("\n  ……另有 %d 项", static_cast<int>(lines.size() - kReportLines));
    libPlatform::SetCommandPrompt(CString(AStrToWStr(text)));
}

// Tells the user what the read just done left out: the objects it skipped and the stored member texts
// that were refused (the member keeps the value it had). Skipped objects make the read count as failed
// for the automatic saves, which would otherwise write the reduced document over the file.
void ReportPartialRead() {
    const std::vector<std::string> skipped = KX_Domain::MIRU.LastReadSkippedObjects();
    // A refused empty text loses nothing: the member was empty when it was saved and stays so.
    std::vector<std::string> refused = KX_Domain::MIRU.LastReadRefusedMembers();
    std::erase_if(refused, [](const std::string& line) { return line.ends_with(" \"\""); });
    PromptList(strFmt("文档读取时跳过了 %d 个对象（类 id：原因）：", static_cast<int>(skipped.size())), skipped);
    PromptList(strFmt("文档读取时有 %d 个成员值不被接受，保留了默认值（类 id 成员 \"文本\"）：",
                      static_cast<int>(refused.size())),
               refused);
    if (!skipped.empty()) {
        g_lastReadFailed = true;
        g_unsavedReason = strFmt("文档读取时跳过了 %d 个对象，自动保存不覆盖原文件", static_cast<int>(skipped.size()));
    }
}

// A free name beside the document file for its original: NAME.nadu.orig, else NAME.nadu.orig2, ...
std::string OriginalCopyPath(const std::string& file) {
    std::string candidate = file + ".orig";
    for (int n = 2; _access(candidate.c_str(), 0) == 0 && n < 1000; ++n) candidate = file + ".orig" + std::to_string(n);
    return candidate;
}

// Before the explicit save writes over a file that was read in part or not at all, the file is copied
// beside itself, so that what the read could not take is not lost. False when the copy failed.
bool KeepOriginalFile(const std::wstring& path) {
    const std::string file = WStrToAStr(path);
    if (_access(file.c_str(), 0) != 0) return true;
    const std::string copy = OriginalCopyPath(file);
    std::error_code error;
    if (!std::filesystem::copy_file(std::filesystem::path(file), std::filesystem::path(copy), error) || error) {
        libPlatform::SetCommandPrompt(CString(AStrToWStr("\n文档未保存：无法保留原文件 " + copy)));
        return false;
    }
    const std::size_t slash = copy.find_last_of('/');
    libPlatform::SetCommandPrompt(
        CString(AStrToWStr("\n原文档文件已保留为 " + (slash == std::string::npos ? copy : copy.substr(slash + 1)))));
    return true;
}

bool HasDocument() { return !MIRU_Document::RTTI()->GetObjects().empty(); }

// The folder part of a path, up to and without its last separator; empty when there is none.
std::wstring ParentFolder(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L"/\\");
    if (separator == std::wstring::npos) return {};
    return path.substr(0, separator);
}

// A side file outside the project that holds the live domain while a document is being read (UTF-8).
std::string KeepFilePath() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) return {};
    return folder.string() + "/miru-keep-" + std::to_string(static_cast<long>(::getpid())) + ".nadu";
}

} // namespace

void MIRU_Document::OnSetIDPost() {
    MIRU_NewObject<KX_Version> pVersion(this);
    MIRU_BUG_IF_TEXT(!pVersion.Ptr(), "!pVersion");
    pVersion->SetVersion(KX_Domain::MIRU.GetVersion());
    MIRU_NewObject<KX_TimeStamp> pTimeStamp(this);
    MIRU_BUG_IF_TEXT(!pTimeStamp.Ptr(), "!pTimeStamp");
    pTimeStamp->Current();
}

MIRU_ObjPtr<MIRU_Document> cur_rq_doc() {
    const std::map<std::uint64_t, KX_ID> documents = MIRU_Document::RTTI()->GetObjects();
    if (documents.size() == 1) return MIRU_ObjPtr<MIRU_Document>(documents.begin()->second);
    MIRU_BUG_IF_TEXT(documents.size() > 1, "不应该出现的", MIRU_ObjPtr<MIRU_Document>());
    MIRU_NewObject<MIRU_Document> created{MIRU_NoOwner{}};
    if (!created.Ptr()) return MIRU_ObjPtr<MIRU_Document>();
    return MIRU_ObjPtr<MIRU_Document>(created->GetID());
}

std::wstring DocumentFilePath() {
    return libPlatform::GetDirectoryPathProject() + libPlatform::GetFileNameProject() + L".nadu";
}

bool SaveDocument() {
    if (!DirectoryUtil::MakeSurePathExistsW(libPlatform::GetDirectoryPathProject())) return false;
    // Without a document the domain is empty (an inactive module): the project's file is left alone.
    if (!HasDocument()) return false;
    if (g_lastReadFailed && !KeepOriginalFile(DocumentFilePath())) return false;
    if (!KX_Domain::MIRU.DataToFile(DocumentFilePath())) return false;
    g_lastReadFailed = false;  // the file now holds the live document
    g_unsavedReason.clear();
    return true;
}

bool SaveDocumentAs(const std::wstring& path) {
    if (path.empty()) return false;
    const std::wstring folder = ParentFolder(path);
    if (!folder.empty() && !DirectoryUtil::MakeSurePathExistsW(folder)) return false;
    if (!HasDocument()) return false;
    return KX_Domain::MIRU.DataToFile(path + L".nadu");
}

bool LoadDocument() {
    if (!DirectoryUtil::MakeSurePathExistsW(libPlatform::GetDirectoryPathProject())) return false;
    const std::wstring path = DocumentFilePath();
    if (_access(WStrToAStr(path).c_str(), 0) != 0) {
        g_lastReadFailed = false;
        g_unsavedReason.clear();
        return false;
    }
    const bool read = KX_Domain::MIRU.FileToData(path);
    g_lastReadFailed = !read;
    g_unsavedReason = read ? std::string() : "文档文件读取失败，自动保存不覆盖它";
    if (read) ReportPartialRead();
    return read;
}

void ClearDocument() {
    g_lastReadFailed = false;  // nothing of the unreadable file is held any longer
    g_unsavedReason.clear();
    for (const auto& [number, id] : MIRU_Document::RTTI()->GetObjects()) {
        MIRU_ObjPtr<MIRU_Document> document(id);
        if (document.Ptr()) document->Destroy();
    }
    const KX_Domain::ObjectMap left = KX_Domain::MIRU.GetObjects();
    if (left.empty()) return;
    for (const auto& [record, objects] : left) {
        const std::string line =
            strFmt("\n类型 %s 存在 %d 个实例未清除！", record->GetName().c_str(), static_cast<int>(objects.size()));
        libPlatform::SetCommandPrompt(CString(AStrToWStr(line)));
    }
    libPlatform::SetCommandPrompt(CString(L"\n"));
    ShowErrorMessageBox("错误", "读取节点设计数据时，KOVA_VX数据未完全清除");
}

bool ReadDocument() {
    // The live document is kept aside while the file is read, so that a file that exists but cannot be
    // read does not cost the user the document being worked on.
    std::string keep;
    if (HasDocument() && _access(WStrToAStr(DocumentFilePath()).c_str(), 0) == 0) {
        keep = KeepFilePath();
        if (!keep.empty() && !KX_Domain::MIRU.DataToFile(AStrToWStr(keep))) keep.clear();
    }
    ClearDocument();
    const bool read = LoadDocument();
    if (!read && g_lastReadFailed && !keep.empty()) KX_Domain::MIRU.FileToData(AStrToWStr(keep));
    if (!keep.empty()) {
        std::error_code error;
        std::filesystem::remove(std::filesystem::path(keep), error);
    }
    if (read) (void)cur_rq_doc();
    return read;
}

bool LastReadFailed() { return g_lastReadFailed; }

std::string UnsavedReason() { return g_unsavedReason; }

void ShowErrorMessageBox(const std::string& caption, const std::string& text) {
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_SYSTEMMODAL | MB_TOPMOST);
}
