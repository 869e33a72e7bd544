// The common controls. Each class is a thin view of the control's window: its state lives with the
// window, so a control reached through GetDlgItem and one subclassed by a member object behave the same.
// Notifications fire only where a user's action fires them: state set from code (SetCheck, SetCurSel,
// SetItemState, SetPos) sends none, except that text set into an edit sends EN_CHANGE, and a spin control
// with UDS_SETBUDDYINT writes its buddy's text (and so the buddy's EN_CHANGE).
#pragma once

#include "win/wnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    using CWnd::Create;
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetState() const;
    void SetState(BOOL highlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);  // sends EN_CHANGE
    void LimitText(int maxChars = 0);
    void SetLimitText(UINT maxChars);
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    int GetLineCount() const;
};

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    using CWnd::Create;
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xffff);
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
};

// Combo box. With CBS_SORT, AddString inserts by case-insensitive ordinal comparison of the wide text.
// A CBS_DROPDOWN combo has an edit child with id 1001.
class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);  // -1 clears the selection; CB_ERR for an index out of range
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);  // -1 appends
    int DeleteString(UINT index);               // the count left, or CB_ERR
    void ResetContent();
    int GetLBText(int index, LPTSTR buffer) const;
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    // Prefix (FindString, SelectString) or whole-text (FindStringExact) match, case-insensitive, searching
    // after `startAfter` (-1: from the start) and wrapping round.
    int FindString(int startAfter, LPCTSTR text) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR text);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetItemDataPtr(int index, void* data);
    void* GetItemDataPtr(int index) const;
    int SetItemHeight(int index, UINT height);
    int GetItemHeight(int index) const;
    int SetDroppedWidth(UINT width);
    int GetDroppedWidth() const;
    void SetHorizontalExtent(UINT extent);
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    BOOL LimitText(int maxChars);
    BOOL SetEditSel(int start, int end);

    virtual void DrawItem(LPDRAWITEMSTRUCT dis);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT mis);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

// List box. LBS_NOTIFY makes user selections notify LBN_SELCHANGE; SetCurSel from code never does.
class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetText(int index, LPTSTR buffer) const;
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    int FindString(int startAfter, LPCTSTR text) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR text);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetItemHeight(int index, UINT height);
    int GetItemHeight(int index) const;
    int GetTopIndex() const;
    int SetTopIndex(int index);
    void SetHorizontalExtent(int extent);
    BOOL SetTabStops(int count, LPINT tabStops);

    virtual void DrawItem(LPDRAWITEMSTRUCT dis);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT mis);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

// List view in report mode.
//
// Geometry: a header of kListViewHeaderHeight pixels, then rows of kListViewRowHeight pixels; the
// cells of a row lie side by side by the column widths, from the client area's left edge. A point on a
// cell hits that item's label (LVHT_ONITEMLABEL); the label and bounds rectangles of a sub-item are its
// cell, except the bounds of sub-item 0, which span the whole row.
//
// Mouse: WM_LBUTTONDOWN and WM_LBUTTONDBLCLK (default processing, or the base handlers below) give the
// list the focus, select the hit row and notify NM_CLICK / NM_DBLCLK with the hit cell (item -1 beside
// the items).
//
// Label editing (LVS_EDITLABELS): EditLabel creates the label editor, an edit child of the list over the
// item's label holding its text, then sends LVN_BEGINLABELEDITW (a non-zero answer refuses; the editor is
// destroyed again), places the editor (WM_WINDOWPOSCHANGING reaches whatever object is bound to it),
// selects its text and gives it the focus. The edit ends when the editor loses the focus or when Enter
// reaches it through the message queue: LVN_ENDLABELEDITW carries the editor's text, and a non-zero answer
// makes that text the item's label; Escape through the queue cancels (pszText null, nothing is stored).
// The editor still exists while LVN_ENDLABELEDITW is handled, and is destroyed afterwards.
//
// Painting: WM_PAINT sends NM_CUSTOMDRAW at CDDS_PREPAINT, then per row at CDDS_ITEMPREPAINT when asked
// (CDRF_NOTIFYITEMDRAW), then per cell at CDDS_ITEMPREPAINT | CDDS_SUBITEM when asked
// (CDRF_NOTIFYSUBITEMDRAW); a cell answered with CDRF_SKIPDEFAULT is not drawn by the list.
inline constexpr int kListViewHeaderHeight = 20;
inline constexpr int kListViewRowHeight = 17;

inline constexpr UINT LVHT_NOWHERE = 0x1;
inline constexpr UINT LVHT_ONITEMICON = 0x2;
inline constexpr UINT LVHT_ONITEMLABEL = 0x4;
inline constexpr UINT LVHT_ONITEMSTATEICON = 0x8;
inline constexpr UINT LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;
inline constexpr int LVIR_BOUNDS = 0;
inline constexpr int LVIR_ICON = 1;
inline constexpr int LVIR_LABEL = 2;
inline constexpr UINT LVM_FIRST = 0x1000;
inline constexpr UINT LVM_GETEDITCONTROL = LVM_FIRST + 24;
inline constexpr UINT LVM_SUBITEMHITTEST = LVM_FIRST + 57;
inline constexpr UINT LVN_BEGINLABELEDITW = LVN_BEGINLABELEDIT;
inline constexpr UINT LVN_ENDLABELEDITW = LVN_ENDLABELEDIT;

