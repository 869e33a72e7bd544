// Dialog template 110: the orthogonal axis grid.
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

// Builds the axis grid dialog and passes it to Register during static initialisation, through the
// constant at the end. The font is not set here, so the defaults of win::DialogTemplate apply.
win::DialogTemplate OrthGridsTemplate() {
    win::DialogTemplate t;
    t.id = 110;
    t.caption = L"正交网格";
    t.cx = 421;
    t.cy = 253;
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // The frame 10067 has its own id, which lets code find it, and fills the upper part down to y
    // 179; the inputs start at y 189. The list order is the tab order: X size, Y size, angle,
    // point, then the buttons.
    t.controls = {
        Control(10067, WC_STATIC, L"", SS_BLACKFRAME, 7, 7, 407, 172),
        Control(IDC_STATIC, WC_STATIC, L"X向网格尺寸", kLabel, 12, 192, 48, 8),
        Control(10048, WC_EDIT, L"", kEdit, 61, 189, 137, 14),
        Control(IDC_STATIC, WC_STATIC, L"Y向网格尺寸", kLabel, 12, 213, 48, 8),
        Control(10049, WC_EDIT, L"", kEdit, 61, 210, 137, 14),
        Control(IDC_STATIC, WC_STATIC, L"网格转角", kLabel, 235, 192, 40, 8),
        Control(10078, WC_EDIT, L"", kEdit, 278, 189, 89, 14),
        Control(IDC_STATIC, WC_STATIC, L"°", kLabel, 369, 192, 6, 8),
        Control(IDC_STATIC, WC_STATIC, L"定位点坐标", kLabel, 235, 213, 42, 8),
        Control(10079, WC_EDIT, L"", kEdit, 278, 210, 89, 14),
        Control(10080, WC_BUTTON, L"<<", kButton, 376, 210, 15, 14),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 136, 233, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 233, 233, 50, 14),
    };
    return t;
}

const bool registered = Register(OrthGridsTemplate());

} // namespace
