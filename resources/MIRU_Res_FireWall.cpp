// Dialog templates of the fire walls: the editor (128), its section-size dialog (130) and the pane (129).
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kAngleEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

win::DialogTemplate FireWallTemplate() {
    win::DialogTemplate t;
    t.id = 128;
    t.caption = L"防火墙";
    t.pointSize = 8;
    t.faceName = L"MS Shell Dlg";
    t.cx = 384;
    t.cy = 250;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.controls = {
        Control(10132, WC_STATIC, L"", SS_BLACKFRAME, 6, 6, 180, 216),
        Control(IDC_STATIC, WC_BUTTON, L"参数(单位:mm)", kGroup, 191, 2, 189, 220),
        Control(IDC_STATIC, WC_STATIC, L"名称：", kLabel, 197, 16, 28, 9),
        Control(10133, WC_EDIT, L"", kEdit, 270, 13, 102, 15),
        Control(IDC_STATIC, WC_STATIC, L"材料：", kLabel, 197, 35, 28, 9),
        Control(10144, WC_COMBOBOX, L"", kSortedDropList, 270, 32, 50, 80),
        Control(10140, WC_BUTTON, L"截面参数", kButton, 324, 32, 48, 14),
        Control(IDC_STATIC, WC_BUTTON, L"风荷载参数", kGroup, 195, 52, 181, 30),
        Control(IDC_STATIC, WC_STATIC, L"风振系数：", kLabel, 199, 65, 45, 9),
        Control(10134, WC_EDIT, L"", kEdit, 238, 62, 45, 14),
        Control(IDC_STATIC, WC_STATIC, L"体型系数：", kLabel, 288, 65, 45, 9),
        Control(10135, WC_EDIT, L"", kEdit, 327, 62, 45, 14),
        Control(IDC_STATIC, WC_STATIC, L"水平向布置长度：", kLabel, 197, 92, 70, 9),
        Control(10138, WC_EDIT, L"", kEdit, 270, 89, 102, 15),
        Control(IDC_STATIC, WC_STATIC, L"竖向布置长度：", kLabel, 197, 112, 70, 9),
        Control(10139, WC_EDIT, L"", kEdit, 270, 109, 102, 15),
        Control(IDC_STATIC, WC_STATIC, L"覆土厚度:", kLabel, 197, 132, 70, 9),
        Control(10141, WC_EDIT, L"", kEdit, 270, 129, 102, 15),
        Control(10143, WC_BUTTON, L"是否布置联系梁", kCheck, 197, 152, 80, 11),
        Control(IDC_STATIC, WC_STATIC, L"梁顶标高:", kLabel, 197, 172, 70, 9),
        Control(10142, WC_EDIT, L"", kEdit, 270, 169, 102, 15),
        Control(10151, WC_BUTTON, L"导入", kButton, 6, 229, 48, 15),
        Control(10152, WC_BUTTON, L"导出", kButton, 58, 229, 48, 15),
        Control(10145, WC_BUTTON, L"重置", kButton, 222, 230, 50, 14),
        Control(10136, WC_BUTTON, L"确定", kDefButton, 276, 230, 50, 14),
        Control(10137, WC_BUTTON, L"取消", kButton, 330, 230, 50, 14),
    };
    return t;
}

win::DialogTemplate FireWallSectionTemplate() {
    win::DialogTemplate t;
    t.id = 130;
    t.caption = L"防火墙截面";
    t.cx = 200;
    t.cy = 160;
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.controls = {
        Control(IDC_STATIC, WC_BUTTON, L"主杆(单位:mm)", kGroup, 7, 7, 186, 124),
        Control(IDC_STATIC, WC_STATIC, L"宽度", kLabel, 70, 20, 40, 9),
        Control(IDC_STATIC, WC_STATIC, L"高度", kLabel, 130, 20, 40, 9),
        Control(IDC_STATIC, WC_STATIC, L"边柱：", kLabel, 14, 35, 50, 9),
        Control(10157, WC_EDIT, L"", kEdit, 64, 32, 55, 14),
        Control(10158, WC_EDIT, L"", kEdit, 124, 32, 55, 14),
        Control(IDC_STATIC, WC_STATIC, L"中柱：", kLabel, 14, 54, 50, 9),
        Control(10159, WC_EDIT, L"", kEdit, 64, 51, 55, 14),
        Control(10160, WC_EDIT, L"", kEdit, 124, 51, 55, 14),
        Control(IDC_STATIC, WC_STATIC, L"顶梁：", kLabel, 14, 73, 50, 9),
        Control(10161, WC_EDIT, L"", kEdit, 64, 70, 55, 14),
        Control(10162, WC_EDIT, L"", kEdit, 124, 70, 55, 14),
        Control(IDC_STATIC, WC_STATIC, L"中梁：", kLabel, 14, 92, 50, 9),
        Control(10163, WC_EDIT, L"", kEdit, 64, 89, 55, 14),
        Control(10164, WC_EDIT, L"", kEdit, 124, 89, 55, 14),
        Control(IDC_STATIC, WC_STATIC, L"联系梁：", kLabel, 14, 111, 50, 9),
        Control(10165, WC_EDIT, L"", kEdit, 64, 108, 55, 14),
        Control(10166, WC_EDIT, L"", kEdit, 124, 108, 55, 14),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 44, 139, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 106, 139, 50, 14),
    };
    return t;
}

win::DialogTemplate FireWallPane() {
    win::DialogTemplate t;
    t.id = 129;
    t.faceName = L"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 217;
    t.cy = 475;
    t.style = kPaneStyle;
    t.controls = {
        Control(10339, WC_BUTTON, L"防火墙", kGroup, 4, 6, 204, 462),
        Control(IDC_STATIC, WC_BUTTON, L"布置角度", kGroup, 13, 19, 180, 40),
        Control(10145, WC_BUTTON, L"0°", kRadio, 19, 37, 23, 10),
        Control(10146, WC_BUTTON, L"90°", kRadio, 47, 37, 27, 10),
        Control(10147, WC_BUTTON, L"180°", kRadio, 79, 37, 31, 10),
        Control(10148, WC_BUTTON, L"270°", kRadio, 115, 37, 28, 10),
        Control(10149, WC_EDIT, L"", kAngleEdit, 148, 34, 32, 14),
        Control(IDC_STATIC, WC_STATIC, L"°", kLabel, 184, 35, 8, 8),
        Control(10150, WC_BUTTON, L"添加", kButton, 13, 66, 39, 14),
        Control(10151, WC_BUTTON, L"修改", kButton, 60, 66, 39, 14),
        Control(10152, WC_BUTTON, L"复制", kButton, 107, 66, 39, 14),
        Control(10153, WC_BUTTON, L"删除", kButton, 154, 66, 39, 14),
        Control(10154, WC_LISTVIEW, L"", kList, 8, 87, 193, 343),
        Control(10155, WC_BUTTON, L"关闭", kButton, 92, 454, 50, 14),
        Control(10156, WC_BUTTON, L"布置", kButton, 150, 454, 50, 14),
    };
    return t;
}

const bool registered =
    Register(FireWallTemplate()) && Register(FireWallSectionTemplate()) && Register(FireWallPane());

} // namespace
