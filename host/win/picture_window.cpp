// Pictures of windows: frames, captions and scroll bars, the common controls drawn from their state, and
// windows with a paint handler painted through WM_PAINT; children over their parents in z order.
#include <algorithm>
#include <memory>

#include "picture.h"
#include "dc_state.h"
#include "picture_canvas.h"
#include "user.h"
#include "window_table.h"

namespace host::win {
namespace {

using picture::Canvas;
using picture::Font;

// List views lay out as the list-view control does (kListViewHeaderHeight, kListViewRowHeight).
constexpr int kTreeRowHeight = 17, kIndent = 16;

// Shared by every picture drawn here and set through setPictureContent. While it is null,
// contentOf gives an empty list and drawWindow goes on to the window's paint handler or the
// built-in drawing for its kind.
PictureContent contentSource = nullptr;

// The content another stand-in draws for the window; empty when there is none.
std::vector<std::string> contentOf(HWND h, const RECT& client) {
    if (!contentSource) return {};
    return contentSource(h, client.right - client.left, client.bottom - client.top);
}

RECT offset(RECT r, POINT by) { return RECT{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y}; }
// Takes d off every side, so the 13-pixel box of a radio button with d = 3 leaves a 7-pixel dot.
RECT inset(RECT r, int d) { return RECT{r.left + d, r.top + d, r.right - d, r.bottom - d}; }

// Climbs from the window through its parents and takes the first font it can read, so a control
// without a font of its own is drawn in its dialog's. A font handle that gives no LOGFONTW is
// passed over and the climb goes on; when the chain ends the default Font is used.
Font fontOf(HWND h) {
    for (Window* w = find(h); w; w = find(w->parent)) {
        if (!w->font) continue;
        LOGFONTW lf{};
        // The sign of lfHeight only tells cell height from character height, so it is dropped: -13
        // gives size 13. Zero asks for a default height, which is 12 here.
        if (CFont* f = CFont::FromHandle(w->font); f && f->GetLogFont(&lf))
            return Font{lf.lfHeight ? std::abs(static_cast<double>(lf.lfHeight)) : 12.0, lf.lfWeight >= FW_SEMIBOLD};
    }
    return Font{};
}

// WS_DISABLED is set only on the window that was disabled, so the parents are checked too; a
// control in a disabled dialog is then drawn grey. A handle that is not found counts as enabled.
bool enabledAll(HWND h) {
    for (Window* w = find(h); w; w = find(w->parent))
        if (w->style & WS_DISABLED) return false;
    return true;
}

// True when the window's object has a message map entry for WM_PAINT. Dialogs are left out even if
// they have one: drawWindow gives them a plain background and then their children.
bool paintsItself(const Window& w) {
    return w.object && !w.hostOwned && w.kind != Kind::Dialog && w.object->FindMessageEntry(WM_PAINT, 0, 0);
}

COLORREF textColour(HWND h) { return enabledAll(h) ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT); }

// Draws the track, an arrow button at each end and, if there is something to scroll, the thumb. It
// serves the bars in a window's frame as well as scroll bar controls, which differ only in the
// band and the ScrollState passed in.
void scrollBar(Canvas& c, RECT band, bool vertical, const ScrollState& s) {
    c.fill(band, GetSysColor(COLOR_3DLIGHT));
    // The bar's thickness is also the length of each arrow button, which makes the buttons square
    // and takes 2 * thick off the track.
    const int thick = vertical ? band.right - band.left : band.bottom - band.top;
    RECT first = vertical ? RECT{band.left, band.top, band.right, band.top + thick}
                          : RECT{band.left, band.top, band.left + thick, band.bottom};
    RECT last = vertical ? RECT{band.left, band.bottom - thick, band.right, band.bottom}
                         : RECT{band.right - thick, band.top, band.right, band.bottom};
    for (const RECT& b : {first, last}) {
        c.fill(b, GetSysColor(COLOR_BTNFACE));
        c.edge(b, EDGE_RAISED, BF_RECT);
    }
    c.arrow(first, false, RGB(0, 0, 0));
    c.arrow(last, true, RGB(0, 0, 0));
    const int track = (vertical ? band.bottom - band.top : band.right - band.left) - 2 * thick;
    const int range = s.max - s.min + 1;
    // min and max are both inclusive, hence the + 1 in range. No thumb is drawn when the page is
    // unset or covers the whole range, or when the track is too short for the 8-pixel minimum;
    // this also keeps a zero range out of the divisions below.
    if (track <= 8 || range <= 0 || s.page <= 0 || s.page >= range) return;
    const int length = std::max(8, track * s.page / range);
    // The thumb travels over what the track leaves free while pos travels over range - page. With
    // a track of 100, min 0, max 99, page 25 and pos 75, the length is 25 and start is thick + 75,
    // so the thumb ends exactly at the last button.
    const int start = thick + (track - length) * (s.pos - s.min) / std::max(1, range - s.page);
    RECT thumb = vertical ? RECT{band.left, band.top + start, band.right, band.top + start + length}
                          : RECT{band.left + start, band.top, band.left + start + length, band.bottom};
    c.fill(thumb, GetSysColor(COLOR_BTNFACE));
    c.edge(thumb, EDGE_RAISED, BF_RECT);
}

// Frame, caption and scroll bars; returns the client rectangle on the canvas.
RECT nonClient(Canvas& c, const Window& w, RECT r) {
    // The client rectangle comes from these insets and not from the drawing below, so the frame
    // widths, caption height and bar sizes used here must agree with nonClientInsets, or the
    // contents shift against the frame.
    const RECT in = nonClientInsets(w);
    // WS_CAPTION contains the WS_DLGFRAME bit, so a window with a caption gets the 3-pixel frame
    // without any other style.
    int frame = (w.style & WS_DLGFRAME) || (w.style & WS_THICKFRAME) || (w.kind == Kind::Dialog && (w.style & DS_MODALFRAME))
                    ? 3
                : (w.style & WS_BORDER) ? 1
                                        : 0;
    if (frame == 3) {
        c.fill(r, GetSysColor(COLOR_BTNFACE));
        c.edge(r, EDGE_RAISED, BF_RECT);
    } else if (frame == 1) {
        c.frame(r, RGB(122, 122, 122));
    }
    RECT inner = inset(r, frame);
    if (w.exStyle & WS_EX_CLIENTEDGE) {
        c.edge(inner, EDGE_SUNKEN, BF_RECT);
        inner = inset(inner, 2);
    }
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together. Both bits must be present; a plain nonzero
    // test would give a caption to windows that merely have a border.
    if ((w.style & WS_CAPTION) == WS_CAPTION) {
        RECT band{inner.left, inner.top, inner.right, inner.top + GetSystemMetrics(SM_CYCAPTION)};
        c.fill(band, RGB(0, 120, 215));
        c.text(RECT{band.left + 5, band.top, band.right - 5, band.bottom}, w.text, RGB(255, 255, 255),
               DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS, Font{12, false});
    }
    RECT client{r.left + in.left, r.top + in.top, r.right - in.right, r.bottom - in.bottom};
    const int sx = GetSystemMetrics(SM_CXVSCROLL), sy = GetSystemMetrics(SM_CYHSCROLL);
    // A scroll bar control is its own bar; a combo's scroll styles belong to its drop-down list.
    const bool bars = w.kind != Kind::ScrollBar && w.kind != Kind::Combo;
    // The bars lie outside the client rectangle, along its right and bottom edges, in the strip
    // between client and frame.
    if (bars && (w.style & WS_VSCROLL))
        scrollBar(c, RECT{client.right, client.top, client.right + sx, client.bottom}, true, w.scroll[SB_VERT]);
    if (bars && (w.style & WS_HSCROLL))
        scrollBar(c, RECT{client.left, client.bottom, client.right, client.bottom + sy}, false, w.scroll[SB_HORZ]);
    // With both bars present, the square where they meet belongs to neither and would keep
    // whatever was on the canvas.
    if (bars && (w.style & WS_VSCROLL) && (w.style & WS_HSCROLL))
        c.fill(RECT{client.right, client.bottom, client.right + sx, client.bottom + sy}, GetSysColor(COLOR_BTNFACE));
    return client;
}

void button(Canvas& c, HWND h, const Window& w, RECT r) {
    const Font f = fontOf(h);
    const COLORREF ink = textColour(h);
    // Button types are numbers in the low bits and not separate flags, so the masked value is
    // compared as a whole.
    const DWORD type = w.style & BS_TYPEMASK;
    if (type == BS_GROUPBOX) {
        // The frame starts half a font size down so that its top line runs through the middle of
        // the caption. For size 12 it starts 6 pixels down, and the caption above it is 14 pixels
        // high.
        RECT box{r.left, r.top + static_cast<LONG>(f.size / 2), r.right, r.bottom};
        c.edge(box, EDGE_ETCHED, BF_RECT);
        if (w.text.empty()) return;
        const int width = static_cast<int>(c.textWidth(narrow(w.text), f)) + 4;
        RECT label{r.left + 8, r.top, r.left + 8 + width, r.top + static_cast<LONG>(f.size * 1.2)};
        // Wipes the etched line behind the caption; it has to come after the edge and before the
        // text.
        c.fill(label, GetSysColor(COLOR_BTNFACE));
        c.text(label, w.text, ink, DT_SINGLELINE | DT_CENTER | DT_VCENTER, f);
        return;
    }
    const bool check = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
    const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    // A check box or radio button with BS_PUSHLIKE skips this branch and is drawn below as a push
    // button, where its check state shows as a sunken edge.
    if ((check || radio) && !(w.style & BS_PUSHLIKE)) {
        // The control paints its own background under the box and the text, as over a group box's
        // caption when it stands in for that caption.
        const LONG textRight = r.left + 17 + static_cast<LONG>(c.textWidth(narrow(w.text), f)) + 2;
        // The fill stops where the text ends, so a wide control does not cover what its parent
        // drew further right.
        c.fill(RECT{r.left, r.top, std::min(r.right, textRight), r.bottom}, GetSysColor(COLOR_BTNFACE));
        const int mid = (r.top + r.bottom) / 2;
        // A 13 by 13 box centred on the control's height: for a control from 0 to 20, mid is 10
        // and the box runs from 4 to 17. The text starts at 17 from the left, 4 pixels after the
        // box.
        RECT box{r.left, mid - 6, r.left + 13, mid + 7};
        const COLORREF paper = enabledAll(h) ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_BTNFACE);
        if (radio) {
            c.disc(box, paper, RGB(51, 51, 51));
            if (w.check) c.disc(inset(box, 3), ink, ink);
        } else {
            c.fill(box, paper);
            c.frame(box, RGB(51, 51, 51));
            if (w.check) c.checkMark(box, ink);
        }
        c.text(RECT{r.left + 17, r.top, r.right, r.bottom}, w.text, ink, DT_SINGLELINE | DT_VCENTER, f);
        return;
    }
    c.fill(r, GetSysColor(COLOR_BTNFACE));
    c.edge(r, (w.check && (w.style & BS_PUSHLIKE)) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    // Drawn after the raised edge, so the black outline of the default button replaces its
    // outermost pixels.
    if (type == BS_DEFPUSHBUTTON) c.frame(r, RGB(0, 0, 0));
    c.text(r, w.text, ink, DT_SINGLELINE | DT_CENTER | DT_VCENTER, f);
}

void staticControl(Canvas& c, HWND h, const Window& w, RECT r) {
    // The low five bits hold the static type as a number; SS_SUNKEN and SS_CENTERIMAGE lie above
    // them and are tested as flags further down.
    const DWORD type = w.style & 0x1F;
    switch (type) {
    case SS_BLACKFRAME: c.frame(r, RGB(0, 0, 0)); return;
    case SS_GRAYFRAME: c.frame(r, GetSysColor(COLOR_BTNSHADOW)); return;
    case SS_WHITEFRAME: c.frame(r, RGB(255, 255, 255)); return;
    case SS_ETCHEDFRAME: c.edge(r, EDGE_ETCHED, BF_RECT); return;
    // The image itself is not drawn; a grey framed box marks the place it takes.
    case SS_BITMAP:
        c.fill(r, GetSysColor(COLOR_3DLIGHT));
        c.frame(r, GetSysColor(COLOR_BTNSHADOW));
        return;
    default: break;
    }
    if (w.style & SS_SUNKEN) c.edge(r, BDR_SUNKENOUTER, BF_RECT);
    // DT_VCENTER works only together with DT_SINGLELINE, so the two are set as a pair.
    UINT format = DT_WORDBREAK | ((w.style & SS_CENTERIMAGE) ? DT_SINGLELINE | DT_VCENTER : 0);
    if (type == SS_CENTER) format |= DT_CENTER;
    if (type == SS_RIGHT) format |= DT_RIGHT;
    c.text(r, w.text, textColour(h), format, fontOf(h));
}

void edit(Canvas& c, HWND h, const Window& w, RECT r) {
    const bool writable = enabledAll(h) && !(w.style & ES_READONLY);
    // Read-only and disabled edits both get the grey paper, but only a disabled one also gets grey
    // text, since textColour does not look at ES_READONLY.
    c.fill(r, writable ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_BTNFACE));
    UINT format = (w.style & ES_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
    if (w.style & ES_CENTER) format |= DT_CENTER;
    else if (w.style & ES_RIGHT) format |= DT_RIGHT;
    // One dot for each character, so the picture shows the length of a password but not its text.
    std::wstring shown = (w.style & ES_PASSWORD) ? std::wstring(w.text.size(), L'●') : w.text;
    // DT_NOPREFIX keeps an ampersand typed by the user as it is, instead of turning it into an
    // underline.
    c.text(RECT{r.left + 2, r.top + 1, r.right - 2, r.bottom - 1}, shown, textColour(h), format | DT_NOPREFIX, fontOf(h));
}

// One row of text for combos, list boxes and trees. Only a selected row gets a background here, so
// the caller must have filled the paper first.
void item(Canvas& c, HWND h, RECT r, const std::wstring& text, bool selected) {
    if (selected) c.fill(r, GetSysColor(COLOR_HIGHLIGHT));
    c.text(RECT{r.left + 2, r.top, r.right - 2, r.bottom}, text,
           selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour(h), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
           fontOf(h));
}

// An owner-drawn combo's selection field: its parent draws the selected item (WM_DRAWITEM, reaching the
// control's DrawItem) through a DC over the control, and that drawing is shown in the field.
void ownerDrawnItem(Canvas& c, HWND h, const Window& w, RECT field, POINT client) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_COMBOBOX;
    dis.CtlID = static_cast<UINT>(w.id);
    // With no selection, curSel of -1 becomes the largest UINT, which is how WM_DRAWITEM marks the
    // absence of an item. itemData then stays zero.
    dis.itemID = static_cast<UINT>(w.curSel);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = ODS_COMBOBOXEDIT | (enabledAll(h) ? 0 : ODS_DISABLED);
    dis.hwndItem = h;
    // The owner draws in the control's client coordinates, so the field is moved back by the
    // client's place on the canvas: with client at (100, 50), a field starting at (101, 51)
    // becomes (1, 1). renderLog adds the same offset again.
    dis.rcItem = offset(field, POINT{-client.x, -client.y});
    if (w.curSel >= 0 && w.curSel < static_cast<int>(w.items.size()))
        dis.itemData = w.items[static_cast<std::size_t>(w.curSel)].data;
    // Read before the owner's code runs. The handler may destroy the control, so w is not touched
    // from the send onwards.
    const HWND parent = w.parent;
    std::vector<std::string> log = recordOnWindow(h, [&](HDC dc) {
        dis.hDC = dc;
        send(parent, WM_DRAWITEM, static_cast<WPARAM>(dis.CtlID), reinterpret_cast<LPARAM>(&dis));
    });
    // Holds the owner's drawing to the field, so that it cannot run over the drop-down button or
    // the frame.
    c.pushClip(field);
    picture::renderLog(c, log, client);
    c.popClip();
}

