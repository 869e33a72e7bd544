// The ordinary grid cell, which stores its own attributes and opens a text editor over itself, and the
// default cell that the grid keeps for each kind of cell (ordinary, fixed row, fixed column, both): the
// attributes that a cell leaves unset are taken from it.
#pragma once

#include "grid/GridCellBase.h"

class CGridCell : public CGridCellBase {
    DECLARE_DYNCREATE(CGridCell)
public:
    CGridCell();
    ~CGridCell() override;
    CGridCell(const CGridCell&) = delete;
    using CGridCellBase::operator=;

    void SetText(LPCTSTR text) override { m_strText = text ? text : L""; }
    void SetImage(int image) override { m_nImage = image; }
    void SetData(LPARAM data) override { m_lParam = data; }
    void SetFormat(DWORD format) override { m_nFormat = format; }
    void SetTextClr(COLORREF colour) override { m_crFgClr = colour; }
    void SetBackClr(COLORREF colour) override { m_crBkClr = colour; }
    void SetFont(const LOGFONTW* font) override;
    void SetMargin(UINT margin) override { m_nMargin = margin; }
    void SetGrid(CGridCtrl* grid) override { m_pGrid = grid; }
    void SetCoords(int, int) override {}

    LPCTSTR GetText() const override { return m_strText.IsEmpty() ? L"" : static_cast<LPCTSTR>(m_strText); }
    int GetImage() const override { return m_nImage; }
    LPARAM GetData() const override { return m_lParam; }
    DWORD GetFormat() const override;
    COLORREF GetTextClr() const override { return m_crFgClr; }
    COLORREF GetBackClr() const override { return m_crBkClr; }
    LOGFONTW* GetFont() const override;
    CFont* GetFontObject() const override;
    CGridCtrl* GetGrid() const override { return m_pGrid; }
    CWnd* GetEditWnd() const override { return m_pEditWnd; }
    UINT GetMargin() const override;

    BOOL IsDefaultFont() const override { return m_plfFont == nullptr; }
    BOOL IsEditing() const override { return m_bEditing; }
    // Whether `editor` is the in-place editor open on this cell (also one without an edit part).
    bool IsEditedBy(const CWnd* editor) const { return m_bEditing && editor && m_pEditWnd == editor; }

    void Reset() override;

    BOOL Edit(int row, int col, CRect rect, CPoint point, UINT id, UINT ch) override;
    void EndEdit() override;
    void OnEndEdit() override;

    // The row and column that the grid's virtual mode records on its shared cell; -1 otherwise.
    int GetRecordedRow() const { return m_nRow; }
    int GetRecordedColumn() const override { return m_nCol; }
    void SetRecordedCoords(int row, int col) { m_nRow = row, m_nCol = col; }

protected:
    CString m_strText;
    LPARAM m_lParam = 0;
    int m_nImage = -1;
    DWORD m_nFormat = 0xFFFFFFFF;
    COLORREF m_crFgClr = CLR_DEFAULT;
    COLORREF m_crBkClr = CLR_DEFAULT;
    LOGFONTW* m_plfFont = nullptr;
    UINT m_nMargin = 0xFFFFFFFF;
    BOOL m_bEditing = FALSE;
    CGridCtrl* m_pGrid = nullptr;
    CWnd* m_pEditWnd = nullptr;
    int m_nRow = -1;
    int m_nCol = -1;
};

class CGridDefaultCell : public CGridCell {
    DECLARE_DYNCREATE(CGridDefaultCell)
public:
    CGridDefaultCell();
    ~CGridDefaultCell() override;

    void SetData(LPARAM) override {}
    void SetState(DWORD) override {}
    DWORD GetState() const override { return CGridCell::GetState() | GridCellState::ReadOnly; }
    DWORD GetFormat() const override { return m_nFormat; }
    UINT GetMargin() const override { return m_nMargin; }
    LOGFONTW* GetFont() const override { return m_plfFont; }
    CFont* GetFontObject() const override;
    // Takes the font, then measures the margin and the default cell size with it.
    void SetFont(const LOGFONTW* font) override;

    int GetWidth() const { return m_Size.cx; }
    int GetHeight() const { return m_Size.cy; }
    void SetWidth(int width) { m_Size.cx = width; }
    void SetHeight(int height) { m_Size.cy = height; }

protected:
    CSize m_Size{30, 10};
    CFont m_Font;
};
