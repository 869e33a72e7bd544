// GDI objects and the recording device context: no pixels, a log of calls with fixed text metrics.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "dc_state.h"
#include "user.h"
#include "window_table.h"

namespace win {
// Imitates GDI by writing each drawing call as a line of text into the log of its device context.
// Pens, fonts, bitmaps and contexts are handles into one shared table, and log lines describe
// selected objects by looking them up there. When a client or paint context closes, its lines join
// the log of its window, where paint and takeWindowLog collect them; printer contexts pass theirs
// to the printer instead. Sizes, colours and text metrics are fixed or computed from simple rules,
// so layout code gets repeatable answers.
bool bitmapSize(int id, int& width, int& height);
}

namespace {

// What the table knows of one handle. It outlives neither DeleteObject nor DeleteImageList, after
// which the handle describes as "none".
struct GdiRecord {
    std::string description;  // "pen(0,1,#000000)"
    // Stays zeroed for anything but a font; GetTextMetrics takes a zero height as a sign to use
    // its default.
    LOGFONTW font{};
    int width = 0, height = 0;  // bitmaps
    // The C++ object that created the handle, not owned; null for image lists. FromHandle and
    // SelectObject use it to get from a handle back to an object.
    CGdiObject* owner = nullptr;
};

struct Gdi {
    std::map<HGDIOBJ, GdiRecord> objects;
    // Handles only count upward and are not reused, so a stale one finds nothing instead of naming
    // a newer object.
    std::uintptr_t next = 0x100;
    // Lines from window contexts that have already closed, kept until they are taken or erased.
    std::map<HWND, std::vector<std::string>> windowLogs;
    // Holds only handles made here by CreateCompatibleDC or openWindowDc; one passed to Attach is
    // not entered.
    std::map<HDC, CDC*> dcs;
    std::map<int, CGdiObject*> stock;
    // Object handles reach this range after 240 objects, which does no harm because contexts are
    // looked up in a map of their own.
    std::uintptr_t nextDc = 0x1000;
};

// Built on the first call, so pens or brushes that are constructed as globals find it ready.
Gdi& gdi() {
    static Gdi g;
    return g;
}

// The first object gets 0x100, the next 0x110. A handle is therefore never null, and a null
// m_hObject can mean "holds nothing".
HGDIOBJ newObject(CGdiObject* owner, std::string description) {
    Gdi& g = gdi();
    HGDIOBJ h = reinterpret_cast<HGDIOBJ>(g.next);
    g.next += 0x10;
    GdiRecord r;
    r.description = std::move(description);
    r.owner = owner;
    g.objects[h] = r;
    return h;
}

// Red comes first in the text although COLORREF keeps it in the lowest byte: RGB(0, 120, 215)
// gives "#0078D7".
std::string colour(COLORREF c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

std::string rectText(LPCRECT r) {
    if (!r) return "null";
    return std::to_string(r->left) + "," + std::to_string(r->top) + "," + std::to_string(r->right) + "," +
           std::to_string(r->bottom);
}

// A null, deleted or unknown handle gives "none", so callers can pass whatever a slot holds.
std::string describe(HGDIOBJ h) {
    auto& objs = gdi().objects;
    auto it = objs.find(h);
    return it == objs.end() ? "none" : it->second.description;
}

// Characters from here up take a square cell as wide as the font is high; the others take half of
// that.
bool isWide(wchar_t c) { return c >= 0x1100; }

} // namespace

// A DC records its own calls. One drawing on a printer also records them on the printer; one that took
// over another DC's handle (m_hDC copied, as a double buffer on a printer does) records them there too.
void CDC::State::record(const std::string& s) {
    log.push_back(s);
    HDC h = owner ? owner->m_hDC : nullptr;
    // The printer test comes first and returns, so a line bound for a printer is not also copied
    // to another context.
    if (printer || host::win::isPrinter(h)) {
        host::win::recordOnPrinter(printer ? printer : h, s);
        return;
    }
    // A context with its own handle finds itself here and must not log twice. The line is pushed
    // straight into the other log, so it is not forwarded any further.
    if (CDC* other = CDC::FromHandle(h); other && other != owner) other->m_state->log.push_back(s);
}

// GDI objects.

CGdiObject::~CGdiObject() { DeleteObject(); }

// Does not check whether a context still has the object selected. Such a slot keeps the old
// handle, which simply describes as "none" from then on.
BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    gdi().objects.erase(m_hObject);
    m_hObject = nullptr;
    return TRUE;
}

