#include "core/MIRU_Object.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "core/MIRU_Assert.h"
#include "platform.h"
#include "win/cstring.h"
#include "win/msgbox.h"

namespace {

// Whether the last load found a document file that it could not read.
bool g_lastReadFailed = false;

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
    if (!KX_Domain::MIRU.DataToFile(DocumentFilePath())) return false;
    g_lastReadFailed = false;  // the file now holds the live document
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
        return false;
    }
    const bool read = KX_Domain::MIRU.FileToData(path);
    g_lastReadFailed = !read;
    return read;
}

void ClearDocument() {
    g_lastReadFailed = false;  // nothing of the unreadable file is held any longer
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

void ShowErrorMessageBox(const std::string& caption, const std::string& text) {
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_SYSTEMMODAL | MB_TOPMOST);
}
