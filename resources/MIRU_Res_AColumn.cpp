// Dialog templates of the A-frame columns: the editor (105), its section dialog (109) and the pane (102).
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kAngleEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

win::DialogTemplate AColumnTemplate() {
    win::DialogTemplate t;
    t.id = 105;
    t.caption = L"人字柱";
    t.pointSize = 8;
    t.faceName = L"MS Shell Dlg";
    t.cx = 384;
    t.cy = 293;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.controls = {
        Control(10050, WC_STATIC, L"", SS_BLACKFRAME, 6, 6, 170, 258),
        Control(IDC_STATIC, WC_BUTTON, L"参数(单位:mm)", kGroup, 181, 2, 199, 265),
        Control(IDC_STATIC, WC_STATIC, L"名称：", kLabel, 187, 16, 28, 9),
        Control(10028, WC_EDIT, L"", kEdit, 280, 13, 92, 15),
        Control(1018, WC_LISTVIEW, L"", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 186, 34, 84,
                102),
        Control(IDC_STATIC, WC_STATIC, L"段数：", kLabel, 276, 37, 32, 9),
        Control(10110, WC_COMBOBOX, L"", kDropList, 325, 34, 47, 30),
        Control(IDC_STATIC, WC_STATIC, L"顶部宽度：", kLabel, 276, 56, 45, 9),
        Control(10029, WC_EDIT, L"", kEdit, 325, 53, 47, 15),
        Control(IDC_STATIC, WC_STATIC, L"根开尺寸：", kLabel, 276, 75, 45, 9),
        Control(10030, WC_EDIT, L"", kEdit, 325, 72, 47, 15),
        Control(IDC_STATIC, WC_STATIC, L"覆土深度：", kLabel, 276, 94, 45, 9),
        Control(10031, WC_EDIT, L"", kEdit, 325, 91, 47, 15),
        Control(IDC_STATIC, WC_BUTTON, L"", kGroup, 186, 140, 188, 36),
        Control(10034, WC_BUTTON, L"端撑", kCheck, 190, 139, 29, 11),
        Control(IDC_STATIC, WC_STATIC, L"顶部宽度：", kLabel, 192, 157, 45, 9),
        Control(10032, WC_EDIT, L"", kEdit, 232, 154, 47, 15),
        Control(IDC_STATIC, WC_STATIC, L"底部宽度：", kLabel, 284, 157, 45, 9),
        Control(10033, WC_EDIT, L"", kEdit, 325, 154, 47, 15),
        Control(10036, WC_BUTTON, L"截面参数", kButton, 192, 180, 61, 15),
        Control(IDC_STATIC, WC_BUTTON, L"附属构件", kGroup, 186, 198, 188, 40),
        Control(10035, WC_BUTTON, L"布置地线柱避雷针", kCheck, 190, 208, 80, 11),
        Control(10126, WC_COMBOBOX, L"", kDropList, 275, 206, 76, 30),
        Control(10125, WC_BUTTON, L"+", kButton, 354, 206, 18, 13),
        Control(IDC_STATIC, WC_STATIC, L"防火墙：", kLabel, 192, 224, 40, 9),
        Control(10127, WC_COMBOBOX, L"", kDropList, 275, 222, 76, 30),
        Control(10128, WC_BUTTON, L"+", kButton, 354, 222, 18, 13),
        Control(IDC_STATIC, WC_BUTTON, L"风荷载参数:", kGroup, 186, 240, 188, 25),
        Control(IDC_STATIC, WC_STATIC, L"风振系数：", kLabel, 190, 251, 45, 9),
        Control(10038, WC_EDIT, L"", kEdit, 232, 248, 47, 14),
        Control(IDC_STATIC, WC_STATIC, L"体型系数：", kLabel, 284, 251, 45, 9),
        Control(10039, WC_EDIT, L"", kEdit, 325, 248, 47, 14),
        Control(10345, WC_BUTTON, L"导入", kButton, 6, 272, 48, 15),
        Control(10346, WC_BUTTON, L"导出", kButton, 58, 272, 48, 15),
        Control(1029, WC_BUTTON, L"重置", kButton, 222, 273, 50, 14),
        Control(1027, WC_BUTTON, L"确定", kDefButton, 276, 273, 50, 14),
        Control(1028, WC_BUTTON, L"取消", kButton, 330, 273, 50, 14),
    };
    return t;
}

win::DialogTemplate AColumnSectionAssignTemplate() {
    win::DialogTemplate t;
    t.id = 109;
    t.caption = L"人字柱截面";
    t.cx = 260;
    t.cy = 236;
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.controls = {
        Control(IDC_STATIC, WC_BUTTON, L"主杆", kGroup, 7, 7, 246, 52),
        Control(IDC_STATIC, WC_STATIC, L"人字柱：", kLabel, 16, 22, 36, 8),
        Control(10063, WC_COMBOBOX, L"", kDropList, 56, 20, 120, 120),
        Control(IDC_STATIC, WC_STATIC, L"端撑：", kLabel, 16, 40, 36, 8),
        Control(10064, WC_COMBOBOX, L"", kDropList, 56, 38, 120, 120),
        Control(1001, WC_BUTTON, L"截面定义", kButton, 190, 28, 50, 14),
        Control(IDC_STATIC, WC_BUTTON, L"横隔", kGroup, 7, 64, 246, 146),
        Control(10106, L"MFCGridCtrl", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 14, 76, 232, 112),
        Control(10066, WC_BUTTON, L"列修改", kCheck, 14, 194, 50, 10),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 70, 216, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 140, 216, 50, 14),
    };
    return t;
}

win::DialogTemplate AColumnPane() {
    win::DialogTemplate t;
    t.id = 102;
    t.faceName = L"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 218;
    t.cy = 476;
    t.style = kPaneStyle;
    t.controls = {
        Control(10332, WC_BUTTON, L"人字柱", kGroup, 4, 6, 206, 462),
        Control(IDC_STATIC, WC_BUTTON, L"布置角度", kGroup, 9, 19, 193, 35),
        Control(1002, WC_BUTTON, L"0°", kRadio, 19, 37, 23, 10),
        Control(1003, WC_BUTTON, L"90°", kRadio, 47, 37, 27, 10),
        Control(1005, WC_BUTTON, L"180°", kRadio, 79, 37, 31, 10),
        Control(1004, WC_BUTTON, L"270°", kRadio, 115, 37, 28, 10),
        Control(10048, WC_EDIT, L"", kAngleEdit, 152, 34, 32, 14),
        Control(IDC_STATIC, WC_STATIC, L"°", kLabel, 188, 35, 8, 8),
        Control(1019, WC_BUTTON, L"添加", kButton, 16, 58, 39, 14),
        Control(1021, WC_BUTTON, L"修改", kButton, 63, 58, 39, 14),
        Control(1020, WC_BUTTON, L"复制", kButton, 110, 58, 39, 14),
        Control(1014, WC_BUTTON, L"删除", kButton, 157, 58, 39, 14),
        Control(1018, WC_LISTVIEW, L"", kList, 8, 77, 196, 370),
        Control(10055, WC_BUTTON, L"关闭", kButton, 100, 455, 50, 14),
        Control(10049, WC_BUTTON, L"布置", kButton, 152, 455, 50, 14),
    };
    return t;
}

const bool registered =
    Register(AColumnTemplate()) && Register(AColumnSectionAssignTemplate()) && Register(AColumnPane());

} // namespace