// Takes over an existing handle, whose record will then be erased when this object is destroyed.
// An object that already holds one refuses, so its own handle is not lost.
BOOL CGdiObject::Attach(HGDIOBJ object) {
    if (m_hObject || !object) return FALSE;
    m_hObject = object;
    return TRUE;
}

// Leaves the record in the table: the handle stays usable, and someone has to attach it again to
// have it deleted.
HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    return h;
}

CPen::CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    // Refusing while a handle is held keeps the earlier record from being left behind without an
    // owner to erase it.
    if (m_hObject) return FALSE;
    m_hObject = newObject(this, "pen(" + std::to_string(style) + "," + std::to_string(width) + "," + colour(color) + ")");
    return TRUE;
}

CBrush::CBrush(COLORREF color) { CreateSolidBrush(color); }

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    if (m_hObject) return FALSE;
    m_hObject = newObject(this, "brush(" + colour(color) + ")");
    return TRUE;
}

BOOL CBrush::CreateSysColorBrush(int index) { return CreateSolidBrush(GetSysColor(index)); }

BOOL CFont::CreateFontIndirect(const LOGFONTW* font) {
    if (m_hObject || !font) return FALSE;
    m_hObject = newObject(this, "font(" + host::win::narrow(font->lfFaceName) + "," + std::to_string(font->lfHeight) +
                                    "," + std::to_string(font->lfWeight) + ")");
    // The description names only face, height and weight; the full structure is stored for
    // GetLogFont and GetTextMetrics.
    gdi().objects[m_hObject].font = *font;
    return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName) {
    LOGFONTW f{};
    f.lfHeight = height, f.lfWidth = width, f.lfEscapement = escapement, f.lfOrientation = orientation;
    f.lfWeight = weight, f.lfItalic = italic, f.lfUnderline = underline, f.lfStrikeOut = strikeOut;
    f.lfCharSet = charSet, f.lfOutPrecision = outPrecision, f.lfClipPrecision = clipPrecision;
    f.lfQuality = quality, f.lfPitchAndFamily = pitchAndFamily;
    // wcsncpy adds no terminator when the name fills the limit. Copying 31 characters into the
    // zeroed 32 leaves the last one as the terminator.
    if (faceName) std::wcsncpy(f.lfFaceName, faceName, 31);
    return CreateFontIndirect(&f);
}

BOOL CFont::CreatePointFont(int pointSizeTenths, LPCTSTR faceName, CDC*) {
    LOGFONTW f{};
    // Tenths of a point at 96 dots per inch: 90 (9 points) gives 90 * 96 / 720 = 12, stored as -12
    // because a negative height means character height. The context argument plays no part.
    f.lfHeight = -MulDiv(pointSizeTenths, 96, 720);
    f.lfWeight = FW_NORMAL;
    if (faceName) std::wcsncpy(f.lfFaceName, faceName, 31);
    return CreateFontIndirect(&f);
}

int CFont::GetLogFont(LOGFONTW* font) const {
    auto& objs = gdi().objects;
    auto it = objs.find(m_hObject);
    if (!font || it == objs.end()) return 0;
    *font = it->second.font;
    return static_cast<int>(sizeof(LOGFONTW));
}

// The cast gives null for the handle of another kind of object, such as a pen, and for an image
// list, which has no owner.
CFont* CFont::FromHandle(HFONT font) {
    auto& objs = gdi().objects;
    auto it = objs.find(reinterpret_cast<HGDIOBJ>(font));
    return it == objs.end() ? nullptr : dynamic_cast<CFont*>(it->second.owner);
}

