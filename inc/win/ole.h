// OLE data transfer of the window system: data sources and data objects over the clipboard, and drop
// targets. Only the clipboard text path carries data. Nothing can be dragged: DoDragDrop answers
// DROPEFFECT_NONE at once, and drop-target registration is only recorded.
#pragma once

#include <string>

#include "win/clipboard.h"
#include "win/wnd.h"

typedef WORD CLIPFORMAT;
typedef DWORD DROPEFFECT;
struct FORMATETC;
typedef FORMATETC* LPFORMATETC;
class COleDropSource;

inline constexpr DROPEFFECT DROPEFFECT_NONE = 0;
inline constexpr DROPEFFECT DROPEFFECT_COPY = 1;
inline constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
inline constexpr DROPEFFECT DROPEFFECT_LINK = 4;
inline constexpr DROPEFFECT DROPEFFECT_SCROLL = 0x80000000UL;

// Initialises OLE for the module: TRUE (the window system always can). AfxOleIsInitialized tells
// whether it ran since the last reset.
BOOL AfxOleInit();
BOOL AfxOleIsInitialized();

// Data offered for transfer. Cached blocks belong to the source. SetClipboard puts the source's CF_TEXT
// on the clipboard and hands the source to the clipboard, which deletes it when it is replaced or reset:
// the caller must not delete it after SetClipboard.
class COleDataSource : public CCmdTarget {
public:
    COleDataSource() = default;
    ~COleDataSource() override;
    void CacheGlobalData(CLIPFORMAT format, HGLOBAL block, LPFORMATETC formatEtc = nullptr);
    void Empty();
    void SetClipboard();
    // DROPEFFECT_NONE: no drag can be made. Recorded.
    DROPEFFECT DoDragDrop(DWORD effects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT startDragRect = nullptr, COleDropSource* dropSource = nullptr);
    // The cached CF_TEXT (up to its first NUL), empty when none.
    std::string CachedText() const;
    BOOL HasText() const { return m_text != nullptr; }

private:
    HGLOBAL m_text = nullptr;
};

// Data being received: from the clipboard (AttachClipboard) or from a data source (Attach).
class COleDataObject {
public:
    COleDataObject() = default;
    BOOL AttachClipboard();
    void Attach(COleDataSource* source, BOOL autoRelease = TRUE);  // the source stays the caller's
    void Release();
    BOOL IsDataAvailable(CLIPFORMAT format, LPFORMATETC formatEtc = nullptr) const;
    // A new block with a copy of the data, which the caller frees (GlobalFree); null when unavailable.
    HGLOBAL GetGlobalData(CLIPFORMAT format, LPFORMATETC formatEtc = nullptr) const;

private:
    bool m_clipboard = false;
    COleDataSource* m_source = nullptr;
};

// A window's drop target. Register and Revoke are recorded; the handlers run only when a test calls them.
class COleDropTarget : public CCmdTarget {
public:
    COleDropTarget() = default;
    ~COleDropTarget() override;
    BOOL Register(CWnd* wnd);  // FALSE for a null or windowless CWnd
    virtual void Revoke();
    virtual DROPEFFECT OnDragEnter(CWnd* wnd, COleDataObject* data, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* wnd, COleDataObject* data, DWORD keyState, CPoint point);
    virtual BOOL OnDrop(CWnd* wnd, COleDataObject* data, DROPEFFECT effect, CPoint point);
    virtual void OnDragLeave(CWnd* wnd);
    virtual DROPEFFECT OnDragScroll(CWnd* wnd, DWORD keyState, CPoint point);

protected:
    HWND m_hWnd = nullptr;  // the registered window
};
