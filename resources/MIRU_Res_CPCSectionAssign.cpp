// Dialog template 116: the sections of one pipe column (column, end brace, one strut per joint).
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

win::DialogTemplate CPCSectionAssignTemplate() {
    win::DialogTemplate t;
    t.id = 116;
    t.caption = L"圆管柱截面";
    t.cx = 260;
    t.cy = 236;
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.controls = {
        Control(IDC_STATIC, WC_BUTTON, L"主杆", kGroup, 7, 7, 246, 52),
        Control(IDC_STATIC, WC_STATIC, L"圆管柱：", kLabel, 16, 22, 36, 8),
        Control(10119, WC_COMBOBOX, L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 56, 20, 120, 120),
        Control(IDC_STATIC, WC_STATIC, L"端撑：", kLabel, 16, 40, 36, 8),
        Control(10120, WC_COMBOBOX, L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 56, 38, 120, 120),
        Control(10121, WC_BUTTON, L"截面定义", kButton, 190, 28, 50, 14),
        Control(IDC_STATIC, WC_BUTTON, L"横隔", kGroup, 7, 64, 246, 146),
        Control(10065, L"MFCGridCtrl", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 14, 76, 232, 112),
        Control(10122, WC_BUTTON, L"列修改", BS_AUTOCHECKBOX | WS_TABSTOP, 14, 194, 50, 10),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 70, 216, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 140, 216, 50, 14),
    };
    return t;
}

const bool registered = Register(CPCSectionAssignTemplate());

} // namespace
