// Dialog templates 111 and 136: the triangular and the inverted-triangular truss beam, and the inside-web
// pictures of their panel grids. The preview lies on top; below it one group box holds the parameters on
// the left and the panel grid beside them; the hang-line program panel lies to the right and is hidden
// while the dialog is only as wide as that group box.
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kEdgeTypeList =
    CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_SORT | CBS_HASSTRINGS | WS_TABSTOP;
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
constexpr DWORD kList = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kGrid = WS_BORDER | WS_TABSTOP;

win::DialogControl Disabled(win::DialogControl c) {
    c.enabled = false;
    return c;
}

win::DialogTemplate Frame(int id, const wchar_t* caption, int width) {
    win::DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.pointSize = 9;
    t.faceName = L"MS Shell Dlg";
    t.cx = width;
    t.cy = 364;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    return t;
}

win::DialogTemplate TriangleTrussBeamTemplate() {
    win::DialogTemplate t = Frame(111, L"三角形桁架梁", 529);
    t.controls = {
        Control(10074, WC_EDIT, L"", kEdit | ES_NUMBER, 55, 273, 50, 14),
        Control(10217, UPDOWN_CLASS, L"", kSpin, 96, 273, 10, 14),
        Control(IDC_STATIC, WC_BUTTON, L"端部收缩", kGroup, 14, 261, 95, 52),
        Control(10089, WC_BUTTON, L"端部收缩", kCheck, 19, 260, 37, 10),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 357, 343, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 410, 343, 50, 14),
        Control(10067, WC_STATIC, L"", SS_BLACKFRAME, 7, 7, 454, 121),
        Control(10267, WC_BUTTON, L"参数(单位：mm)", kGroup, 7, 131, 455, 206),
        Control(IDC_STATIC, WC_STATIC, L"名称：", kLabel, 19, 145, 22, 8),
        Control(10048, WC_EDIT, L"", kEdit, 49, 142, 59, 14),
        Control(IDC_STATIC, WC_STATIC, L"类型:", kLabel, 19, 164, 22, 8),
        Control(10068, WC_COMBOBOX, L"", kEdgeTypeList, 49, 162, 59, 86),
        Control(IDC_STATIC, WC_STATIC, L"宽度：", kLabel, 19, 183, 22, 8),
        Control(IDC_STATIC, WC_STATIC, L"高度：", kLabel, 19, 202, 22, 8),
        Control(IDC_STATIC, WC_STATIC, L"左偏心：", kLabel, 19, 223, 29, 8),
        Control(IDC_STATIC, WC_STATIC, L"右偏心：", kLabel, 19, 243, 29, 8),
        Control(10069, WC_EDIT, L"", kEdit, 49, 180, 59, 14),
        Control(10070, WC_EDIT, L"", kEdit, 49, 200, 59, 14),
        Control(10071, WC_EDIT, L"", kEdit, 49, 220, 59, 14),
        Control(10072, WC_EDIT, L"", kEdit, 49, 240, 59, 14),
        Control(IDC_STATIC, WC_STATIC, L"收缩节数：", kLabel, 19, 276, 35, 8),
        Control(IDC_STATIC, WC_STATIC, L"端部宽度：", kLabel, 19, 296, 35, 8),
        Control(10075, WC_EDIT, L"", kEdit, 55, 293, 50, 14),
        Control(10076, WC_BUTTON, L"风荷载", kButton, 14, 317, 46, 14),
        Control(10077, WC_BUTTON, L"截面信息", kButton, 63, 317, 46, 14),
        Control(10270, WC_BUTTON, L"", kGroup, 114, 131, 348, 206),
        Control(IDC_STATIC, WC_STATIC, L"计算长度：", kLabel, 123, 145, 35, 8),
        Control(10088, WC_STATIC, L"目标长度：", kLabel, 227, 145, 35, 8),
        Disabled(Control(10079, WC_EDIT, L"", kEdit, 161, 142, 59, 14)),
        Disabled(Control(10080, WC_EDIT, L"", kEdit, 262, 142, 59, 14)),
        Control(10081, L"MFCGridCtrl", L"", kGrid, 118, 161, 297, 171),
        Control(10082, WC_BUTTON, L"对称", kCheck, 421, 167, 30, 10),
        Control(10083, WC_BUTTON, L"添加", kButton, 419, 182, 38, 14),
        Disabled(Control(10084, WC_BUTTON, L"插入", kButton, 419, 202, 38, 14)),
        Disabled(Control(10085, WC_BUTTON, L"删除", kButton, 419, 223, 38, 14)),
        Control(10086, WC_BUTTON, L"方案指定◀", kButton, 419, 243, 38, 14),
        Control(10087, WC_BUTTON, L"前后斜杆反向", kCheck, 355, 144, 57, 10),
        Control(10219, WC_BUTTON, L"重置", kButton, 304, 343, 50, 14),
        Control(10054, WC_LISTBOX, L"", kList, 468, 161, 48, 111),
        Control(10268, WC_BUTTON, L"添加挂线", kButton, 468, 279, 48, 14),
        Control(10269, WC_BUTTON, L"删除挂线", kButton, 468, 317, 48, 14),
        Control(10271, WC_BUTTON, L"修改挂线", kButton, 468, 298, 48, 14),
        Control(10272, WC_BUTTON, L"", kGroup, 461, 131, 61, 206),
        Control(IDC_STATIC, WC_STATIC, L"挂线方案：", kLabel, 469, 144, 35, 8),
        Control(10343, WC_BUTTON, L"导入", kButton, 7, 343, 41, 14),
        Control(10344, WC_BUTTON, L"导出", kButton, 53, 343, 41, 14),
    };
    return t;
}

