// OLE data transfer: data sources onto the clipboard, data objects reading it, drop-target records.
#include <algorithm>
#include <cstring>
#include <memory>

#include "user.h"
#include "window_table.h"

namespace host::win {
namespace {

// Moves text between data sources, the clipboard and data objects as global memory blocks, and
// records drop targets and drags without carrying out a drag. CF_TEXT is the one format handled. A
// source owns its cached block and clipboard transfers work on copies, so the two sides free their
// memory independently. The shared state holds the source last put on the clipboard and the
// registered windows.
struct OleState {
    bool initialized = false;
    std::unique_ptr<COleDataSource> clipboardSource;  // the source handed to the clipboard
    std::vector<HWND> dropTargets;
    int drags = 0;
};

OleState& ole() {
    static OleState s;
    return s;
}

void resetOle() {
    OleState& s = ole();
    s.initialized = false;
    // Deletes the held source, whose destructor frees its cached block.
    s.clipboardSource.reset();
    s.dropTargets.clear();
    s.drags = 0;
}

testing::ResetRegistration registration{29, "win-ole", &resetOle};

// Gives the caller a new block to own, or null when the size is 0.
HGLOBAL copyBlock(HGLOBAL from) {
    std::size_t size = GlobalSize(from);
    if (size == 0) return nullptr;
    HGLOBAL to = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(to), GlobalLock(from), size);
    GlobalUnlock(from);
    GlobalUnlock(to);
    return to;
}

} // namespace

std::vector<HWND> dropTargets() { return ole().dropTargets; }
int dragsStarted() { return ole().drags; }

} // namespace host::win

using host::win::ole;

BOOL AfxOleInit() {
    ole().initialized = true;
    return TRUE;
}

BOOL AfxOleIsInitialized() { return ole().initialized ? TRUE : FALSE; }

// Data sources.

COleDataSource::~COleDataSource() { Empty(); }

// Takes over the block in either case: another format is freed at once, and text replaces the
// earlier block. The caller must not free it afterwards.
void COleDataSource::CacheGlobalData(CLIPFORMAT format, HGLOBAL block, LPFORMATETC) {
    if (format != CF_TEXT) {
        GlobalFree(block);
        return;
    }
    // Caching the same block again must not free it, as it is about to be stored.
    if (m_text && m_text != block) GlobalFree(m_text);
    m_text = block;
}

void COleDataSource::Empty() {
    if (m_text) GlobalFree(m_text);
    m_text = nullptr;
}

std::string COleDataSource::CachedText() const {
    std::size_t size = GlobalSize(m_text);
    if (size == 0) return {};
    const char* bytes = static_cast<const char*>(GlobalLock(m_text));
    // The length is bounded by the block size, so text without a terminating null is not read past
    // its end.
    std::string text(bytes, strnlen(bytes, size));
    GlobalUnlock(m_text);
    return text;
}

void COleDataSource::SetClipboard() {
    host::testing::logCall("COleDataSource.SetClipboard");
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        // The clipboard takes ownership of the handle it is given, so it gets a copy and m_text
        // stays with this source.
        if (m_text) SetClipboardData(CF_TEXT, host::win::copyBlock(m_text));
        CloseClipboard();
    }
    auto& slot = ole().clipboardSource;
    // The slot now owns this object, which must come from new and not be deleted by the caller. A
    // source held before is deleted. Without the test, a second call on the same source would make
    // the slot delete the object it is keeping.
    if (slot.get() != this) slot.reset(this);
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD effects, LPCRECT, COleDropSource*) {
    host::testing::logCall("COleDataSource.DoDragDrop", std::to_string(effects));
    ++ole().drags;
    return DROPEFFECT_NONE;
}

// Data objects.

BOOL COleDataObject::AttachClipboard() {
    Release();
    // Just sets a flag; the clipboard is read when data is asked for, so later changes to it are
    // seen.
    m_clipboard = true;
    return TRUE;
}

void COleDataObject::Attach(COleDataSource* source, BOOL) {
    Release();
    // Borrowed, not owned: the source must outlive its use through this object.
    m_source = source;
}

void COleDataObject::Release() {
    m_clipboard = false;
    m_source = nullptr;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT format, LPFORMATETC) const {
    if (format != CF_TEXT) return FALSE;
    if (m_clipboard) return IsClipboardFormatAvailable(CF_TEXT);
    return m_source && m_source->HasText() ? TRUE : FALSE;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT format, LPFORMATETC) const {
    if (!IsDataAvailable(format)) return nullptr;
    if (m_source) {
        std::string text = m_source->CachedText();
        // The caller owns the new block. It includes the terminating null, so "abc" takes 4 bytes.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        return block;
    }
    if (!OpenClipboard(nullptr)) return nullptr;
    // Copied while the clipboard is open, because the handle it returns remains the clipboard's.
    HGLOBAL copy = host::win::copyBlock(GetClipboardData(CF_TEXT));
    CloseClipboard();
    return copy;
}

// Drop targets.

COleDropTarget::~COleDropTarget() {
    if (m_hWnd) COleDropTarget::Revoke();
}

// One target serves one window at a time; a second Register fails until Revoke clears the handle.
BOOL COleDropTarget::Register(CWnd* wnd) {
    if (!wnd || !wnd->m_hWnd || m_hWnd) return FALSE;
    m_hWnd = wnd->m_hWnd;
    ole().dropTargets.push_back(m_hWnd);
    host::testing::logCall("COleDropTarget.Register", host::win::describeWindow(m_hWnd));
    return TRUE;
}

void COleDropTarget::Revoke() {
    // Makes a repeated call harmless, so the list and the log are touched once per registration.
    if (!m_hWnd) return;
    auto& targets = ole().dropTargets;
    targets.erase(std::remove(targets.begin(), targets.end(), m_hWnd), targets.end());
    host::testing::logCall("COleDropTarget.Revoke");
    m_hWnd = nullptr;
}

// The default handlers accept nothing; a derived target has to override them to take a drop.
DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }
void COleDropTarget::OnDragLeave(CWnd*) {}
DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint) { return DROPEFFECT_NONE; }
