// The rectangular lattice-column editor (template 133, "矩形格构柱") on the shared lattice-column editor:
// its control ids, texts and pictures, the four-chord values and preview.
#pragma once

#include "editors/latticecolumn/MIRU_Dlg_TrussColumn.h"

class MIRU_Dlg_TrussColumnRectangle : public MIRU_Dlg_TrussColumn {
public:
    enum : int {
        IDD = 133,
        IDC_PREVIEW_FRAME = 10220,
        IDC_NAME = 10222,
        IDC_TOP_LINK = 10069,
        IDC_WIDTH = 10224,
        IDC_HEIGHT = 10225,
        IDC_GRID = 10221,
        IDC_FRONT_BACK_REVERSE = 10230,
        IDC_INSERT = 10356,
        IDC_IMPORT = 10236,
        IDC_EXPORT = 10237,
    };

    // A valid id edits that column; an invalid one creates a new column with its defaults at once.
    MIRU_Dlg_TrussColumnRectangle(KX_ID id, CWnd* parent);

    const MIRU_TrussColumn_Params& Values() const override { return m_values; }
    const MIRU_TrussColumnRect_Params& Params() const { return m_values; }

protected:
    MIRU_TrussColumn_Params& MutableValues() override { return m_values; }
    bool LoadValues() override;
    void SaveValues() override;
    void DrawPreview() override;
    DECLARE_MESSAGE_MAP()

private:
    MIRU_TrussColumnRect_Params m_values;
};