win::DialogTemplate InvertedTrussBeamTemplate() {
    win::DialogTemplate t = Frame(136, L"倒三角形桁架梁", 527);
    t.controls = {
        Control(10247, WC_EDIT, L"", kEdit | ES_NUMBER, 55, 277, 50, 14),
        Control(10248, UPDOWN_CLASS, L"", kSpin, 95, 277, 10, 14),
        Control(IDC_STATIC, WC_BUTTON, L"端部收缩", kGroup, 14, 263, 95, 51),
        Control(10246, WC_BUTTON, L"端部收缩", kCheck, 19, 263, 43, 10),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 357, 343, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 411, 343, 50, 14),
        Control(10236, WC_STATIC, L"", SS_BLACKFRAME, 7, 7, 452, 121),
        Control(10295, WC_BUTTON, L"参数(单位：mm)", kGroup, 7, 131, 452, 206),
        Control(IDC_STATIC, WC_STATIC, L"名称：", kLabel, 19, 145, 22, 8),
        Control(10237, WC_EDIT, L"", kEdit, 49, 142, 59, 14),
        Control(IDC_STATIC, WC_STATIC, L"宽度：", kLabel, 19, 182, 22, 8),
        Control(IDC_STATIC, WC_STATIC, L"高度：", kLabel, 19, 202, 22, 8),
        Control(IDC_STATIC, WC_STATIC, L"左偏心：", kLabel, 19, 223, 29, 8),
        Control(IDC_STATIC, WC_STATIC, L"右偏心：", kLabel, 19, 243, 29, 8),
        Control(10242, WC_EDIT, L"", kEdit, 49, 180, 59, 14),
        Control(10243, WC_EDIT, L"", kEdit, 49, 200, 59, 14),
        Control(10244, WC_EDIT, L"", kEdit, 49, 220, 59, 14),
        Control(10245, WC_EDIT, L"", kEdit, 49, 240, 59, 14),
        Control(IDC_STATIC, WC_STATIC, L"收缩节数：", kLabel, 19, 280, 35, 8),
        Control(IDC_STATIC, WC_STATIC, L"端部宽度：", kLabel, 19, 298, 35, 8),
        Control(10249, WC_EDIT, L"", kEdit, 55, 295, 50, 14),
        Control(10250, WC_BUTTON, L"风荷载", kButton, 14, 317, 46, 14),
        Control(10251, WC_BUTTON, L"截面信息", kButton, 63, 317, 46, 14),
        Control(IDC_STATIC, WC_BUTTON, L"", kGroup, 113, 131, 346, 206),
        Control(IDC_STATIC, WC_STATIC, L"计算长度：", kLabel, 123, 145, 35, 8),
        Control(10088, WC_STATIC, L"目标长度：", kLabel, 227, 145, 35, 8),
        Disabled(Control(10238, WC_EDIT, L"", kEdit, 161, 142, 59, 14)),
        Disabled(Control(10239, WC_EDIT, L"", kEdit, 262, 142, 59, 14)),
        Control(10258, L"MFCGridCtrl", L"", kGrid, 118, 161, 297, 171),
        Control(10253, WC_BUTTON, L"对称", kCheck, 421, 167, 30, 10),
        Control(10254, WC_BUTTON, L"添加", kButton, 419, 182, 38, 14),
        Disabled(Control(10255, WC_BUTTON, L"插入", kButton, 419, 202, 38, 14)),
        Disabled(Control(10256, WC_BUTTON, L"删除", kButton, 419, 223, 38, 14)),
        Control(10257, WC_BUTTON, L"方案指定◀", kButton, 419, 243, 38, 14),
        Control(10240, WC_BUTTON, L"前后斜杠反向", kCheck, 332, 144, 57, 10),
        Control(10259, WC_BUTTON, L"重置", kButton, 304, 343, 50, 14),
        Control(10241, WC_COMBOBOX, L"", kEdgeTypeList, 49, 162, 59, 86),
        Control(IDC_STATIC, WC_STATIC, L"类型:", kLabel, 19, 164, 22, 8),
        Control(10290, WC_LISTBOX, L"", kList, 465, 161, 48, 111),
        Control(10291, WC_BUTTON, L"添加挂线", kButton, 465, 279, 48, 14),
        Control(10293, WC_BUTTON, L"删除挂线", kButton, 465, 317, 48, 14),
        Control(10292, WC_BUTTON, L"修改挂线", kButton, 465, 298, 48, 14),
        Control(10294, WC_BUTTON, L"", kGroup, 459, 131, 61, 206),
        Control(IDC_STATIC, WC_STATIC, L"挂线方案：", kLabel, 466, 144, 35, 8),
        Control(10343, WC_BUTTON, L"导入", kButton, 6, 343, 41, 14),
        Control(10344, WC_BUTTON, L"导出", kButton, 52, 343, 41, 14),
    };
    return t;
}

// The triangular kinds' inside-web pictures 124 to 126, 20 x 12 pixels each; their face-diagonal pictures
// are those of the rectangular kind.
bool RegisterPictures() {
    const HINSTANCE module = AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
    bool all = true;
    for (int id = 124; id <= 126; ++id) all = win::RegisterBitmap(module, id, 20, 12) && all;
    return all;
}

const bool registered =
    Register(TriangleTrussBeamTemplate()) && Register(InvertedTrussBeamTemplate()) && RegisterPictures();

} // namespace