BOOL CBitmap::LoadBitmap(UINT id) {
    int w = 0, h = 0;
    // Only the size is looked up, as no pixels are kept. GetBitmap, GetClipBox and image lists
    // work from it.
    if (m_hObject || !::win::bitmapSize(static_cast<int>(id), w, h)) return FALSE;
    m_hObject = newObject(this, "bitmap(" + std::to_string(id) + ")");
    gdi().objects[m_hObject].width = w;
    gdi().objects[m_hObject].height = h;
    return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    if (m_hObject) return FALSE;
    m_hObject = newObject(this, "bitmap(" + std::to_string(width) + "x" + std::to_string(height) + ")");
    gdi().objects[m_hObject].width = width;
    gdi().objects[m_hObject].height = height;
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const {
    auto& objs = gdi().objects;
    auto it = objs.find(m_hObject);
    if (!info || it == objs.end()) return 0;
    *info = BITMAP{};
    info->bmWidth = it->second.width;
    info->bmHeight = it->second.height;
    info->bmPlanes = 1;
    info->bmBitsPixel = 24;
    // Three bytes per pixel, rounded up to a multiple of four: a width of 5 needs 15 bytes and
    // gives 16.
    info->bmWidthBytes = (it->second.width * 3 + 3) / 4 * 4;
    return static_cast<int>(sizeof(BITMAP));
}

// The device context.

CDC::CDC() : m_state(new State) { m_state->owner = this; }

// The table entry goes first, so FromHandle cannot return a destroyed context.
CDC::~CDC() {
    if (m_hDC) gdi().dcs.erase(m_hDC);
    delete m_state;
}

CDC* CDC::FromHandle(HDC dc) {
    auto& dcs = gdi().dcs;
    auto it = dcs.find(dc);
    return it == dcs.end() ? nullptr : it->second;
}

BOOL CDC::CreateCompatibleDC(CDC*) {
    if (m_hDC) return FALSE;
    m_hDC = reinterpret_cast<HDC>(gdi().nextDc);
    gdi().nextDc += 0x10;
    m_hAttribDC = m_hDC;
    // Entered before the first line is recorded, since record looks the handle up and expects to
    // find this same context.
    gdi().dcs[m_hDC] = this;
    m_state->record("CreateCompatibleDC()");
    return TRUE;
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    if (m_state->printer) {
        // Must come before the release, because the line is delivered to the printer itself.
        m_state->record("DeleteDC()");
        host::win::releasePrinter(m_state->printer);
        m_state->printer = nullptr;
    }
    gdi().dcs.erase(m_hDC);
    m_hDC = m_hAttribDC = nullptr;
    return TRUE;
}

// Remembers a printer handle in the state, which sends all later lines to that printer. For other
// handles FromHandle keeps answering with the context that created them.
BOOL CDC::Attach(HDC dc) {
    if (m_hDC || !dc) return FALSE;
    m_hDC = m_hAttribDC = dc;
    if (host::win::isPrinter(dc)) m_state->printer = dc;
    return TRUE;
}

// Forgets the printer without releasing it; the handle, and the duty to end it, pass to the
// caller.
HDC CDC::Detach() {
    HDC h = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    m_state->printer = nullptr;
    return h;
}

// The saved copy leaves out the log and the earlier saves, so saving costs the same however much was drawn.
int CDC::SaveDC() {
    // Both vectors are moved aside for the copy and put back afterwards. The clears are needed
    // because a moved-from vector has no promised content.
    std::vector<std::string> log = std::move(m_state->log);
    std::vector<State> saved = std::move(m_state->saved);
    m_state->log.clear();
    m_state->saved.clear();
    State copy = *m_state;
    m_state->log = std::move(log);
    m_state->saved = std::move(saved);
    m_state->saved.push_back(std::move(copy));
    // The depth returned counts from 1 and can be passed to RestoreDC. Neither call leaves a line
    // in the log.
    return static_cast<int>(m_state->saved.size());
}

BOOL CDC::RestoreDC(int saved) {
    auto& s = m_state->saved;
    // Negative numbers count back from the latest save, positive ones are depths. With three
    // saves, -1 means index 2 and 1 means index 0; 0 becomes -1 and is refused.
    int index = saved < 0 ? static_cast<int>(s.size()) + saved : saved - 1;
    if (index < 0 || index >= static_cast<int>(s.size())) return FALSE;
    State back = s[index];
    m_state->text = back.text, m_state->back = back.back, m_state->bkMode = back.bkMode;
    m_state->pen = back.pen, m_state->brush = back.brush, m_state->font = back.font;
    m_state->position = back.position;
    // Drops the restored level and all saves made after it, so each level can be restored once.
    s.resize(static_cast<std::size_t>(index));
    return TRUE;
}

namespace {
// Shared by the typed SelectObject overloads. Returns the object selected before, or null if there
// was none or it has been deleted since; a null object empties the slot, so passing that result
// back works.
template <class T>
T* selectInto(CDC::State& s, HGDIOBJ& slot, T* object) {
    HGDIOBJ old = slot;
    // The slot is a member of the state and must hold the new handle before the line is built from
    // it.
    slot = object ? object->m_hObject : nullptr;
    s.record("SelectObject(" + describe(slot) + ")");
    auto& objs = gdi().objects;
    auto it = objs.find(old);
    return it == objs.end() ? nullptr : dynamic_cast<T*>(it->second.owner);
}
} // namespace

// Overloads are chosen by the static type, so the casts find the real kind and pass it on. Null or
// an unknown kind returns null without changing or logging anything.
CGdiObject* CDC::SelectObject(CGdiObject* object) {
    if (auto* p = dynamic_cast<CPen*>(object)) return SelectObject(p);
    if (auto* b = dynamic_cast<CBrush*>(object)) return SelectObject(b);
    if (auto* f = dynamic_cast<CFont*>(object)) return SelectObject(f);
    if (auto* m = dynamic_cast<CBitmap*>(object)) return SelectObject(m);
    return nullptr;
}
CPen* CDC::SelectObject(CPen* pen) { return selectInto(*m_state, m_state->pen, pen); }
CBrush* CDC::SelectObject(CBrush* brush) { return selectInto(*m_state, m_state->brush, brush); }
CFont* CDC::SelectObject(CFont* font) { return selectInto(*m_state, m_state->font, font); }
CBitmap* CDC::SelectObject(CBitmap* bitmap) { return selectInto(*m_state, m_state->bitmap, bitmap); }

// Only leaves a line in the log: the selected pen, brush and font stay as they were.
CGdiObject* CDC::SelectStockObject(int index) {
    m_state->record("SelectStockObject(" + std::to_string(index) + ")");
    return nullptr;
}

CFont* CDC::GetCurrentFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(m_state->font)); }