void combo(Canvas& c, HWND h, const Window& w, RECT r) {
    // Only the top 22 pixels are the closed combo; a combo window 200 pixels high still gets a
    // 22-pixel field, and nothing is drawn below it.
    RECT box{r.left, r.top, r.right, std::min<LONG>(r.bottom, r.top + 22)};
    c.fill(box, enabledAll(h) ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_BTNFACE));
    c.frame(box, RGB(122, 122, 122));
    const int button = GetSystemMetrics(SM_CXVSCROLL);
    RECT drop{box.right - button - 1, box.top + 1, box.right - 1, box.bottom - 1};
    c.fill(drop, GetSysColor(COLOR_BTNFACE));
    c.arrow(drop, true, textColour(h));
    RECT text{box.left + 1, box.top + 1, drop.left, box.bottom - 1};
    // A drop-down combo's field is its edit; a drop-down list's field is drawn by its owner when owner-drawn.
    const bool ownerDrawn = (w.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) && (w.style & 3) == CBS_DROPDOWNLIST;
    // The owner's handler may destroy the control, so this stays the last step that uses w;
    // drawWindow looks the window up again afterwards. An owner-drawn list without a parent has
    // nobody to ask and shows its text.
    if (ownerDrawn && w.parent)
        ownerDrawnItem(c, h, w, text, POINT{r.left, r.top});
    else
        item(c, h, text, windowText(h), false);
}

