// Dialog templates of the loads: 166 the conductor-load definition dialog, 165 the hang-line program
// assignment pane, 168 the conductor-load view pane and 170 the load-combination dialog.
#include <vector>

#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

// Builds four dialog templates in memory and passes them to Register while the module's static
// objects are initialised, so no explicit start-up call is made here. Each function fills a local
// win::DialogTemplate with its id, font, size and style, then with its control list, and returns
// it by value. Windows takes the order of a dialog's controls as tab order and as the extent of
// radio groups, so a new control belongs at its logical place in the list and not just at the end.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// An auto radio button clears the others of its group when it is chosen. A group runs from a
// control with WS_GROUP to the next one that has it, so this constant leaves WS_GROUP out and the
// first button of a set adds it.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
// ES_AUTOHSCROLL lets a value be longer than the cell is wide; without it typing stops at the
// cell's edge.
constexpr DWORD kCell = ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The conductor-load definition dialog. The table drawing behind the value cells is given as labels: the
// column heads above the cells and the condition of every row to their left.
win::DialogTemplate ConductorLoadDefTemplate() {
    win::DialogTemplate t;
    t.id = 166;
    t.caption = L"导线荷载定义";
    t.pointSize = 8;
    t.faceName = L"MS Shell Dlg";
    t.cx = 487;
    t.cy = 298;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // Only the controls that stand before the value cells are listed here; the cells and the
    // closing controls are appended below in that order. Group boxes and labels that no code has
    // to find use IDC_STATIC, while a control that must be reached at run time needs an id that is
    // unique within this dialog. The 导线 radio opens the group that 地线 continues.
    t.controls = {
        Control(IDC_STATIC, WC_BUTTON, L"", kGroup, 7, 7, 476, 285),
        Control(IDC_STATIC, WC_STATIC, L"已定义荷载：", kLabel, 16, 21, 49, 8),
        Control(10257, WC_LISTVIEW, L"", LVS_REPORT | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP, 14, 38, 98, 248),
        Control(IDC_STATIC, WC_BUTTON, L"", kGroup, 117, 7, 366, 285),
        Control(IDC_STATIC, WC_STATIC, L"名称：", kLabel, 129, 21, 25, 8),
        Control(10245, WC_EDIT, L"", ES_READONLY | kEdit, 195, 18, 133, 14),
        Control(10256, WC_BUTTON, L"导线", kRadio | WS_GROUP, 355, 21, 32, 10),
        Control(10220, WC_BUTTON, L"地线", kRadio, 404, 21, 32, 10),
        Control(10259, WC_BUTTON, L"增加", kButton, 426, 44, 50, 14),
        Control(10260, WC_BUTTON, L"复制", kButton, 427, 67, 50, 14),
        Control(10261, WC_BUTTON, L"删除", kButton, 427, 89, 50, 14),
        Control(10343, WC_BUTTON, L"导入", kButton, 427, 111, 50, 14),
        Control(10344, WC_BUTTON, L"导出", kButton, 427, 133, 50, 14),
        Control(IDC_STATIC, WC_STATIC, L"构架导线荷载(kN)", kLabel, 300, 45, 80, 8),
        Control(IDC_STATIC, WC_STATIC, L"荷载状态", kLabel, 150, 75, 40, 8),
        Control(IDC_STATIC, WC_STATIC, L"水平拉力H", kLabel, 259, 75, 44, 8),
        Control(IDC_STATIC, WC_STATIC, L"垂直荷载R", kLabel, 315, 75, 44, 8),
        Control(IDC_STATIC, WC_STATIC, L"侧向风压V", kLabel, 371, 75, 44, 8),
        Control(IDC_STATIC, WC_STATIC, L"运行工况", kLabel, 127, 126, 36, 8),
        Control(IDC_STATIC, WC_STATIC, L"检修工况", kLabel, 127, 178, 36, 8),
        Control(IDC_STATIC, WC_STATIC, L"安装工况", kLabel, 127, 218, 36, 8),
        Control(IDC_STATIC, WC_STATIC, L"最大风速(D11)", kLabel, 180, 106, 70, 8),
        Control(IDC_STATIC, WC_STATIC, L"最大覆冰(D12)", kLabel, 180, 126, 70, 8),
        Control(IDC_STATIC, WC_STATIC, L"最低气温(D13)", kLabel, 180, 147, 70, 8),
        Control(IDC_STATIC, WC_STATIC, L"三相上人(D31)", kLabel, 180, 168, 70, 8),
        Control(IDC_STATIC, WC_STATIC, L"单相上人(D32)", kLabel, 180, 188, 70, 8),
        Control(IDC_STATIC, WC_STATIC, L"紧线相(D21)", kLabel, 180, 208, 70, 8),
        Control(IDC_STATIC, WC_STATIC, L"非紧线相(D22)", kLabel, 180, 228, 70, 8),
    };
    // The value cells: H, R and V of table rows 1 to 7, with the ids of each row in H, R, V order.
    const int ids[7][3] = {{10307, 10308, 10309}, {10310, 10311, 10312}, {10315, 10314, 10313},
                           {10316, 10317, 10318}, {10321, 10320, 10319}, {10322, 10323, 10324},
                           {10325, 10326, 10327}};
    // The cells sit 3 units up and left of their labels: the head of H is at x 259 and its cells
    // at 256, the label of the first row at y 106 and its cells at 103. A moved label or head
    // therefore needs the matching entry here moved too. The columns are 56 apart and the cells 47
    // wide, which leaves a gap of 9.
    const int xs[3] = {256, 312, 368};
    const int ys[7] = {103, 123, 144, 165, 185, 205, 225};
    // Row by row, so that Tab runs through H, R and V before it goes down. The id must come from
    // the table and not from arithmetic, because some rows count downwards: row index 2 gives
    // 10315 for H at (256, 144) but 10313 for V at (368, 144).
    for (int row = 0; row < 7; ++row)
        for (int field = 0; field < 3; ++field)
            t.controls.push_back(Control(ids[row][field], WC_EDIT, L"", kCell, xs[field], ys[row], 47, 14));
    // Kept apart from the first list because these controls must follow the 21 cells: Tab then
    // leaves the last V cell for the angle, goes on to the weight and ends at the close button.
    const std::vector<win::DialogControl> tail = {
        Control(IDC_STATIC, WC_STATIC, L"导线偏角", kLabel, 127, 254, 33, 8),
        Control(10262, WC_EDIT, L"", kEdit, 172, 251, 59, 14),
        Control(IDC_STATIC, WC_STATIC, L"°", kLabel, 234, 254, 8, 8),
        Control(IDC_STATIC, WC_STATIC, L"附加重量", kLabel, 301, 255, 33, 8),
        Control(10263, WC_EDIT, L"", kEdit, 345, 251, 59, 14),
        Control(IDC_STATIC, WC_STATIC, L"kN", kLabel, 411, 254, 12, 8),
        Control(IDOK, WC_BUTTON, L"关闭", kDefButton, 420, 277, 57, 14),
    };
    t.controls.insert(t.controls.end(), tail.begin(), tail.end());
    return t;
}

