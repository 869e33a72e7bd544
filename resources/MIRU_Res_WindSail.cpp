// Dialog templates of the wind-sail columns: the editor (174), the pane (175) and the section dialog (177).
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kAngleEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
constexpr DWORD kGrid = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
constexpr const wchar_t* kGridClass = L"MFCGridCtrl";

win::DialogTemplate WindSailColumnTemplate() {
    win::DialogTemplate t;
    t.id = 174;
    t.caption = L"风帆柱";
    t.pointSize = 8;
    t.faceName = L"MS Shell Dlg";
    t.cx = 581;
    t.cy = 301;
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.controls = {
        Control(10374, WC_STATIC, L"", SS_BLACKFRAME, 35, 17, 186, 238),
        Control(IDC_STATIC, WC_BUTTON, L"参数（单位：mm）", kGroup, 235, 18, 328, 258),
        Control(IDC_STATIC, WC_STATIC, L"名称：", kLabel, 269, 30, 25, 8),
        Control(10245, WC_EDIT, L"", kEdit, 299, 27, 40, 14),
        Control(IDC_STATIC, WC_STATIC, L"底部宽度：", kLabel, 267, 51, 41, 8),
        Control(10246, WC_EDIT, L"", kEdit, 305, 49, 40, 14),
        Control(IDC_STATIC, WC_STATIC, L"覆土深度：", kLabel, 267, 65, 41, 8),
        Control(10247, WC_EDIT, L"", kEdit, 305, 65, 40, 14),
        Control(10143, WC_BUTTON, L"主端撑", kCheck, 369, 29, 40, 10),
        Control(IDC_STATIC, WC_STATIC, L"主撑宽度：", kLabel, 415, 28, 41, 8),
        Control(10372, WC_EDIT, L"", kEdit, 461, 26, 40, 14),
        Control(10144, WC_BUTTON, L"副端撑", kCheck, 367, 52, 40, 10),
        Control(IDC_STATIC, WC_STATIC, L"副撑宽度：", kLabel, 415, 51, 41, 8),
        Control(10373, WC_EDIT, L"", kEdit, 467, 48, 40, 14),
        Control(1008, WC_BUTTON, L"截面参数", kButton, 417, 68, 50, 14),
        Control(IDC_STATIC, WC_STATIC, L"附属构件：", kLabel, 267, 85, 41, 8),
        Control(10068, WC_COMBOBOX, L"", kSortedDropList, 306, 84, 48, 30),
        Control(1009, WC_BUTTON, L"+", kButton, 363, 85, 19, 14),
        Control(10379, kGridClass, L"Custom1", kGrid, 240, 106, 170, 116),
        Control(10376, WC_BUTTON, L"添加上段", kButton, 417, 113, 50, 14),
        Control(10377, WC_BUTTON, L"删除", kButton, 418, 135, 50, 14),
        Control(10378, WC_BUTTON, L"添加下段", kButton, 418, 156, 50, 14),
        Control(1007, WC_BUTTON, L"删除", kButton, 420, 175, 50, 14),
        Control(IDC_STATIC, WC_BUTTON, L"风荷载参数", kGroup, 295, 225, 248, 39),
        Control(IDC_STATIC, WC_STATIC, L"风振系数：", kLabel, 325, 241, 41, 8),
        Control(10249, WC_EDIT, L"", kEdit, 363, 241, 40, 14),
        Control(IDC_STATIC, WC_STATIC, L"体型系数：", kLabel, 421, 242, 41, 8),
        Control(10248, WC_EDIT, L"", kEdit, 459, 242, 40, 14),
        Control(1011, WC_BUTTON, L"导入", kButton, 57, 266, 50, 14),
        Control(10346, WC_BUTTON, L"导出", kButton, 130, 266, 50, 14),
        Control(1004, WC_BUTTON, L"重置", kButton, 359, 280, 50, 14),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 453, 280, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 524, 280, 50, 14),
    };
    return t;
}

win::DialogTemplate WindSailColumnPane() {
    win::DialogTemplate t;
    t.id = 175;
    t.faceName = L"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 218;
    t.cy = 476;
    t.style = kPaneStyle;
    t.controls = {
        Control(10359, WC_BUTTON, L"风帆柱", kGroup, 4, 6, 206, 462),
        Control(IDC_STATIC, WC_BUTTON, L"布置角度", kGroup, 9, 19, 193, 35),
        Control(10360, WC_BUTTON, L"0°", kRadio, 19, 37, 23, 10),
        Control(10361, WC_BUTTON, L"90°", kRadio, 47, 37, 27, 10),
        Control(10362, WC_BUTTON, L"180°", kRadio, 79, 37, 31, 10),
        Control(10363, WC_BUTTON, L"270°", kRadio, 115, 37, 28, 10),
        Control(10364, WC_EDIT, L"", kAngleEdit, 152, 34, 32, 14),
        Control(IDC_STATIC, WC_STATIC, L"°", kLabel, 188, 35, 8, 8),
        Control(10365, WC_BUTTON, L"添加", kButton, 16, 58, 39, 14),
        Control(10366, WC_BUTTON, L"修改", kButton, 63, 58, 39, 14),
        Control(10367, WC_BUTTON, L"复制", kButton, 110, 58, 39, 14),
        Control(10368, WC_BUTTON, L"删除", kButton, 157, 58, 39, 14),
        Control(10369, WC_LISTVIEW, L"", kList, 8, 77, 196, 370),
        Control(10370, WC_BUTTON, L"关闭", kButton, 100, 455, 50, 14),
        Control(10371, WC_BUTTON, L"布置", kButton, 152, 455, 50, 14),
    };
    return t;
}

win::DialogTemplate WindSailColumnSectionAssignTemplate() {
    win::DialogTemplate t;
    t.id = 177;
    t.caption = L"风帆柱截面";
    t.pointSize = 8;
    t.faceName = L"MS Shell Dlg";
    t.cx = 409;
    t.cy = 241;
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.controls = {
        Control(IDC_STATIC, WC_BUTTON, L"主杆", kGroup, 7, 7, 395, 52),
        Control(IDC_STATIC, WC_STATIC, L"风帆柱：", kLabel, 16, 22, 36, 8),
        Control(10068, WC_COMBOBOX, L"", kSortedDropList, 54, 20, 80, 120),
        Control(IDC_STATIC, WC_STATIC, L"主端撑：", kLabel, 144, 22, 36, 8),
        Control(10069, WC_COMBOBOX, L"", kSortedDropList, 182, 20, 80, 120),
        Control(IDC_STATIC, WC_STATIC, L"副端撑：", kLabel, 272, 22, 36, 8),
        Control(10070, WC_COMBOBOX, L"", kSortedDropList, 310, 20, 80, 120),
        Control(1001, WC_BUTTON, L"截面定义", kButton, 340, 39, 50, 14),
        Control(IDC_STATIC, WC_BUTTON, L"横隔及斜杆", kGroup, 7, 64, 395, 150),
        Control(10381, kGridClass, L"", kGrid, 14, 76, 381, 116),
        Control(10143, WC_BUTTON, L"列修改", kCheck, 14, 198, 50, 10),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 282, 220, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 345, 220, 50, 14),
    };
    return t;
}

const bool registered = Register(WindSailColumnTemplate()) && Register(WindSailColumnPane()) &&
                        Register(WindSailColumnSectionAssignTemplate());

} // namespace
