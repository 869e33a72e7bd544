// Dialog template 134: the rectangular truss beam, and the pictures of its panel grid. The parameters lie
// on the left, the preview above the panel grid in the middle; the hang-line program panel lies to the
// right and is hidden while the dialog is only as wide as the parameters and the grid.
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

// Builds the rectangular truss-beam dialog and registers it together with sixteen grid pictures
// during static initialisation. The template has its full width, with the hang-line panel from x
// 462 on. Everything else ends at x 457 or before, so the narrow width must lie between these two
// values.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
// Owner-drawn entries of variable height need the dialog to answer the measure and draw requests.
// CBS_HASSTRINGS lets the box keep the texts, so that CBS_SORT can compare them itself; without it
// the owner would have to do the comparing too.
constexpr DWORD kEdgeTypeList =
    CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_SORT | CBS_HASSTRINGS | WS_TABSTOP;

// Changes only its own copy and returns it, which allows it around a Control call within the list.
win::DialogControl Disabled(win::DialogControl c) {
    c.enabled = false;
    return c;
}

win::DialogTemplate RectangleTrussBeamTemplate() {
    win::DialogTemplate t;
    t.id = 134;
    t.caption = L"矩形桁架梁";
    t.pointSize = 9;
    t.faceName = L"MS Shell Dlg";
    t.cx = 527;
    t.cy = 364;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // The up-down control 10216 must directly follow the edit field 10204: UDS_AUTOBUDDY takes the
    // control before it as its partner, and UDS_SETBUDDYINT writes the number there. A control put
    // between them would become the partner instead. The length fields 10195 and 10196 and the
    // insert and delete buttons are created disabled, so code has to enable them before use.
    t.controls = {
        Control(10289, WC_BUTTON, L"参数(单位：mm)", kGroup, 5, 4, 135, 336),
        Control(10219, WC_BUTTON, L"连接人字柱", kRadio, 10, 17, 58, 10),
        Control(10220, WC_BUTTON, L"连接格构柱", kRadio, 72, 17, 58, 10),
        Control(IDC_STATIC, WC_STATIC, L"名称：", kLabel, 10, 35, 40, 9),
        Control(10194, WC_EDIT, L"", kEdit, 52, 32, 82, 13),
        Control(IDC_STATIC, WC_STATIC, L"类型:", kLabel, 10, 53, 40, 9),
        Control(10198, WC_COMBOBOX, L"", kEdgeTypeList, 52, 50, 82, 60),
        Control(IDC_STATIC, WC_STATIC, L"宽度：", kLabel, 10, 71, 40, 9),
        Control(10199, WC_EDIT, L"", kEdit, 52, 68, 82, 13),
        Control(IDC_STATIC, WC_STATIC, L"高度：", kLabel, 10, 89, 40, 9),
        Control(10200, WC_EDIT, L"", kEdit, 52, 86, 82, 13),
        Control(IDC_STATIC, WC_STATIC, L"左偏心：", kLabel, 10, 107, 40, 9),
        Control(10201, WC_EDIT, L"", kEdit, 52, 104, 82, 13),
        Control(IDC_STATIC, WC_STATIC, L"右偏心：", kLabel, 10, 125, 40, 9),
        Control(10202, WC_EDIT, L"", kEdit, 52, 122, 82, 13),
        Control(IDC_STATIC, WC_BUTTON, L"端部收缩", kGroup, 9, 142, 127, 58),
        Control(10203, WC_BUTTON, L"端部收缩", kCheck, 14, 152, 50, 10),
        Control(IDC_STATIC, WC_STATIC, L"收缩节数：", kLabel, 14, 168, 42, 9),
        Control(10204, WC_EDIT, L"", kEdit | ES_NUMBER, 58, 165, 62, 13),
        Control(10216, UPDOWN_CLASS, L"", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS,
                120, 165, 10, 13),
        Control(IDC_STATIC, WC_STATIC, L"端部宽度：", kLabel, 14, 185, 42, 9),
        Control(10205, WC_EDIT, L"", kEdit, 58, 182, 72, 13),
        Control(10212, WC_BUTTON, L"风荷载", kButton, 10, 210, 60, 14),
        Control(10213, WC_BUTTON, L"截面信息", kButton, 74, 210, 60, 14),
        Control(10193, WC_STATIC, L"", SS_BLACKFRAME, 145, 7, 312, 120),
        Control(10342, WC_BUTTON, L"", kGroup, 145, 129, 312, 211),
        Control(IDC_STATIC, WC_STATIC, L"计算长度：", kLabel, 151, 142, 42, 9),
        Disabled(Control(10195, WC_EDIT, L"", kEdit, 195, 139, 60, 13)),
        Control(10088, WC_STATIC, L"目标长度：", kLabel, 263, 142, 42, 9),
        Disabled(Control(10196, WC_EDIT, L"", kEdit, 307, 139, 60, 13)),
        Control(10197, WC_BUTTON, L"前后斜杠反向", kCheck, 151, 157, 70, 10),
        Control(10215, WC_BUTTON, L"上下斜杠反向", kCheck, 229, 157, 70, 10),
        Control(10206, L"MFCGridCtrl", L"", WS_BORDER | WS_TABSTOP, 151, 170, 300, 148),
        Control(10207, WC_BUTTON, L"对称", kCheck, 151, 324, 30, 10),
        Control(10214, WC_BUTTON, L"中部挂线", kCheck, 185, 324, 44, 10),
        Control(10208, WC_BUTTON, L"添加", kButton, 319, 322, 40, 14),
        Disabled(Control(10209, WC_BUTTON, L"插入", kButton, 364, 322, 40, 14)),
        Disabled(Control(10210, WC_BUTTON, L"删除", kButton, 409, 322, 40, 14)),
        Control(10288, WC_BUTTON, L"", kGroup, 462, 4, 60, 336),
        Control(IDC_STATIC, WC_STATIC, L"挂线方案：", kLabel, 466, 16, 44, 9),
        Control(10287, WC_LISTBOX, L"", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 466, 28, 52, 240),
        Control(10284, WC_BUTTON, L"添加挂线", kButton, 466, 274, 52, 14),
        Control(10286, WC_BUTTON, L"删除挂线", kButton, 466, 294, 52, 14),
        Control(10285, WC_BUTTON, L"修改挂线", kButton, 466, 314, 52, 14),
        Control(10211, WC_BUTTON, L"方案指定◀", kButton, 5, 345, 52, 14),
        Control(10343, WC_BUTTON, L"导入", kButton, 61, 345, 38, 14),
        Control(10344, WC_BUTTON, L"导出", kButton, 102, 345, 38, 14),
        Control(10218, WC_BUTTON, L"重置", kButton, 319, 345, 40, 14),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 364, 345, 40, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 409, 345, 40, 14),
    };
    return t;
}

// The face-diagonal pictures 116 to 123 and the inside-web pictures 137 to 144, 20 x 12 pixels each.
bool RegisterPictures() {
    // The static module state belongs to the module that contains this code, whichever MFC state
    // is current at the time, so the pictures are looked for in that module.
    const HINSTANCE module = AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
    bool all = true;
    // The call stands before all, so a picture that fails does not stop the ones after it. The two
    // ranges are separate because 124 to 136 are not pictures of this dialog; 134, for example, is
    // its template.
    for (int id = 116; id <= 123; ++id) all = win::RegisterBitmap(module, id, 20, 12) && all;
    for (int id = 137; id <= 144; ++id) all = win::RegisterBitmap(module, id, 20, 12) && all;
    return all;
}

// The template goes first, and the pictures are registered only if it was accepted. The lattice
// grids also show pictures 116 to 121, so they depend on this line. The order of static
// initialisation between source files is not fixed, so no other static initialiser may count on
// the pictures being there.
const bool registered = Register(RectangleTrussBeamTemplate()) && RegisterPictures();

} // namespace