void listBox(Canvas& c, HWND h, const Window& w, RECT r) {
    c.fill(r, GetSysColor(COLOR_WINDOW));
    c.pushClip(r);
    int y = r.top;
    // Starts at the scrolled-to item, with a negative topIndex taken as 0, and stops at the first
    // item that would begin below the list. An item that straddles the bottom edge is cut by the
    // clip.
    for (std::size_t i = static_cast<std::size_t>(std::max(w.topIndex, 0)); i < w.items.size() && y < r.bottom; ++i) {
        // An item without a height of its own takes the control's. With itemHeight 16 and items of
        // height 0 and 30, the rows start at 0 and 16 and the next one at 46.
        const int height = w.items[i].height > 0 ? w.items[i].height : w.itemHeight;
        item(c, h, RECT{r.left, y, r.right, y + height}, w.items[i].text, static_cast<int>(i) == w.curSel);
        y += height;
    }
    c.popClip();
}

// The list's paper and its heading row: each heading in its column, cut with an ellipsis at the column's
// edge as the header control cuts it, and the whole row clipped to the list. Gives the right end of the
// last column.
int listHeader(Canvas& c, HWND h, const Window& w, RECT r) {
    c.fill(r, GetSysColor(COLOR_WINDOW));
    c.pushClip(r);
    const Font f = fontOf(h);
    int x = r.left;
    for (const ListColumn& col : w.columns) {
        RECT head{x, r.top, x + col.width, r.top + kListViewHeaderHeight};
        c.fill(head, GetSysColor(COLOR_BTNFACE));
        c.edge(head, EDGE_RAISED, BF_RECT);
        c.text(inset(head, 3), col.heading, textColour(h), DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX, f);
        x += col.width;
    }
    c.popClip();
    // Not limited to the list's width: columns of 60 and 40 in a list starting at 10 give 110 even
    // if the list ends at 80. Without columns it is the list's left edge.
    return x;
}

