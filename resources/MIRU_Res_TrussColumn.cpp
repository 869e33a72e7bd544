// Dialog templates 133 (the rectangular lattice column) and 163 (the triangular one). The pictures of their
// segment grids are the shared lattice ones (MIRU_Res_LatticePictures.cpp).
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

win::DialogControl Disabled(win::DialogControl c) {
    c.enabled = false;
    return c;
}

win::DialogTemplate RectangleTrussColumnTemplate() {
    win::DialogTemplate t;
    t.id = 133;
    t.caption = L"矩形格构柱";
    t.pointSize = 9;
    t.faceName = L"MS Shell Dlg";
    t.cx = 633;
    t.cy = 398;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.controls = {
        Control(10220, WC_STATIC, L"", SS_BLACKFRAME, 7, 7, 253, 384),
        Control(IDC_STATIC, WC_BUTTON, L"", kGroup, 264, 3, 362, 370),
        Control(IDC_STATIC, WC_BUTTON, L"参数(单位：mm)", kGroup, 264, 3, 362, 54),
        Control(IDC_STATIC, WC_STATIC, L"名称：", kLabel, 274, 20, 41, 8),
        Control(10222, WC_EDIT, L"", kEdit, 317, 17, 68, 14),
        Control(IDC_STATIC, WC_STATIC, L"柱顶连接方式:", kLabel, 391, 20, 52, 8),
        Control(10069, WC_COMBOBOX, L"", kDropList, 445, 18, 48, 30),
        Control(IDC_STATIC, WC_STATIC, L"地线柱避雷针:", kLabel, 502, 20, 52, 8),
        Control(10068, WC_COMBOBOX, L"", kDropList, 556, 18, 45, 30),
        Control(10227, WC_BUTTON, L"+", kButton, 605, 17, 17, 14),
        Control(IDC_STATIC, WC_STATIC, L"覆土厚度：", kLabel, 274, 39, 41, 8),
        Control(10226, WC_EDIT, L"", kEdit, 317, 36, 68, 14),
        Control(10228, WC_BUTTON, L"主杆截面信息", kButton, 391, 36, 67, 14),
        Control(10229, WC_BUTTON, L"腹杆截面信息", kButton, 465, 36, 68, 14),
        Control(10076, WC_BUTTON, L"风荷载", kButton, 540, 36, 61, 14),
        Control(IDC_STATIC, WC_STATIC, L"底部宽度：", kLabel, 273, 65, 41, 8),
        Control(10224, WC_EDIT, L"", kEdit, 318, 62, 67, 14),
        Control(IDC_STATIC, WC_STATIC, L"底部高度：", kLabel, 394, 65, 41, 8),
        Control(10225, WC_EDIT, L"", kEdit, 438, 62, 70, 14),
        Control(10143, WC_BUTTON, L"等边", kCheck, 519, 64, 32, 10),
        Control(10221, L"MFCGridCtrl", L"", WS_BORDER | WS_TABSTOP, 268, 80, 304, 288),
        Control(10230, WC_BUTTON, L"前后反向", kCheck, 575, 85, 45, 10),
        Control(10231, WC_BUTTON, L"左右反向", kCheck, 575, 100, 45, 10),
        Control(10058, WC_BUTTON, L"添加", kButton, 574, 115, 48, 14),
        Disabled(Control(10356, WC_BUTTON, L"插入", kButton, 574, 135, 48, 14)),
        Disabled(Control(10061, WC_BUTTON, L"删除", kButton, 574, 154, 48, 14)),
        Control(10236, WC_BUTTON, L"导入", kButton, 264, 377, 50, 14),
        Control(10237, WC_BUTTON, L"导出", kButton, 318, 377, 50, 14),
        Control(10235, WC_BUTTON, L"重置", kButton, 470, 377, 50, 14),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 523, 377, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 576, 377, 50, 14),
    };
    return t;
}

win::DialogTemplate TriangleTrussColumnTemplate() {
    win::DialogTemplate t;
    t.id = 163;
    t.caption = L"三角形格构柱";
    t.pointSize = 9;
    t.faceName = L"MS Shell Dlg";
    t.cx = 544;
    t.cy = 369;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.controls = {
        Control(10240, WC_STATIC, L"", SS_BLACKFRAME, 7, 7, 217, 355),
        Control(IDC_STATIC, WC_BUTTON, L"参数(单位：mm)", kGroup, 226, 3, 310, 50),
        Control(IDC_STATIC, WC_BUTTON, L"", kGroup, 226, 3, 310, 343),
        Control(IDC_STATIC, WC_STATIC, L"名称：", kLabel, 235, 19, 35, 9),
        Control(10242, WC_EDIT, L"", kEdit, 272, 17, 57, 13),
        Control(IDC_STATIC, WC_STATIC, L"柱顶连接方式:", kLabel, 335, 19, 45, 10),
        Control(10358, WC_COMBOBOX, L"", kDropList, 383, 17, 41, 30),
        Control(IDC_STATIC, WC_STATIC, L"地线柱避雷针：", kLabel, 429, 19, 48, 9),
        Control(10068, WC_COMBOBOX, L"", kDropList, 477, 17, 37, 30),
        Control(10227, WC_BUTTON, L"+", kButton, 518, 17, 15, 13),
        Control(IDC_STATIC, WC_STATIC, L"覆土厚度：", kLabel, 235, 36, 35, 9),
        Control(10226, WC_EDIT, L"", kEdit, 272, 34, 57, 13),
        Control(10228, WC_BUTTON, L"主杆截面信息", kButton, 334, 34, 59, 13),
        Control(10229, WC_BUTTON, L"腹杆截面信息", kButton, 399, 34, 57, 13),
        Control(10076, WC_BUTTON, L"风荷载", kButton, 462, 34, 53, 13),
        Control(IDC_STATIC, WC_STATIC, L"底部宽度：", kLabel, 234, 58, 35, 9),
        Control(10243, WC_EDIT, L"", kEdit, 273, 56, 56, 13),
        Control(IDC_STATIC, WC_STATIC, L"底部高度：", kLabel, 335, 58, 35, 9),
        Control(10244, WC_EDIT, L"", kEdit, 373, 56, 61, 13),
        Control(10143, WC_BUTTON, L"等边", kCheck, 444, 58, 27, 9),
        Control(10241, L"MFCGridCtrl", L"", WS_BORDER | WS_TABSTOP, 230, 73, 261, 268),
        Control(10231, WC_BUTTON, L"左右反向", kCheck, 494, 77, 39, 9),
        Control(10058, WC_BUTTON, L"添加", kButton, 493, 92, 41, 13),
        Disabled(Control(10357, WC_BUTTON, L"插入", kButton, 493, 110, 41, 13)),
        Disabled(Control(10061, WC_BUTTON, L"删除", kButton, 493, 128, 41, 13)),
        Control(10351, WC_BUTTON, L"导入", kButton, 226, 350, 43, 13),
        Control(10352, WC_BUTTON, L"导出", kButton, 273, 350, 43, 13),
        Control(10235, WC_BUTTON, L"重置", kButton, 403, 350, 43, 13),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 449, 350, 43, 13),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 494, 350, 43, 13),
    };
    return t;
}

const bool registered = Register(RectangleTrussColumnTemplate()) && Register(TriangleTrussColumnTemplate());

} // namespace
