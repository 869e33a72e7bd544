// The wind-load coefficient dialogs: "桁架梁风荷载参数设置" (template 112) edits the five values of a truss
// beam, "格构柱风荷载参数设置" (template 135, its caption replaced by the caller's title) the seven of a
// lattice column or a lattice ground-wire column. Each value stands in an edit beside a disabled edit with
// its reference value. Both dialogs work on copies: the caller reads GetValues after IDOK and stores the
// values itself; neither dialog touches a component.
//
// The dialogs are thin shells over miru::wind::MIRU_WindLoadParams, which holds the records, what each
// edit was given and what OK reads back.
#pragma once

#include <vector>

#include "editors/common/MIRU_WindLoad_Params.h"
#include "win.h"

// Control ids of templates 112 and 135.
enum : int {
    IDD_MIRU_TRUSSBEAMWINDLOAD = 112,
    IDD_MIRU_TRUSSCOLUMNWINDLOAD = 135,
    IDC_WIND_SHIELD_X = 10158,
    IDC_WIND_SHIELD_Y = 10159,
    IDC_WIND_SHAPE_X = 10160,
    IDC_WIND_SHAPE_Y = 10161,
    IDC_WIND_REF_SHIELD_X = 10162,
    IDC_WIND_REF_SHIELD_Y = 10163,
    IDC_WIND_REF_SHAPE_X = 10164,
    IDC_WIND_REF_SHAPE_Y = 10165,
    IDC_WIND_VIBRATION = 10166,
    IDC_WIND_REF_VIBRATION = 10167,
    IDC_WIND_SHAPE_RESET = 10168,
    IDC_WIND_SHAPE_FROM_REFERENCE = 10169,
    IDC_WIND_VIBRATION_RESET = 10170,
    IDC_WIND_VIBRATION_FROM_REFERENCE = 10171,
    IDC_WIND_DIAGONAL_SINGLE = 10260,
    IDC_WIND_DIAGONAL_DOUBLE = 10261,
    IDC_WIND_REF_DIAGONAL_SINGLE = 10262,
    IDC_WIND_REF_DIAGONAL_DOUBLE = 10263,
};

// What the two dialogs share: the edits of each record field, the two button pairs and OK.
class MIRU_Dlg_WindLoadBase : public CDialogEx {
public:
    BOOL OnInitDialog() override;
    // Takes the edits into the current record and ends with IDOK; a typed text that is no number is
    // refused with a warning, the dialog stays open and the record is unchanged.
    void OnOK() override;
    void OnCancel() override;

    const miru::wind::MIRU_WindLoadParams& Params() const { return m_params; }

    // The current and the reference edit of a record field.
    static int CurrentEditOf(int field);
    static int ReferenceEditOf(int field);

protected:
    MIRU_Dlg_WindLoadBase(UINT templateId, miru::wind::MIRU_WindLoadParams params, CWnd* parent);

    // "重置" and "同参考值" of the "体型系数" group (fields 0 to 3, and 5 and 6 of a lattice column) and of
    // the "风振系数" group (field 4): the current edits get the held current or reference values again.
    afx_msg void OnResetShape();
    afx_msg void OnShapeFromReference();
    afx_msg void OnResetVibration();
    afx_msg void OnVibrationFromReference();
    DECLARE_MESSAGE_MAP()

    miru::wind::MIRU_WindLoadParams m_params;

private:
    void ShowCurrent(const std::vector<int>& fields);
    void ShowReference(const std::vector<int>& fields);
};

class MIRU_Dlg_TrussBeamWindLoad : public MIRU_Dlg_WindLoadBase {
public:
    enum { IDD = IDD_MIRU_TRUSSBEAMWINDLOAD };
    MIRU_Dlg_TrussBeamWindLoad(TrussBeamLoadWind current, TrussBeamLoadWind reference, CWnd* parent);
    // The edited record; meaningful after IDOK.
    TrussBeamLoadWind GetValues() const { return m_params.BeamValues(); }
};

class MIRU_Dlg_TrussColumnWindLoad : public MIRU_Dlg_WindLoadBase {
public:
    enum { IDD = IDD_MIRU_TRUSSCOLUMNWINDLOAD };
    // `rectangular` 0 is a lattice without diagonal-wind values: those edits show "1" and stay disabled.
    MIRU_Dlg_TrussColumnWindLoad(CString title, TrussColumnLoadWind current, TrussColumnLoadWind reference,
                                 int rectangular, CWnd* parent);
    BOOL OnInitDialog() override;
    TrussColumnLoadWind GetValues() const { return m_params.ColumnValues(); }

private:
    CString m_title;
    int m_rectangular;
};
