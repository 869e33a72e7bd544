// Dialog template 127: the choice of the kind of a new ground-wire column with lightning rod.
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

win::DialogTemplate ChooseGCLRTemplate() {
    win::DialogTemplate t;
    t.id = 127;
    t.pointSize = 8;
    t.faceName = L"MS Shell Dlg";
    t.cx = 150;
    t.cy = 50;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP;
    t.controls = {
        Control(IDC_STATIC, WC_BUTTON, L"选择地线柱避雷针类型：", kGroup, 7, 7, 136, 36),
        Control(10127, WC_BUTTON, L"圆管", kButton, 20, 22, 50, 14),
        Control(10128, WC_BUTTON, L"格构式", kButton, 80, 22, 50, 14),
    };
    return t;
}

const bool registered = Register(ChooseGCLRTemplate());

} // namespace