// Draws the heading through listHeader, then the rows below it. drawWindow calls listHeader by
// itself for a list that paints its own rows, so both kinds share one heading.
void listView(Canvas& c, HWND h, const Window& w, RECT r) {
    const int x = listHeader(c, h, w, r);
    c.pushClip(r);
    const Font f = fontOf(h);
    int y = r.top + kListViewHeaderHeight;
    for (const ListRow& row : w.rows) {
        if (y >= r.bottom) break;
        const bool selected = row.state & LVIS_SELECTED;
        // The highlight ends with the last column and not at the list's right edge.
        RECT line{r.left, y, std::max<LONG>(x, r.left), y + kListViewRowHeight};
        if (selected) c.fill(line, GetSysColor(COLOR_HIGHLIGHT));
        int cx = r.left;
        for (std::size_t k = 0; k < w.columns.size(); ++k) {
            RECT cell{cx + 2, y, cx + w.columns[k].width - 2, y + kListViewRowHeight};
            UINT align = w.columns[k].format == LVCFMT_RIGHT ? DT_RIGHT : w.columns[k].format == LVCFMT_CENTER ? DT_CENTER : 0;
            // A row may hold fewer texts than there are columns. The missing cells stay blank, but
            // cx still moves on so that later columns keep their place.
            if (k < row.texts.size())
                c.text(cell, row.texts[k], selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour(h),
                       DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | align, f);
            cx += w.columns[k].width;
        }
        // The grid line takes the last pixel line of the row and is drawn after the highlight, so
        // it shows on selected rows too.
        if (w.listExStyle & LVS_EX_GRIDLINES) c.line(r.left, y + kListViewRowHeight - 1, x, y + kListViewRowHeight - 1, RGB(240, 240, 240));
        y += kListViewRowHeight;
    }
    c.popClip();
}

