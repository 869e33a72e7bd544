// The extended combo box (items with pictures from an image list) and the tool-tip control.
#pragma once

#include "win/controls.h"
#include "win/gdi.h"

inline constexpr UINT CBEIF_TEXT = 0x1, CBEIF_IMAGE = 0x2, CBEIF_SELECTEDIMAGE = 0x4, CBEIF_OVERLAY = 0x8,
                      CBEIF_INDENT = 0x10, CBEIF_LPARAM = 0x20;
struct COMBOBOXEXITEMW {
    UINT mask;
    INT_PTR iItem;  // -1 appends
    LPWSTR pszText;
    int cchTextMax;
    int iImage, iSelectedImage, iOverlay, iIndent;
    LPARAM lParam;
};
typedef COMBOBOXEXITEMW COMBOBOXEXITEM;
typedef COMBOBOXEXITEMW* PCOMBOBOXEXITEMW;

// An extended combo box (class WC_COMBOBOXEX). It is a combo box whose items also carry an image index
// (and a selected-image index); the inner combo is the control itself, so GetComboBoxCtrl gives this
// object. Its items are those of the combo: GetCount, GetCurSel, SetCurSel work on them.
class CComboBoxEx : public CComboBox {
    DECLARE_DYNAMIC(CComboBoxEx)
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The index inserted, or -1 for a null item or an index past the end.
    int InsertItem(const COMBOBOXEXITEMW* item);
    int DeleteItem(int index);  // the count left, or CB_ERR
    // Fills the fields the mask asks for (the text up to cchTextMax - 1 characters); FALSE for a bad index.
    BOOL GetItem(COMBOBOXEXITEMW* item) const;
    BOOL SetItem(const COMBOBOXEXITEMW* item);
    CImageList* SetImageList(CImageList* images);  // returns the previous list
    CImageList* GetImageList() const;
    CComboBox* GetComboBoxCtrl() { return this; }
    CEdit* GetEditCtrl() const;  // the edit child of a CBS_DROPDOWN combo, else null
};

inline constexpr DWORD TTS_ALWAYSTIP = 0x1, TTS_NOPREFIX = 0x2, TTS_BALLOON = 0x40;
inline constexpr DWORD TTDT_AUTOMATIC = 0, TTDT_RESHOW = 1, TTDT_AUTOPOP = 2, TTDT_INITIAL = 3;

// Tool tips: the control records what it is told (in the call log, as "ToolTip.<operation>") and shows
// nothing.
class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    using CWnd::Create;
    BOOL Create(CWnd* parent, DWORD style = 0);
    void Activate(BOOL activate);
    void SetDelayTime(DWORD duration, int time);
    BOOL AddTool(CWnd* wnd, LPCTSTR text = nullptr, LPCRECT toolRect = nullptr, UINT_PTR toolId = 0);
    void UpdateTipText(LPCTSTR text, CWnd* wnd, UINT_PTR toolId = 0);
    void DelTool(CWnd* wnd, UINT_PTR toolId = 0);
    void RelayEvent(LPMSG msg);
    void Update();
};
