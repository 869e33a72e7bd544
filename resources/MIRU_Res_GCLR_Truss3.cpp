// Dialog template 164: the triangular lattice ground-wire column with lightning rod (the pictures of its
// segment grid are the truss beam's and the shared lattice ones, MIRU_Res_LatticePictures.cpp). The preview lies on the left, the parameters and the segment grid in the middle; the
// hang-line program panel lies to the right and is hidden while the dialog is narrow.
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP;

win::DialogTemplate Truss3Template() {
    win::DialogTemplate t;
    t.id = 164;
    t.caption = L"三角形格构地线柱避雷针";
    t.pointSize = 8;
    t.faceName = L"MS Shell Dlg";
    t.cx = 635;
    t.cy = 347;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.controls = {
        Control(10306, WC_STATIC, L"", SS_BLACKFRAME, 5, 7, 183, 332),
        Control(10330, WC_BUTTON, L"参数(单位：mm)", kGroup, 193, 4, 368, 316),
        Control(10305, WC_BUTTON, L"地线柱", kFirstRadio, 205, 18, 40, 10),
        Control(10304, WC_BUTTON, L"避雷针", kRadio, 259, 18, 40, 10),
        Control(10287, WC_BUTTON, L"独立式", kCheck, 310, 17, 40, 10),
        Control(IDC_STATIC, WC_STATIC, L"名称：", kLabel, 205, 35, 29, 8),
        Control(10288, WC_EDIT, L"", kEdit, 252, 33, 67, 14),
        Control(IDC_STATIC, WC_STATIC, L"底部宽度：", kLabel, 204, 55, 41, 8),
        Control(10292, WC_EDIT, L"", kEdit, 252, 52, 67, 14),
        Control(IDC_STATIC, WC_STATIC, L"底部高度：", kLabel, 205, 74, 41, 8),
        Control(10293, WC_EDIT, L"", kEdit, 252, 71, 67, 14),
        Control(10294, WC_BUTTON, L"等边", kCheck, 327, 54, 32, 10),
        Control(10291, WC_BUTTON, L"主杆截面信息", kButton, 200, 90, 72, 14),
        Control(10289, WC_BUTTON, L"腹杆截面信息", kButton, 289, 90, 71, 14),
        Control(10290, WC_BUTTON, L"风荷载", kButton, 200, 107, 71, 14),
        Control(IDC_STATIC, WC_BUTTON, L"", kGroup, 368, 4, 193, 122),
        Control(10309, WC_LISTVIEW, L"", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 374, 14, 84, 103),
        Control(10307, WC_BUTTON, L"钢管", kFirstRadio, 474, 16, 26, 10),
        Control(10313, WC_BUTTON, L"避雷针尖", kRadio, 509, 16, 48, 10),
        Control(IDC_STATIC, WC_STATIC, L"段数：", kLabel, 473, 36, 29, 9),
        Control(10314, WC_COMBOBOX, L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 507, 33, 47, 30),
        Control(10310, WC_BUTTON, L"钢管截面", kButton, 474, 53, 82, 14),
        Control(10331, L"MFCGridCtrl", L"", WS_BORDER | WS_TABSTOP, 373, 13, 182, 108),
        Control(IDC_STATIC, WC_BUTTON, L"", kGroup, 193, 122, 367, 199),
        Control(10301, L"MFCGridCtrl", L"", WS_BORDER | WS_TABSTOP, 199, 131, 304, 184),
        Control(10296, WC_BUTTON, L"左右反向", kCheck, 509, 131, 45, 10),
        Control(10297, WC_BUTTON, L"添加", kButton, 508, 145, 48, 14),
        Control(10298, WC_BUTTON, L"插入", kButton, 508, 165, 48, 14),
        Control(10299, WC_BUTTON, L"删除", kButton, 508, 184, 48, 14),
        Control(10324, WC_BUTTON, L"方案指定◀", kButton, 508, 204, 48, 14),
        Control(10325, WC_BUTTON, L"", kGroup, 560, 4, 71, 316),
        Control(IDC_STATIC, WC_STATIC, L"挂线方案：", kLabel, 570, 14, 41, 9),
        Control(10326, WC_LISTBOX, L"", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 568,
                28, 56, 95),
        Control(10327, WC_BUTTON, L"添加挂线", kButton, 568, 128, 56, 15),
        Control(10328, WC_BUTTON, L"修改挂线", kButton, 568, 148, 56, 15),
        Control(10329, WC_BUTTON, L"删除挂线", kButton, 568, 167, 56, 15),
        Control(10353, WC_BUTTON, L"导入", kButton, 193, 325, 51, 14),
        Control(10354, WC_BUTTON, L"导出", kButton, 248, 325, 50, 14),
        Control(10300, WC_BUTTON, L"重置", kButton, 401, 325, 50, 14),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 455, 325, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 510, 325, 50, 14),
    };
    return t;
}

const bool registered = Register(Truss3Template());

} // namespace