// Draws one level of the tree and calls itself for the children of expanded items. y is shared by
// reference across the levels, so an item's children push its next sibling down.
void treeItems(Canvas& c, HWND h, const Window& w, const std::vector<HTREEITEM>& items, int depth, RECT r, int& y) {
    for (HTREEITEM it : items) {
        // Once y has passed the bottom, each outer level meets the same test at its next item, so
        // the whole walk ends.
        if (y >= r.bottom) return;
        auto node = w.nodes.find(it);
        // A handle without a node is passed over and takes up no row.
        if (node == w.nodes.end()) continue;
        const bool selected = it == w.caret || (node->second.state & TVIS_SELECTED);
        // The sign has the column at the item's depth and the text the next one: at depth 1 the
        // sign spans 16 to 32 and the text row begins at 32.
        item(c, h, RECT{r.left + depth * kIndent + kIndent, y, r.right, y + kTreeRowHeight}, node->second.text, selected);
        if (!node->second.children.empty())
            c.text(RECT{r.left + depth * kIndent, y, r.left + depth * kIndent + kIndent, y + kTreeRowHeight},
                   (node->second.state & TVIS_EXPANDED) ? L"−" : L"+", textColour(h),
                   DT_SINGLELINE | DT_VCENTER | DT_CENTER, fontOf(h));
        y += kTreeRowHeight;
        if (node->second.state & TVIS_EXPANDED) treeItems(c, h, w, node->second.children, depth + 1, r, y);
    }
}