struct LVHITTESTINFO {
    POINT pt;
    UINT flags;
    int iItem, iSubItem, iGroup;
};
typedef LVHITTESTINFO* LPLVHITTESTINFO;
struct LVITEMW {
    UINT mask;
    int iItem, iSubItem;
    UINT state, stateMask;
    LPWSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
typedef LVITEMW LVITEM;
struct NMLVDISPINFOW {
    NMHDR hdr;
    LVITEMW item;
};
typedef NMLVDISPINFOW NMLVDISPINFO;

// Custom draw.
inline constexpr DWORD CDDS_PREPAINT = 0x1;
inline constexpr DWORD CDDS_POSTPAINT = 0x2;
inline constexpr DWORD CDDS_ITEM = 0x10000;
inline constexpr DWORD CDDS_SUBITEM = 0x20000;
inline constexpr DWORD CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT;
inline constexpr LRESULT CDRF_DODEFAULT = 0x0;
inline constexpr LRESULT CDRF_SKIPDEFAULT = 0x4;
inline constexpr LRESULT CDRF_NOTIFYPOSTPAINT = 0x10;
inline constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x20;
inline constexpr LRESULT CDRF_NOTIFYSUBITEMDRAW = 0x20;
struct NMCUSTOMDRAW {
    NMHDR hdr;
    DWORD dwDrawStage;
    HDC hdc;
    RECT rc;
    DWORD_PTR dwItemSpec;
    UINT uItemState;
    LPARAM lItemlParam;
};
typedef NMCUSTOMDRAW* LPNMCUSTOMDRAW;
struct NMLVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText, clrTextBk;
    int iSubItem;
};
typedef NMLVCUSTOMDRAW* LPNMLVCUSTOMDRAW;

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    DWORD SetExtendedStyle(DWORD exStyle);  // returns the old one
    DWORD GetExtendedStyle() const;
    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column);  // FALSE when there is no such column
    int GetColumnCount() const;
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    int InsertItem(int index, LPCTSTR text);  // index beyond the end appends; returns the new index
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemText(int index, int subItem, LPCTSTR text);
    CString GetItemText(int index, int subItem) const;
    int GetItemText(int index, int subItem, LPTSTR buffer, int length) const;
    BOOL SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    BOOL SetItemState(int index, UINT state, UINT mask);  // -1: every item
    UINT GetItemState(int index, UINT mask) const;
    UINT GetSelectedCount() const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    int GetNextItem(int start, int flags) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int index);
    BOOL EnsureVisible(int index, BOOL partialOK);
    int GetTopIndex() const;

    // The hit item (-1 when none); info->pt in client coordinates, flags, item and sub-item filled in.
    int SubItemHitTest(LPLVHITTESTINFO info) const;
    // A sub-item's LVIR_LABEL or LVIR_BOUNDS rectangle in client coordinates; FALSE for no such cell.
    BOOL GetSubItemRect(int item, int subItem, int area, CRect& rect) const;
    // Starts editing the item's label; the label editor, or null when refused or not possible.
    CEdit* EditLabel(int item);
    // The label editor while an edit runs, else null.
    CEdit* GetEditControl() const;

    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The list view's own handling, for derived controls that add to it.
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnPaint();

private:
    LRESULT ListDefault(UINT message, WPARAM wParam, LPARAM lParam);
    void Click(CPoint point, bool twice);
    void Paint();
};

// Tree view. Setting TVIS_SELECTED as a state neither moves the caret (GetSelectedItem) nor notifies;
// SelectItem and a user's selection do (TVN_SELCHANGING, TVN_SELCHANGED).
class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    BOOL DeleteItem(HTREEITEM item);  // with its children
    BOOL DeleteAllItems();
    UINT GetCount() const;
    BOOL Expand(HTREEITEM item, UINT code);
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;  // the caret
    BOOL SelectItem(HTREEITEM item);    // moves the caret and notifies
    HTREEITEM GetRootItem() const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    BOOL ItemHasChildren(HTREEITEM item) const;
    BOOL EnsureVisible(HTREEITEM item);
};

// Up-down control. SetPos with UDS_SETBUDDYINT writes the position into the buddy's text.
class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    DWORD GetRange() const;
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const;
    int SetPos(int pos);  // returns the old position
    int GetPos() const;
    int SetPos32(int pos);
    int GetPos32(LPBOOL error = nullptr) const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
};

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetScrollPos() const;
    int SetScrollPos(int pos, BOOL redraw = TRUE);
    void GetScrollRange(LPINT minPos, LPINT maxPos) const;
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
    BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL);
    void ShowScrollBar(BOOL show = TRUE);
};
