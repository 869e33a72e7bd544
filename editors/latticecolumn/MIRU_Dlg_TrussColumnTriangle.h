// The triangular lattice-column editor (template 163, "三角形格构柱") on the shared lattice-column editor:
// its control ids, texts and pictures, the three-chord values and preview.
#pragma once

#include "editors/latticecolumn/MIRU_Dlg_TrussColumn.h"

class MIRU_Dlg_TrussColumnTriangle : public MIRU_Dlg_TrussColumn {
public:
    enum : int {
        IDD = 163,
        IDC_PREVIEW_FRAME = 10240,
        IDC_NAME = 10242,
        IDC_TOP_LINK = 10358,
        IDC_WIDTH = 10243,
        IDC_HEIGHT = 10244,
        IDC_GRID = 10241,
        IDC_INSERT = 10357,
        IDC_IMPORT = 10351,
        IDC_EXPORT = 10352,
    };

    // A valid id edits that column; an invalid one creates a new column with its defaults at once.
    MIRU_Dlg_TrussColumnTriangle(KX_ID id, CWnd* parent);

    const MIRU_TrussColumn_Params& Values() const override { return m_values; }
    const MIRU_TrussColumnTri_Params& Params() const { return m_values; }

protected:
    MIRU_TrussColumn_Params& MutableValues() override { return m_values; }
    bool LoadValues() override;
    void SaveValues() override;
    void DrawPreview() override;
    DECLARE_MESSAGE_MAP()

private:
    MIRU_TrussColumnTri_Params m_values;
};