void spin(Canvas& c, const Window& w, RECT r) {
    const bool horizontal = w.style & UDS_HORZ;
    RECT a = r, b = r;
    // Both halves share the middle edge, and an odd pixel goes to the second: a width of 17 from 0
    // splits into 8 and 9.
    if (horizontal) a.right = b.left = (r.left + r.right) / 2;
    else a.bottom = b.top = (r.top + r.bottom) / 2;
    for (const RECT& q : {a, b}) {
        c.fill(q, GetSysColor(COLOR_BTNFACE));
        c.edge(q, EDGE_RAISED, BF_RECT);
    }
    c.arrow(a, false, RGB(0, 0, 0));
    c.arrow(b, true, RGB(0, 0, 0));
}

// Draws a window, then its children inside it. base is the canvas position that w->rect is
// relative to, which for a child is its parent's client corner. The contents come from the first
// source that has them: the content hook, the window's own WM_PAINT handler, or the built-in
// drawing for its kind.
void drawWindow(Canvas& c, HWND h, POINT base) {
    Window* w = find(h);
    // Returning here leaves out the children as well, so a hidden parent hides everything in it.
    if (!w || w->destroying || !(w->style & WS_VISIBLE)) return;
    RECT rect = offset(w->rect, base);
    RECT client = nonClient(c, *w, rect);
    // The clip stays in force for the children too. Each return below must pop it, or later
    // windows would be cut to this one.
    c.pushClip(client);
    // Other child windows get no background here, so what their parent drew stays visible where
    // they draw nothing.
    if (w->kind == Kind::Dialog || !w->parent) c.fill(client, GetSysColor(COLOR_BTNFACE));
    if (std::vector<std::string> content = contentOf(h, client); !content.empty()) {
        picture::renderLog(c, content, POINT{client.left, client.top});
    } else if (paintsItself(*w)) {
        // A list view that paints itself paints its rows; its paper and heading row are the control's.
        if (w->kind == Kind::ListView) listHeader(c, h, *w, client);
        // This runs the program's own handler, which may change or destroy windows, so w is looked
        // up again before its next use.
        std::vector<std::string> log = paint(h);
        if ((w = find(h)) == nullptr) {  // destroyed by its own paint
            c.popClip();
            return;
        }
        picture::renderLog(c, log, POINT{client.left, client.top});
    } else {
        switch (w->kind) {
        case Kind::Button: button(c, h, *w, client); break;
        case Kind::Static: staticControl(c, h, *w, client); break;
        case Kind::Edit: edit(c, h, *w, client); break;
        case Kind::Combo:
            combo(c, h, *w, client);
            if ((w = find(h)) == nullptr) {  // destroyed by its owner's drawing
                c.popClip();
                return;
            }
            break;
        case Kind::ListBox: listBox(c, h, *w, client); break;
        case Kind::ListView: listView(c, h, *w, client); break;
        case Kind::Tree: {
            c.fill(client, GetSysColor(COLOR_WINDOW));
            // Runs down the client area as treeItems draws; each row moves it on by
            // kTreeRowHeight.
            int y = client.top;
            treeItems(c, h, *w, w->roots, 0, client, y);
            break;
        }
        case Kind::Spin: spin(c, *w, client); break;
        case Kind::ScrollBar:
            // A scroll bar control keeps its state in the SB_CTL slot; the SB_VERT and SB_HORZ
            // slots are those of bars in a window's frame.
            scrollBar(c, client, w->style & SBS_VERT, w->scroll[SB_CTL]);
            break;
        default: break;
        }
    }
    // A combo shows its own text; its edit child is part of it.
    if (w->kind != Kind::Combo) {
        // A copy, because a child's paint handler may add or remove children while the loop runs.
        // A child destroyed meanwhile is no longer found and drawWindow returns at once.
        const std::vector<HWND> children = w->children;
        for (HWND child : children) drawWindow(c, child, POINT{client.left, client.top});
    }
    c.popClip();
}