COLORREF CDC::SetTextColor(COLORREF color) {
    m_state->record("SetTextColor(" + colour(color) + ")");
    // exchange stores the new colour and returns the old one, which callers use to put it back.
    // The line is logged even if the colour stays the same.
    return std::exchange(m_state->text, color);
}
COLORREF CDC::GetTextColor() const { return m_state->text; }
COLORREF CDC::SetBkColor(COLORREF color) {
    m_state->record("SetBkColor(" + colour(color) + ")");
    return std::exchange(m_state->back, color);
}
COLORREF CDC::GetBkColor() const { return m_state->back; }
int CDC::SetBkMode(int mode) {
    m_state->record("SetBkMode(" + std::to_string(mode) + ")");
    return std::exchange(m_state->bkMode, mode);
}

CPoint CDC::MoveTo(int x, int y) {
    m_state->record("MoveTo(" + std::to_string(x) + "," + std::to_string(y) + ")");
    return std::exchange(m_state->position, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y) {
    m_state->record("LineTo(" + std::to_string(x) + "," + std::to_string(y) + ")");
    // The end point becomes the current position, so a run of LineTo calls forms a connected path.
    m_state->position = CPoint(x, y);
    return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b) {
    RECT rc{l, t, r, b};
    m_state->record("Rectangle(" + rectText(&rc) + ")");
    return TRUE;
}
// Reads through the pointer directly, so unlike the calls that pass it to rectText, it must not
// get null.
BOOL CDC::Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }

