// Dialog templates 119 (the rectangular-lattice ground-wire column) and 171 (the pipe sections of a
// lattice ground-wire column's steel-pipe top). The pictures of the lattice segment grid are the shared
// lattice ones (MIRU_Res_LatticePictures.cpp).
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kGrid = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;

win::DialogTemplate GCLRTruss4Template() {
    win::DialogTemplate t;
    t.id = 119;
    t.caption = L"矩形格构地线柱避雷针";
    t.pointSize = 9;
    t.faceName = L"MS Shell Dlg";
    t.cx = 556;
    t.cy = 330;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.controls = {
        Control(10108, WC_STATIC, L"", SS_BLACKFRAME, 7, 7, 200, 316),
        Control(10321, WC_BUTTON, L"参数(单位：mm)", kGroup, 212, 3, 250, 320),
        Control(10286, WC_BUTTON, L"地线柱", kRadio | WS_GROUP, 220, 16, 40, 10),
        Control(10285, WC_BUTTON, L"避雷针", kRadio, 266, 16, 40, 10),
        Control(10266, WC_BUTTON, L"独立式", kCheck | WS_GROUP, 318, 16, 40, 10),
        Control(IDC_STATIC, WC_STATIC, L"名称：", kLabel, 220, 33, 28, 9),
        Control(10269, WC_EDIT, L"", kEdit, 262, 30, 110, 13),
        Control(IDC_STATIC, WC_STATIC, L"底部宽度：", kLabel, 220, 50, 40, 9),
        Control(10273, WC_EDIT, L"", kEdit, 262, 47, 50, 13),
        Control(IDC_STATIC, WC_STATIC, L"底部高度：", kLabel, 318, 50, 40, 9),
        Control(10274, WC_EDIT, L"", kEdit, 360, 47, 50, 13),
        Control(10275, WC_BUTTON, L"等边", kCheck, 416, 48, 36, 10),
        Control(10272, WC_BUTTON, L"主杆截面信息", kButton, 220, 65, 72, 14),
        Control(10270, WC_BUTTON, L"腹杆截面信息", kButton, 298, 65, 72, 14),
        Control(10271, WC_BUTTON, L"风荷载", kButton, 376, 65, 76, 14),
        Control(10282, L"MFCGridCtrl", L"", kGrid, 220, 84, 234, 120),
        Control(10276, WC_BUTTON, L"前后反向", kCheck, 220, 209, 48, 10),
        Control(10277, WC_BUTTON, L"左右反向", kCheck, 272, 209, 48, 10),
        Control(10278, WC_BUTTON, L"添加", kButton, 326, 207, 40, 14),
        Control(10279, WC_BUTTON, L"插入", kButton, 370, 207, 40, 14),
        Control(10280, WC_BUTTON, L"删除", kButton, 414, 207, 40, 14),
        Control(10306, WC_BUTTON, L"钢管", kRadio | WS_GROUP, 220, 228, 34, 10),
        Control(10220, WC_BUTTON, L"避雷针尖", kRadio, 258, 228, 48, 10),
        Control(IDC_STATIC, WC_STATIC, L"段数：", kLabel, 310, 229, 26, 9),
        Control(10308, WC_COMBOBOX, L"", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 338, 226,
                40, 80),
        Control(10309, WC_BUTTON, L"钢管截面", kButton, 386, 225, 68, 14),
        Control(10307, WC_LISTVIEW, L"", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 220, 244, 160, 74),
        Control(10322, L"MFCGridCtrl", L"", kGrid, 220, 244, 160, 74),
        Control(10315, WC_BUTTON, L"方案指定◀", kButton, 386, 244, 68, 14),
        Control(10281, WC_BUTTON, L"重置", kButton, 386, 262, 68, 14),
        Control(10283, WC_BUTTON, L"导入", kButton, 386, 280, 32, 14),
        Control(10284, WC_BUTTON, L"导出", kButton, 422, 280, 32, 14),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 386, 302, 32, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 422, 302, 32, 14),
        Control(10320, WC_BUTTON, L"", kGroup, 468, 3, 82, 320),
        Control(IDC_STATIC, WC_STATIC, L"挂线方案：", kLabel, 474, 16, 50, 9),
        Control(10316, WC_LISTBOX, L"", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 474, 28, 70, 220),
        Control(10317, WC_BUTTON, L"添加挂线", kButton, 474, 254, 70, 14),
        Control(10318, WC_BUTTON, L"修改挂线", kButton, 474, 272, 70, 14),
        Control(10319, WC_BUTTON, L"删除挂线", kButton, 474, 290, 70, 14),
    };
    return t;
}

win::DialogTemplate PipeSectionTemplate() {
    win::DialogTemplate t;
    t.id = 171;
    t.caption = L"圆管截面";
    t.pointSize = 9;
    t.faceName = L"MS Shell Dlg";
    t.cx = 166;
    t.cy = 144;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.controls = {
        Control(10310, L"MFCGridCtrl", L"", kGrid, 7, 6, 105, 108),
        Control(10312, WC_BUTTON, L"截面定义", kButton, 117, 6, 42, 14),
        Control(10311, WC_BUTTON, L"列修改", kCheck, 119, 29, 37, 10),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 28, 121, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 86, 121, 50, 14),
    };
    return t;
}

const bool registered = Register(GCLRTruss4Template()) && Register(PipeSectionTemplate());

} // namespace