// At this limit a picture has 268,435,456 pixels, a count that still fits in an int.
constexpr int kLargest = 16384;

bool sizeOk(int width, int height, std::string* error) {
    if (width > 0 && height > 0 && width <= kLargest && height <= kLargest) return true;
    if (error) *error = "a picture must be 1 to 16384 pixels wide and high, not " + std::to_string(width) + " x " +
                        std::to_string(height);
    return false;
}

// A top-level window owned by `root` or by a window inside it.
bool ownedWithin(HWND popup, HWND root) {
    const Window* p = find(popup);
    // A child window is already drawn by its parent, and root by the caller; letting either
    // through would draw it twice.
    if (!p || p->parent || popup == root) return false;
    // Climbs from the owner through its parents: a popup owned by an edit field in a dialog inside
    // root is found after two steps up. An owner that no longer exists ends the climb.
    for (HWND o = p->owner; o; o = find(o) ? find(o)->parent : nullptr)
        if (o == root) return true;
    return false;
}

// Does not check the size itself; both callers run sizeOk first.
std::unique_ptr<Canvas> logCanvas(const std::vector<std::string>& log, int width, int height) {
    auto canvas = std::make_unique<Canvas>(width, height, RGB(255, 255, 255));
    picture::renderLog(*canvas, log, POINT{0, 0});
    return canvas;
}