BOOL CDC::Polygon(const POINT* points, int count) {
    std::string s = "Polygon(";
    // Points are separated by semicolons, as in "Polygon(0,0;10,0;5,8)".
    for (int i = 0; i < count; ++i) s += (i ? ";" : "") + std::to_string(points[i].x) + "," + std::to_string(points[i].y);
    m_state->record(s + ")");
    return TRUE;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
    m_state->record("FillRect(" + rectText(rect) + "," + describe(brush ? brush->m_hObject : nullptr) + ")");
}
void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    m_state->record("FillSolidRect(" + rectText(rect) + "," + colour(color) + ")");
    // The background colour stays changed after the fill, so later text is drawn on it. No
    // SetBkColor line appears for this.
    m_state->back = color;
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    // Width and height become edges: (10, 20, 30, 40) is logged as 10,20,40,60.
    RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, color);
}
void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
    m_state->record("FrameRect(" + rectText(rect) + "," + describe(brush ? brush->m_hObject : nullptr) + ")");
}
BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags) {
    m_state->record("DrawEdge(" + rectText(rect) + "," + std::to_string(edge) + "," + std::to_string(flags) + ")");
    return TRUE;
}
BOOL CDC::DrawFrameControl(LPRECT rect, UINT type, UINT state) {
    m_state->record("DrawFrameControl(" + rectText(rect) + "," + std::to_string(type) + "," + std::to_string(state) + ")");
    return TRUE;
}
void CDC::DrawFocusRect(LPCRECT rect) { m_state->record("DrawFocusRect(" + rectText(rect) + ")"); }
void CDC::InvertRect(LPCRECT rect) { m_state->record("InvertRect(" + rectText(rect) + ")"); }
BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
    RECT r{x, y, x + width, y + height};
    m_state->record("PatBlt(" + rectText(&r) + "," + std::to_string(rop) + ")");
    return TRUE;
}
// A copy from a memory DC carries what was drawn there: the source's calls since its last copy follow
// the BitBlt line, each indented by two spaces.
BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop) {
    RECT r{x, y, x + width, y + height};
    m_state->record("BitBlt(" + rectText(&r) + "," + std::to_string(xSrc) + "," + std::to_string(ySrc) + "," +
                    std::to_string(rop) + ")");
    // Window and printer sources keep their logs, as their lines already have a destination. A
    // copy within one context is left out, since it would move the log into itself.
    if (source && source != this && !source->m_state->window && !source->m_state->printer) {
        // Taking the lines out makes each appear in only one copy. Going through record also
        // carries them to a printer, and a line that passes through two memory contexts is
        // indented by four spaces.
        std::vector<std::string> drawn = std::move(source->m_state->log);
        source->m_state->log.clear();
        for (const std::string& line : drawn) m_state->record("  " + line);
    }
    return TRUE;
}

// The client area of a window DC, or the selected bitmap of a memory DC, in logical coordinates.
int CDC::GetClipBox(LPRECT rect) const {
    if (!rect) return 0;
    *rect = RECT{0, 0, 0, 0};
    // The first match wins: window, then bitmap, then printer. A context with none of them keeps
    // the empty rectangle and returns 1.
    if (CWnd* w = CWnd::FromHandle(m_state->window)) {
        w->GetClientRect(rect);
    } else if (auto it = gdi().objects.find(m_state->bitmap); it != gdi().objects.end()) {
        *rect = RECT{0, 0, it->second.width, it->second.height};
    } else if (m_state->printer || host::win::isPrinter(m_hDC)) {
        *rect = RECT{0, 0, GetDeviceCaps(HORZRES), GetDeviceCaps(VERTRES)};
    }
    // Moves the box by the window origin: a client area 200 wide with origin x at 50 gives left 50
    // and right 250.
    rect->left += m_state->windowOrg.x, rect->right += m_state->windowOrg.x;
    rect->top += m_state->windowOrg.y, rect->bottom += m_state->windowOrg.y;
    return rect->right > rect->left && rect->bottom > rect->top ? 2 : 1;  // SIMPLEREGION, NULLREGION
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) { return DrawText(text, text.GetLength(), rect, format); }

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format) {
    // A negative count means the text runs to its terminator; any other count must not exceed the
    // characters available.
    std::wstring t = text ? std::wstring(text, count < 0 ? std::wcslen(text) : static_cast<std::size_t>(count)) : L"";
    CSize size = GetTextExtent(t.c_str(), static_cast<int>(t.size()));
    // Measuring only: the right and bottom edges are set from the text size and nothing is logged.
    // The text is treated as a single line.
    if (format & DT_CALCRECT) {
        if (rect) rect->right = rect->left + size.cx, rect->bottom = rect->top + size.cy;
        return size.cy;
    }
    char flags[16];
    std::snprintf(flags, sizeof flags, "0x%X", format);
    m_state->record("DrawText(\"" + host::win::narrow(t) + "\"," + rectText(rect) + "," + flags + ")");
    return size.cy;
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    m_state->record("TextOut(" + std::to_string(x) + "," + std::to_string(y) + ",\"" + host::win::narrow(text.str()) + "\")");
    return TRUE;
}

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }

