// The base of every grid cell: state bits, the three editing-dialog flags (click-edit, column-modify,
// image-value) and the virtual interface through which the grid draws, measures, prints and edits a cell.
// Attribute storage is the derived cell's (CGridCell).
#pragma once

#include "grid/GridTypes.h"
#include "win/gdi.h"
#include "win/object.h"
#include "win/wnd.h"

class CGridCtrl;

class CGridCellBase : public CObject {
    DECLARE_DYNAMIC(CGridCellBase)
public:
    CGridCellBase();
    ~CGridCellBase() override;

    // Attributes.
    virtual void SetText(LPCTSTR text) = 0;
    virtual void SetImage(int image) = 0;
    virtual void SetData(LPARAM data) = 0;
    virtual void SetState(DWORD state) { m_nState = state; }
    virtual void SetFormat(DWORD format) = 0;
    virtual void SetTextClr(COLORREF colour) = 0;
    virtual void SetBackClr(COLORREF colour) = 0;
    virtual void SetFont(const LOGFONTW* font) = 0;
    virtual void SetMargin(UINT margin) = 0;
    virtual void SetGrid(CGridCtrl* grid) = 0;
    virtual void SetCoords(int row, int col) = 0;

    virtual LPCTSTR GetText() const = 0;
    virtual LPCTSTR GetTipText() const { return GetText(); }
    virtual int GetImage() const = 0;
    virtual LPARAM GetData() const = 0;
    virtual DWORD GetState() const { return m_nState; }
    virtual DWORD GetFormat() const = 0;
    virtual COLORREF GetTextClr() const = 0;
    virtual COLORREF GetBackClr() const = 0;
    virtual LOGFONTW* GetFont() const = 0;
    virtual CFont* GetFontObject() const = 0;
    virtual CGridCtrl* GetGrid() const = 0;
    virtual CWnd* GetEditWnd() const = 0;
    virtual UINT GetMargin() const = 0;
    virtual CGridCellBase* GetDefaultCell() const;
    // The column recorded on the virtual-mode cell (-1 for stored cells); the key under which the text
    // rectangle, the extent and the printout look up the column image list.
    virtual int GetRecordedColumn() const { return -1; }

    virtual BOOL IsDefaultFont() const = 0;
    virtual BOOL IsEditing() const = 0;
    virtual BOOL IsFocused() const { return (GetState() & GridCellState::Focused) != 0; }
    virtual BOOL IsFixed() const { return (GetState() & GridCellState::Fixed) != 0; }
    virtual BOOL IsFixedCol() const { return (GetState() & GridCellState::FixedColumn) != 0; }
    virtual BOOL IsFixedRow() const { return (GetState() & GridCellState::FixedRow) != 0; }
    virtual BOOL IsSelected() const { return (GetState() & GridCellState::Selected) != 0; }
    virtual BOOL IsReadOnly() const { return (GetState() & GridCellState::ReadOnly) != 0; }
    virtual BOOL IsModified() const { return (GetState() & GridCellState::Modified) != 0; }
    virtual BOOL IsDropHighlighted() const { return (GetState() & GridCellState::DropHighlighted) != 0; }

    // Copies the attributes of another cell through the setters (effective format and margin).
    virtual void operator=(const CGridCellBase& cell);
    virtual void Reset();

    // Drawing and printing (grid/GridCell_Draw.cpp).
    virtual BOOL Draw(CDC* dc, int row, int col, CRect rect, BOOL eraseBkgnd = TRUE);
    virtual BOOL PrintCell(CDC* dc, int row, int col, CRect rect);
    // Measuring (grid/GridCellBase.cpp).
    virtual BOOL GetTextRect(LPRECT rect);
    virtual BOOL GetTipTextRect(LPRECT rect) { return GetTextRect(rect); }
    virtual CSize GetTextExtent(LPCTSTR text, CDC* dc = nullptr);
    virtual CSize GetCellExtent(CDC* dc);

    // Editing.
    virtual BOOL Edit(int row, int col, CRect rect, CPoint point, UINT id, UINT ch);
    virtual BOOL ValidateEdit(LPCTSTR text);
    virtual void EndEdit() {}
    virtual void OnEndEdit() {}

    // Mouse.
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseLeave() {}
    virtual void OnClick(CPoint pointCellRelative);
    virtual void OnClickDown(CPoint pointCellRelative);
    virtual void OnRClick(CPoint pointCellRelative);
    virtual void OnDblClick(CPoint pointCellRelative);
    virtual BOOL OnSetCursor();

    // Flags of the editing dialogs.
    void SetClickEdit(int on) { m_nClickEdit = on; }
    int GetClickEdit() const { return m_nClickEdit; }
    void SetColumnModify(int on) { m_nColumnModify = on; }
    int GetColumnModify() const { return m_nColumnModify; }
    void SetImageValue(int on) { m_nImageValue = on; }
    int GetImageValue() const { return m_nImageValue; }
    // The names under which the editing dialogs set the click-edit and image-value flags.
    void SetCellEditable(int on) { SetClickEdit(on); }
    void SetEditable(int on) { SetClickEdit(on); }
    void SetImageCell(int on) { SetImageValue(on); }
    void SetImageEdit(int on) { SetImageValue(on); }

protected:
    // The image list whose pictures this cell shows: the grid-wide list when it holds images, else the
    // list registered for `col`; null when there is none.
    CImageList* ImageListFor(int col) const;

    DWORD m_nState = 0;
    int m_nClickEdit = 1;
    int m_nColumnModify = 0;
    int m_nImageValue = 0;
};