// Two stacked group boxes, the first from y 1 to 240 and the second from y 241 to 426, with the
// close button below both. The pane style comes from kPaneStyle and no caption is set, unlike the
// two dialogs with a title bar.
win::DialogTemplate HangLineProgramAssignTemplate() {
    win::DialogTemplate t;
    t.id = 165;
    t.faceName = L"MS Shell Dlg";
    t.pointSize = 9;
    t.cx = 169;
    t.cy = 450;
    t.style = kPaneStyle;
    // The height of a drop-down combo box includes its opened list, so the 30 of control 10068 is
    // not its closed height. Its CBS_SORT puts added entries in text order, so an entry's index
    // need not be the order of adding. MFCGridCtrl is no system window class: it has to be
    // registered before this pane is created.
    t.controls = {
        Control(10341, WC_BUTTON, L"挂线梁及地线柱", kGroup, 3, 1, 157, 239),
        Control(IDC_STATIC, WC_STATIC, L"挂线方案：", kLabel, 8, 18, 35, 8),
        Control(10068, WC_COMBOBOX, L"", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 47, 16, 52, 30),
        Control(10284, WC_BUTTON, L"当前方案构件", kCheck, 106, 17, 50, 10),
        Control(10253, WC_BUTTON, L"添加方案", kButton, 6, 32, 44, 13),
        Control(10254, WC_BUTTON, L"复制方案", kButton, 58, 32, 44, 13),
        Control(10249, WC_BUTTON, L"删除方案", kButton, 111, 32, 44, 13),
        Control(10054, WC_LISTVIEW, L"", LVS_REPORT | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP, 6, 49, 150, 187),
        Control(10250, WC_BUTTON, L"Static", kGroup, 3, 241, 157, 185),
        Control(10237, L"MFCGridCtrl", L"", WS_BORDER | WS_TABSTOP, 6, 252, 150, 156),
        Control(10143, WC_BUTTON, L"列修改", kCheck, 10, 411, 37, 10),
        Control(10252, WC_BUTTON, L"预览", kButton, 90, 410, 32, 13),
        Control(10251, WC_BUTTON, L"确定", kButton, 124, 410, 32, 13),
        Control(IDOK, WC_BUTTON, L"关闭", kDefButton, 116, 431, 44, 14),
    };
    return t;
}