CSize CDC::GetTextExtent(LPCTSTR text, int count) const {
    TEXTMETRICW tm{};
    GetTextMetrics(&tm);
    int width = 0;
    // Without a font, two narrow characters and one wide one give 6 + 6 + 12 = 24. The height is a
    // full line even for empty text.
    for (int i = 0; text && i < count; ++i) width += isWide(text[i]) ? tm.tmHeight : tm.tmAveCharWidth;
    return CSize(width, tm.tmHeight);
}

BOOL CDC::GetTextMetrics(TEXTMETRICW* metrics) const {
    if (!metrics) return FALSE;
    LONG height = 12;
    auto& objs = gdi().objects;
    // Height comes from the selected font whatever its sign, or is 12 when no font with a height
    // is selected.
    if (auto it = objs.find(m_state->font); it != objs.end() && it->second.font.lfHeight != 0)
        height = std::abs(it->second.font.lfHeight);
    *metrics = TEXTMETRICW{};
    metrics->tmHeight = height;
    // A height of 12 gives ascent 9, descent 3 and average width 6. Descent is the remainder, so
    // the two parts add up to the height despite the rounding.
    metrics->tmAscent = height * 4 / 5;
    metrics->tmDescent = height - metrics->tmAscent;
    metrics->tmAveCharWidth = height / 2;
    metrics->tmMaxCharWidth = height;
    metrics->tmWeight = FW_NORMAL;
    return TRUE;
}

// Mapping modes and extents are logged but scale nothing; the previous values returned are
// constants. Only the window origin below is kept, because GetClipBox uses it.
int CDC::SetMapMode(int mode) {
    m_state->record("SetMapMode(" + std::to_string(mode) + ")");
    return 1;
}
CSize CDC::SetWindowExt(int cx, int cy) {
    m_state->record("SetWindowExt(" + std::to_string(cx) + "," + std::to_string(cy) + ")");
    return CSize(1, 1);
}
CSize CDC::SetViewportExt(int cx, int cy) {
    m_state->record("SetViewportExt(" + std::to_string(cx) + "," + std::to_string(cy) + ")");
    return CSize(1, 1);
}
CPoint CDC::SetWindowOrg(int x, int y) {
    m_state->record("SetWindowOrg(" + std::to_string(x) + "," + std::to_string(y) + ")");
    return std::exchange(m_state->windowOrg, CPoint(x, y));
}
CPoint CDC::OffsetWindowOrg(int dx, int dy) {
    m_state->record("OffsetWindowOrg(" + std::to_string(dx) + "," + std::to_string(dy) + ")");
    CPoint old = m_state->windowOrg;
    m_state->windowOrg.Offset(dx, dy);
    return old;
}
int CDC::GetDeviceCaps(int index) const {
    // A printer known to the state comes first, then one whose handle was copied into m_hDC; the
    // rest answer as a screen of 1920 by 1080 at 96 dots per inch.
    if (m_state->printer) return host::win::printerCaps(m_state->printer, index);
    if (host::win::isPrinter(m_hDC)) return host::win::printerCaps(m_hDC, index);
    switch (index) {
    case 8: return 1920;   // HORZRES
    case 10: return 1080;  // VERTRES
    case 24: return -1;    // NUMCOLORS
    case 88:               // LOGPIXELSX
    case 90: return 96;    // LOGPIXELSY
    default: return 0;
    }
}

