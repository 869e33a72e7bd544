// Dialog template 104: the circular-pipe beam. The preview lies above the parameters; the hang-line program
// panel lies to the right of them and is hidden while the dialog is only as wide as the parameters.
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

// Builds the pipe-beam dialog and passes it to Register during static initialisation. The template
// is laid out at full width, with the hang-line panel included. The preview and parameters end at
// x 307 and the panel starts at x 312, so the narrow width must fall between the two, and a new
// control has to stay on its own side of that gap.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// CBS_SORT places added entries in text order, so use the index returned on adding, or the text,
// to find an entry again.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// Works on its own copy, so it can wrap a Control call inside the list. The control is created
// greyed and stays so until code enables it.
win::DialogControl Disabled(win::DialogControl c) {
    c.enabled = false;
    return c;
}

win::DialogTemplate PipeBeamTemplate() {
    win::DialogTemplate t;
    t.id = 104;
    t.caption = L"圆管梁";
    t.pointSize = 9;
    t.faceName = L"MS Shell Dlg";
    t.cx = 429;
    t.cy = 293;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // The labels 10047 and 10045 have ids of their own, unlike the other labels, so code can find
    // them. Both length fields and the insert and delete buttons start disabled. Confirm and
    // cancel are 1030 and 1031 instead of IDOK and IDCANCEL: Esc and the close box arrive as
    // IDCANCEL, so a handler bound to 1031 alone does not see them.
    t.controls = {
        Control(10027, WC_STATIC, L"", SS_BLACKFRAME, 7, 7, 300, 100),
        Control(10298, WC_BUTTON, L"参数", kGroup, 7, 110, 300, 160),
        Control(IDC_STATIC, WC_STATIC, L"名称：", kLabel, 14, 124, 30, 9),
        Control(1012, WC_EDIT, L"", kEdit, 48, 121, 70, 13),
        Control(IDC_STATIC, WC_STATIC, L"截面：", kLabel, 14, 142, 30, 9),
        Control(1013, WC_COMBOBOX, L"", kDropList, 48, 139, 56, 120),
        Control(1021, WC_BUTTON, L"+", kButton, 106, 139, 12, 13),
        Control(IDC_STATIC, WC_BUTTON, L"风荷载参数:", kGroup, 12, 156, 108, 44),
        Control(IDC_STATIC, WC_STATIC, L"风振系数：", kLabel, 16, 169, 44, 9),
        Control(1014, WC_EDIT, L"", kEdit, 64, 166, 50, 13),
        Control(IDC_STATIC, WC_STATIC, L"体型系数：", kLabel, 16, 185, 44, 9),
        Control(1015, WC_EDIT, L"", kEdit, 64, 182, 50, 13),
        Control(10047, WC_STATIC, L"目标长度(mm)：", kLabel, 14, 208, 56, 9),
        Disabled(Control(1016, WC_EDIT, L"", kEdit, 70, 205, 48, 13)),
        Control(10045, WC_STATIC, L"计算长度(mm)：", kLabel, 14, 226, 56, 9),
        Disabled(Control(1017, WC_EDIT, L"", kEdit, 70, 223, 48, 13)),
        Control(10046, L"MFCGridCtrl", L"", WS_BORDER | WS_TABSTOP, 124, 121, 178, 126),
        Control(1019, WC_BUTTON, L"对称", kCheck, 126, 253, 30, 10),
        Control(1022, WC_BUTTON, L"添加", kButton, 170, 251, 40, 14),
        Disabled(Control(1023, WC_BUTTON, L"插入", kButton, 216, 251, 40, 14)),
        Disabled(Control(1020, WC_BUTTON, L"删除", kButton, 262, 251, 40, 14)),
        Control(10297, WC_BUTTON, L"", kGroup, 312, 110, 110, 160),
        Control(IDC_STATIC, WC_STATIC, L"挂线方案：", kLabel, 318, 122, 44, 9),
        Control(10296, WC_LISTBOX, L"", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 318, 134, 98, 86),
        Control(10247, WC_BUTTON, L"添加挂线", kButton, 318, 226, 46, 14),
        Control(10249, WC_BUTTON, L"删除挂线", kButton, 370, 226, 46, 14),
        Control(10248, WC_BUTTON, L"修改挂线", kButton, 318, 246, 46, 14),
        Control(1024, WC_BUTTON, L"方案指定◀", kButton, 7, 275, 52, 14),
        Control(10343, WC_BUTTON, L"导入", kButton, 63, 275, 40, 14),
        Control(10344, WC_BUTTON, L"导出", kButton, 107, 275, 40, 14),
        Control(1032, WC_BUTTON, L"重置", kButton, 165, 275, 44, 14),
        Control(1030, WC_BUTTON, L"确定", kDefButton, 213, 275, 44, 14),
        Control(1031, WC_BUTTON, L"取消", kButton, 261, 275, 44, 14),
    };
    return t;
}

const bool registered = Register(PipeBeamTemplate());

} // namespace