win::DialogTemplate ConductorLoadViewTemplate() {
    win::DialogTemplate t;
    t.id = 168;
    t.faceName = L"MS Shell Dlg";
    t.pointSize = 9;
    t.cx = 170;
    t.cy = 448;
    t.style = kPaneStyle;
    // TVS_LINESATROOT is needed beside TVS_HASBUTTONS for root items to get an expand button as
    // well. TVS_SHOWSELALWAYS keeps the selected load marked when the focus moves out of the tree.
    t.controls = {
        Control(IDC_STATIC, WC_BUTTON, L"导线荷载", kGroup, 3, 2, 164, 423),
        Control(10266, WC_TREEVIEW, L"",
                TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_HSCROLL |
                    WS_TABSTOP,
                8, 15, 151, 406),
        Control(IDOK, WC_BUTTON, L"关闭", kDefButton, 109, 427, 50, 14),
    };
    return t;
}

win::DialogTemplate LoadCombinationTemplate() {
    win::DialogTemplate t;
    t.id = 170;
    t.caption = L"荷载组合";
    t.faceName = L"MS Shell Dlg";
    t.pointSize = 9;
    t.cx = 443;
    t.cy = 352;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // WS_GROUP on 10270 starts the summer and winter pair, and WS_GROUP on the check box 10275
    // ends it. Ids count within one dialog only: 10324 is an empty text line under the list here
    // but a value cell in template 166. There is no push button, so the close box given by
    // WS_SYSMENU is the visible way out.
    t.controls = {
        Control(IDC_STATIC, WC_BUTTON, L"荷载组合参数", kGroup, 7, 3, 429, 67),
        Control(10143, WC_BUTTON, L"自重有利", kCheck, 24, 17, 43, 10),
        Control(10272, WC_BUTTON, L"自重不利", kCheck, 71, 17, 43, 10),
        Control(10273, WC_BUTTON, L"X风荷载", kCheck, 131, 17, 41, 10),
        Control(10274, WC_BUTTON, L"Y风荷载", kCheck, 182, 17, 41, 10),
        Control(10270, WC_BUTTON, L"夏季安装", kRadio | WS_GROUP, 24, 35, 43, 10),
        Control(10271, WC_BUTTON, L"冬季安装", kRadio, 71, 35, 43, 10),
        Control(10275, WC_BUTTON, L"X地震", kCheck | WS_GROUP, 131, 35, 34, 10),
        Control(10276, WC_BUTTON, L"Y地震", kCheck, 182, 35, 34, 10),
        Control(10277, WC_BUTTON, L"Z地震", kCheck, 232, 35, 34, 10),
        Control(10278, WC_BUTTON, L"安装工况", kCheck, 131, 53, 43, 10),
        Control(10279, WC_BUTTON, L"检修工况", kCheck, 182, 53, 43, 10),
        Control(IDC_STATIC, WC_BUTTON, L"荷载组合", kGroup, 7, 72, 429, 275),
        Control(10054, WC_LISTVIEW, L"", LVS_REPORT | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP, 9, 85, 425, 244),
        Control(10324, WC_STATIC, L"", kLabel, 11, 333, 195, 8),
    };
    return t;
}

// Initialising this constant is what runs the registration; its value is not read here. The &&
// chain goes from left to right and stops at the first false result, so a later template is
// registered only when those before it succeeded.
const bool registered = Register(ConductorLoadDefTemplate()) && Register(HangLineProgramAssignTemplate()) &&
                        Register(ConductorLoadViewTemplate()) && Register(LoadCombinationTemplate());

} // namespace