const std::vector<std::string>& CDC::Log() const { return m_state->log; }

namespace {
// Common start for contexts over a window: a fresh handle, a table entry and the link to the
// window, all set before the first line is recorded.
void openWindowDc(CDC& dc, CDC::State& s, HWND window, const char* what) {
    dc.m_hDC = dc.m_hAttribDC = reinterpret_cast<HDC>(gdi().nextDc);
    gdi().nextDc += 0x10;
    gdi().dcs[dc.m_hDC] = &dc;
    s.window = window;
    // Starts with the window's own font, so measuring without selecting a font matches the window.
    if (host::win::Window* w = host::win::find(window)) s.font = reinterpret_cast<HGDIOBJ>(w->font);
    s.record(what);
}
void closeWindowDc(CDC::State& s) {
    // If the window was destroyed while the context was open, its lines are dropped instead of
    // creating a log for a handle that no longer exists.
    if (!host::win::find(s.window)) return;
    auto& log = gdi().windowLogs[s.window];
    // Appends, so several contexts over one window leave their lines in the order in which they
    // closed.
    log.insert(log.end(), s.log.begin(), s.log.end());
}
} // namespace

namespace {
// A DC over a window, as GetDC gives one, whose drawing is handed back rather than joining the window's log.
class LentDc : public CDC {
public:
    explicit LentDc(HWND window) { openWindowDc(*this, *m_state, window, "GetDC()"); }
};
} // namespace

namespace host::win {
std::vector<std::string> recordOnWindow(HWND window, const std::function<void(HDC)>& draw) {
    LentDc dc(window);
    // The callback gets only a handle. Drawing reaches this log through CDC::FromHandle or through
    // a context that copied the handle.
    draw(dc.GetSafeHdc());
    // Returns a copy, which is needed because the context and its log end with this function.
    return dc.Log();
}
} // namespace host::win

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { openWindowDc(*this, *m_state, m_hWnd, "GetDC()"); }
CClientDC::~CClientDC() { closeWindowDc(*m_state); }

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
    openWindowDc(*this, *m_state, m_hWnd, "BeginPaint()");
    // Starting to paint marks the window as up to date, so needsPaint returns false until it is
    // invalidated again.
    if (host::win::Window* w = host::win::find(m_hWnd)) w->invalid = false;
}
CPaintDC::~CPaintDC() {
    // Recorded before the log is handed to the window, otherwise the closing line would be missing
    // there.
    m_state->record("EndPaint()");
    closeWindowDc(*m_state);
}

// The caller must give the object back to ReleaseDC, which deletes it. Its lines join the window's
// log only then.
CDC* CWnd::GetDC() { return new CClientDC(this); }

int CWnd::ReleaseDC(CDC* dc) {
    delete dc;
    return 1;
}

// Fixed colours keep the logged text the same whatever the system theme; an index not listed gives
// black.
COLORREF GetSysColor(int index) {
    switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
    case COLOR_INFOTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_BTNSHADOW: return RGB(160, 160, 160);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(105, 105, 105);
    case COLOR_3DLIGHT: return RGB(227, 227, 227);
    case COLOR_INFOBK: return RGB(255, 255, 225);
    default: return RGB(0, 0, 0);
    }
}

// Makes one brush per index on first use and keeps it for the life of the process. Callers share
// the handle and must not delete it.
HBRUSH GetSysColorBrush(int index) {
    static std::map<int, CBrush*> brushes;
    auto& b = brushes[index];
    if (!b) {
        b = new CBrush(GetSysColor(index));
    }
    return *b;
}

// The screen size agrees with what GetDeviceCaps reports for a context without a printer. An index
// not listed gives 0.
int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN: return 1920;
    case SM_CYSCREEN: return 1080;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVSCROLL: return 17;
    case SM_CYCAPTION: return 20;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    default: return 0;
    }
}