// The window's picture; null (with the reason) for a window that is gone or has no picture size.
std::unique_ptr<Canvas> windowCanvas(HWND window, std::string* error) {
    Window* w = find(window);
    if (!w) {
        if (error) *error = "no such window";
        return nullptr;
    }
    const int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
    if (!sizeOk(width, height, error)) return nullptr;
    auto canvas = std::make_unique<Canvas>(width, height, GetSysColor(COLOR_BTNFACE));
    const bool shown = w->style & WS_VISIBLE;
    // drawWindow skips windows without this bit. Only the style changes, with no message sent, and
    // the bit is taken off again after the drawing.
    w->style |= WS_VISIBLE;  // the picture shows the window itself even while it is hidden
    // w->rect is relative to the parent's client area but popups are placed on the screen, so a
    // child window needs its parent's client origin added. It is worked out before drawing, since
    // w may be gone afterwards.
    POINT screen{w->rect.left, w->rect.top};
    if (find(w->parent)) screen = POINT{screen.x + clientOrigin(w->parent).x, screen.y + clientOrigin(w->parent).y};
    // The negative base puts the window's corner at (0, 0). For a top-level window at (200, 100),
    // a popup at (230, 140) then lands at (30, 40).
    drawWindow(*canvas, window, POINT{-w->rect.left, -w->rect.top});
    // Painting may have destroyed the window, so it is looked up anew; a window that was visible
    // before keeps its bit.
    if (Window* still = find(window); still && !shown) still->style &= ~WS_VISIBLE;
    // Visible popups that the window or one of its children owns (title tips, drop-down lists) lie on top.
    for (HWND popup : allWindows())
        if (ownedWithin(popup, window)) drawWindow(*canvas, popup, POINT{-screen.x, -screen.y});
    return canvas;
}

Picture pictureOf(const Canvas& canvas) { return Picture{canvas.width(), canvas.height(), canvas.pixels()}; }

} // namespace

COLORREF Picture::at(int x, int y) const {
    // A point outside gives black and no error, so it looks the same as a black pixel.
    if (x < 0 || y < 0 || x >= width || y >= height) return RGB(0, 0, 0);
    // Pixels lie row by row from the top: with width 100, the point (3, 2) is at index 203.
    std::uint32_t p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    // A pixel holds red in its high colour byte while COLORREF holds it in the lowest, so the
    // bytes are taken apart and put together again: 0x0078D7 gives RGB(0, 120, 215).
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

Picture renderLogPicture(const std::vector<std::string>& log, int width, int height) {
    // A size out of range gives an empty Picture without a reason; writeLogPng reports the reason
    // through error.
    if (!sizeOk(width, height, nullptr)) return {};
    return pictureOf(*logCanvas(log, width, height));
}

Picture renderWindowPicture(HWND window) {
    auto canvas = windowCanvas(window, nullptr);
    return canvas ? pictureOf(*canvas) : Picture{};
}

bool writeLogPng(const std::vector<std::string>& log, int width, int height, const std::string& path, std::string* error) {
    // The size test comes first, so no canvas is made and no file written for a bad size.
    return sizeOk(width, height, error) && logCanvas(log, width, height)->writePng(path, error);
}

// Replaces the earlier source; null goes back to drawing without one.
void setPictureContent(PictureContent source) { contentSource = source; }

bool writeWindowPng(HWND window, const std::string& path, std::string* error) {
    // error is filled by whichever step fails: finding and measuring the window, or writing the
    // file.
    auto canvas = windowCanvas(window, error);
    return canvas && canvas->writePng(path, error);
}


} // namespace host::win
