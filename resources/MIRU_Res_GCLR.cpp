// Dialog templates of the ground-wire columns with lightning rods: the manager pane (117), the pipe
// ground-wire column editor (118) and its section dialog (120).
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kAngleEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

win::DialogTemplate GCLRPane() {
    win::DialogTemplate t;
    t.id = 117;
    t.faceName = L"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 218;
    t.cy = 476;
    t.style = kPaneStyle;
    t.controls = {
        Control(10340, WC_BUTTON, L"地线柱避雷针", kGroup, 4, 6, 206, 462),
        Control(IDC_STATIC, WC_BUTTON, L"布置类型", kGroup, 9, 19, 197, 50),
        Control(10123, WC_BUTTON, L"圆管", kRadio | WS_GROUP, 19, 32, 32, 10),
        Control(10124, WC_BUTTON, L"矩形", kRadio, 62, 32, 32, 10),
        Control(10132, WC_BUTTON, L"三角形", kRadio, 105, 32, 40, 10),
        Control(10246, WC_STATIC, L"角度                  °", kLabel, 19, 51, 90, 9),
        Control(10245, WC_EDIT, L"", kAngleEdit, 40, 48, 28, 14),
        Control(10126, WC_BUTTON, L"添加", kButton, 17, 76, 39, 14),
        Control(10128, WC_BUTTON, L"修改", kButton, 64, 76, 39, 14),
        Control(10127, WC_BUTTON, L"复制", kButton, 111, 76, 39, 14),
        Control(10125, WC_BUTTON, L"删除", kButton, 158, 76, 39, 14),
        Control(10131, WC_LISTVIEW, L"", kList, 9, 96, 197, 352),
        Control(10130, WC_BUTTON, L"关闭", kButton, 86, 454, 50, 14),
        Control(10129, WC_BUTTON, L"布置", kButton, 146, 454, 50, 14),
    };
    return t;
}

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kGrid = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;

// The program panel (group 10303 and what it holds) lies right of the parameters; the editor opens with
// it hidden.
win::DialogTemplate PipeEditor() {
    win::DialogTemplate t;
    t.id = 118;
    t.caption = L"圆管地线柱避雷针";
    t.faceName = L"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 480;
    t.cy = 328;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.controls = {
        Control(10107, WC_STATIC, L"", SS_BLACKFRAME, 6, 6, 183, 292),
        Control(10304, WC_BUTTON, L"参数(单位:mm)", kGroup, 194, 2, 215, 298),
        Control(IDC_STATIC, WC_STATIC, L"名称：", kLabel, 204, 16, 28, 9),
        Control(10109, WC_EDIT, L"", kEdit, 236, 13, 96, 14),
        Control(10113, WC_BUTTON, L"截面参数", kButton, 340, 13, 60, 14),
        Control(IDC_STATIC, WC_BUTTON, L"地线柱", kGroup, 199, 34, 205, 118),
        Control(10087, WC_BUTTON, L"地线柱", kCheck, 206, 47, 44, 10),
        Control(IDC_STATIC, WC_STATIC, L"地线柱高：", kLabel, 262, 48, 42, 9),
        Control(10029, WC_EDIT, L"", kEdit, 308, 45, 60, 14),
        Control(10237, L"MFCGridCtrl", L"", kGrid, 206, 64, 192, 68),
        Control(10305, WC_BUTTON, L"方案指定◀", kButton, 338, 135, 60, 13),
        Control(IDC_STATIC, WC_BUTTON, L"避雷针", kGroup, 199, 156, 205, 92),
        Control(10265, WC_BUTTON, L"独立式避雷针", kCheck, 206, 170, 70, 10),
        Control(IDC_STATIC, WC_STATIC, L"避雷针段数：", kLabel, 206, 190, 52, 9),
        Control(10111, WC_COMBOBOX, L"", kDropList, 260, 187, 48, 120),
        Control(10112, WC_LISTVIEW, L"", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 316, 166, 82, 76),
        Control(IDC_STATIC, WC_BUTTON, L"风荷载参数", kGroup, 199, 252, 205, 42),
        Control(IDC_STATIC, WC_STATIC, L"风振系数：", kLabel, 206, 270, 42, 9),
        Control(10115, WC_EDIT, L"", kEdit, 248, 267, 47, 14),
        Control(IDC_STATIC, WC_STATIC, L"体型系数：", kLabel, 305, 270, 42, 9),
        Control(10116, WC_EDIT, L"", kEdit, 349, 267, 47, 14),
        Control(10303, WC_BUTTON, L"", kGroup, 412, 2, 64, 298),
        Control(IDC_STATIC, WC_STATIC, L"挂线方案：", kLabel, 416, 14, 48, 9),
        Control(10299, WC_LISTBOX, L"", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 416, 26, 56, 206),
        Control(10300, WC_BUTTON, L"添加挂线", kButton, 416, 238, 56, 14),
        Control(10301, WC_BUTTON, L"修改挂线", kButton, 416, 256, 56, 14),
        Control(10302, WC_BUTTON, L"删除挂线", kButton, 416, 274, 56, 14),
        Control(10349, WC_BUTTON, L"导入", kButton, 6, 306, 48, 15),
        Control(10350, WC_BUTTON, L"导出", kButton, 58, 306, 48, 15),
        Control(10114, WC_BUTTON, L"重置", kButton, 251, 307, 50, 14),
        Control(10117, WC_BUTTON, L"确定", kDefButton, 305, 307, 50, 14),
        Control(10118, WC_BUTTON, L"取消", kButton, 359, 307, 50, 14),
    };
    return t;
}

win::DialogTemplate PipeSections() {
    win::DialogTemplate t;
    t.id = 120;
    t.caption = L"地线柱避雷针截面";
    t.faceName = L"MS Shell Dlg";
    t.pointSize = 9;
    t.cx = 200;
    t.cy = 200;
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.controls = {
        Control(IDC_STATIC, WC_STATIC, L"地线柱：", kLabel, 10, 12, 36, 9),
        Control(10120, WC_COMBOBOX, L"", kDropList, 48, 10, 92, 120),
        Control(10121, WC_BUTTON, L"截面定义", kButton, 146, 9, 46, 14),
        Control(IDC_STATIC, WC_BUTTON, L"避雷针", kGroup, 7, 30, 186, 142),
        Control(10124, L"MFCGridCtrl", L"", kGrid, 14, 42, 172, 110),
        Control(10123, WC_BUTTON, L"列修改", kCheck, 14, 157, 50, 10),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 44, 178, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 106, 178, 50, 14),
    };
    return t;
}

const bool registered = Register(GCLRPane()) && Register(PipeEditor()) && Register(PipeSections());

} // namespace