namespace host::win {

// Clears older lines first, so the result holds only what this WM_PAINT drew. The message is sent
// whether or not the window needs painting, and a handler that opens no context gives an empty
// list.
std::vector<std::string> paint(HWND window) {
    gdi().windowLogs.erase(window);
    send(window, WM_PAINT, 0, 0);
    auto it = gdi().windowLogs.find(window);
    if (it == gdi().windowLogs.end()) return {};
    std::vector<std::string> out = std::move(it->second);
    gdi().windowLogs.erase(it);
    return out;
}

bool needsPaint(HWND window) {
    const Window* w = find(window);
    return w && w->invalid;
}

// Hands over the lines gathered so far and forgets them, so a second call without new drawing
// returns nothing.
std::vector<std::string> takeWindowLog(HWND window) {
    auto it = gdi().windowLogs.find(window);
    if (it == gdi().windowLogs.end()) return {};
    std::vector<std::string> out = std::move(it->second);
    gdi().windowLogs.erase(it);
    return out;
}

// Only the window logs go. Objects, contexts and handle counters stay, because live C++ objects
// still refer to them.
void resetGdi() { gdi().windowLogs.clear(); }

} // namespace host::win

// Lets code outside the context add a line that follows the same printer and shared-handle
// routing; CImageList::Draw uses it.
void CDC::Record(const std::string& call) { m_state->record(call); }

// Image lists.

CImageList::~CImageList() { DeleteImageList(); }

BOOL CImageList::Create(UINT bitmapId, int cx, int, COLORREF) {
    int w = 0, h = 0;
    if (m_hImageList || cx <= 0 || !::win::bitmapSize(static_cast<int>(bitmapId), w, h)) return FALSE;
    m_hImageList = reinterpret_cast<HIMAGELIST>(newObject(nullptr, "imagelist(" + std::to_string(bitmapId) + ")"));
    m_cx = cx;
    m_cy = h;
    // The bitmap is a strip of images side by side: 80 wide with cx 16 gives 5, and a leftover
    // narrower than cx is not counted.
    m_count = w / cx;
    return TRUE;
}

BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
    if (m_hImageList || cx <= 0 || cy <= 0) return FALSE;
    m_hImageList = reinterpret_cast<HIMAGELIST>(newObject(nullptr, "imagelist"));
    m_cx = cx;
    m_cy = cy;
    m_count = 0;
    return TRUE;
}

int CImageList::Add(CBitmap* bitmap, COLORREF) {
    BITMAP info{};
    // Checking the handle first also ensures that m_cx is positive, as both Create forms refuse
    // anything else, so the division below cannot be by zero.
    if (!m_hImageList || !bitmap || !bitmap->GetBitmap(&info) || info.bmWidth < m_cx) return -1;
    int first = m_count;
    m_count += info.bmWidth / m_cx;
    // Returns the index of the first image added: with 5 images of width 16, a bitmap 32 wide
    // returns 5 and raises the count to 7.
    return first;
}

int CImageList::Add(CBitmap* bitmap, CBitmap*) { return Add(bitmap, RGB(0, 0, 0)); }

int CImageList::GetImageCount() const { return m_hImageList ? m_count : 0; }

// The outputs are left untouched when there is no list.
BOOL CImageList::GetImageSize(int& cx, int& cy) const {
    if (!m_hImageList) return FALSE;
    cx = m_cx;
    cy = m_cy;
    return TRUE;
}

BOOL CImageList::Draw(CDC* dc, int image, POINT at, UINT style) {
    if (!m_hImageList || !dc || image < 0 || image >= m_count) return FALSE;
    dc->Record("ImageList.Draw(" + std::to_string(image) + "," + std::to_string(at.x) + "," + std::to_string(at.y) +
               "," + std::to_string(style) + ")");
    return TRUE;
}

// The size fields keep their old values, but GetImageSize refuses without a handle and Create sets
// them anew.
BOOL CImageList::DeleteImageList() {
    if (!m_hImageList) return FALSE;
    gdi().objects.erase(reinterpret_cast<HGDIOBJ>(m_hImageList));
    m_hImageList = nullptr;
    m_count = 0;
    return TRUE;
}
