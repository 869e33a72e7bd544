// Dialog template 114: the circular-pipe column.
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

// Builds the pipe-column dialog and passes it to Register during static initialisation. The
// preview takes the left side from x 6 to 189, the parameter box the right from x 194 to 409, and
// the buttons a row below both.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Sorting is by text, not by value: with CBS_SORT an added "10" comes before "2". This matters for
// the segment count box 10093, which uses this style.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

win::DialogTemplate PipeColumnTemplate() {
    win::DialogTemplate t;
    t.id = 114;
    t.caption = L"圆管柱";
    t.pointSize = 8;
    t.faceName = L"MS Shell Dlg";
    t.cx = 413;
    t.cy = 307;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // The check box 10096 lies on the top edge of an untitled group box and so serves as its
    // title; the two must be moved together. The list 10092 has no LVS_SINGLESEL, so several rows
    // can be selected at once. Confirm and cancel use 10104 and 10105, while Esc and the close box
    // send IDCANCEL, so these need handling apart from 10105.
    t.controls = {
        Control(10090, WC_STATIC, L"", SS_BLACKFRAME, 6, 6, 183, 270),
        Control(IDC_STATIC, WC_BUTTON, L"参数(单位:mm)", kGroup, 194, 2, 215, 275),
        Control(IDC_STATIC, WC_STATIC, L"名称：", kLabel, 204, 16, 28, 9),
        Control(10091, WC_EDIT, L"", kEdit, 308, 13, 87, 15),
        Control(10092, WC_LISTVIEW, L"", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 199, 35, 84, 117),
        Control(IDC_STATIC, WC_STATIC, L"段数：", kLabel, 292, 41, 32, 9),
        Control(10093, WC_COMBOBOX, L"", kDropList, 348, 38, 47, 30),
        Control(IDC_STATIC, WC_STATIC, L"覆土深度：", kLabel, 292, 66, 41, 9),
        Control(10094, WC_EDIT, L"", kEdit, 348, 63, 47, 15),
        Control(IDC_STATIC, WC_BUTTON, L"", kGroup, 288, 85, 115, 68),
        Control(10096, WC_BUTTON, L"端撑", kCheck, 291, 84, 29, 11),
        Control(IDC_STATIC, WC_STATIC, L"顶部宽度：", kLabel, 292, 104, 45, 9),
        Control(10097, WC_EDIT, L"", kEdit, 348, 100, 47, 15),
        Control(IDC_STATIC, WC_STATIC, L"底部宽度：", kLabel, 292, 129, 45, 9),
        Control(10098, WC_EDIT, L"", kEdit, 348, 126, 47, 15),
        Control(10095, WC_BUTTON, L"截面参数", kButton, 212, 160, 61, 15),
        Control(IDC_STATIC, WC_BUTTON, L"附属构件", kGroup, 200, 183, 203, 39),
        Control(10099, WC_BUTTON, L"是否布置", kCheck, 216, 200, 50, 11),
        Control(10129, WC_COMBOBOX, L"", kDropList, 295, 198, 76, 30),
        Control(10130, WC_BUTTON, L"+", kButton, 375, 198, 20, 13),
        Control(IDC_STATIC, WC_BUTTON, L"风荷载参数", kGroup, 200, 227, 203, 40),
        Control(IDC_STATIC, WC_STATIC, L"风振系数：", kLabel, 206, 244, 45, 9),
        Control(10101, WC_EDIT, L"", kEdit, 246, 241, 47, 15),
        Control(IDC_STATIC, WC_STATIC, L"体型系数：", kLabel, 309, 243, 45, 9),
        Control(10102, WC_EDIT, L"", kEdit, 349, 241, 47, 15),
        Control(10347, WC_BUTTON, L"导入", kButton, 6, 284, 48, 15),
        Control(10348, WC_BUTTON, L"导出", kButton, 58, 284, 48, 15),
        Control(10103, WC_BUTTON, L"重置", kButton, 251, 285, 50, 14),
        Control(10104, WC_BUTTON, L"确定", kDefButton, 305, 285, 50, 14),
        Control(10105, WC_BUTTON, L"取消", kButton, 359, 285, 50, 14),
    };
    return t;
}

// Runs the registration as a side effect of its initialisation; the stored result is not read
// here.
const bool registered = Register(PipeColumnTemplate());

} // namespace
