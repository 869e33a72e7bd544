// Dialog templates 112 and 135: the wind-load coefficients of a truss beam and of a lattice column. Both
// have the same two framed groups, each value's edit beside a disabled edit with its reference value
// under the heading "参考值"; the lattice column's adds the two diagonal-wind rows between the shape rows
// and the group's buttons.
#include <vector>

#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

constexpr int kLabelX = 14;
constexpr int kCurrentX = 78;
constexpr int kReferenceX = 122;
constexpr int kEditWidth = 38;
constexpr int kRowStep = 16;

win::DialogControl Disabled(win::DialogControl c) {
    c.enabled = false;
    return c;
}

// One value row at `y`: its label, its current edit and its disabled reference edit.
void Row(std::vector<win::DialogControl>& controls, const wchar_t* label, int current, int reference, int y) {
    controls.push_back(Control(IDC_STATIC, WC_STATIC, label, kLabel, kLabelX, y + 2, 62, 9));
    controls.push_back(Control(current, WC_EDIT, L"", kEdit, kCurrentX, y, kEditWidth, 13));
    controls.push_back(Disabled(Control(reference, WC_EDIT, L"", kEdit, kReferenceX, y, kEditWidth, 13)));
}

// A group's "重置" and "同参考值" buttons at `y`.
void Buttons(std::vector<win::DialogControl>& controls, int reset, int fromReference, int y) {
    controls.push_back(Control(reset, WC_BUTTON, L"重置", kButton, kCurrentX, y, kEditWidth, 14));
    controls.push_back(
        Control(fromReference, WC_BUTTON, L"同参考值", kButton, kReferenceX, y, kEditWidth, 14));
}

win::DialogTemplate WindLoadTemplate(bool diagonal) {
    win::DialogTemplate t;
    t.id = diagonal ? 135 : 112;
    t.caption = diagonal ? L"格构柱风荷载参数设置" : L"桁架梁风荷载参数设置";
    t.pointSize = 9;
    t.faceName = L"MS Shell Dlg";
    t.cx = 172;
    t.cy = diagonal ? 226 : 184;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;

    const int shapeBottom = diagonal ? 152 : 110;
    std::vector<win::DialogControl>& c = t.controls;
    c.push_back(Control(IDC_STATIC, WC_BUTTON, L"体型系数", kGroup, 7, 4, 158, shapeBottom - 4));
    c.push_back(Control(IDC_STATIC, WC_STATIC, L"参考值", kLabel, kReferenceX, 15, kEditWidth, 9));
    int y = 26;
    Row(c, L"挡风系数 X向：", 10158, 10162, y);
    Row(c, L"挡风系数 Y向：", 10159, 10163, y += kRowStep);
    Row(c, L"体型系数 X向：", 10160, 10164, y += kRowStep);
    Row(c, L"体型系数 Y向：", 10161, 10165, y += kRowStep);
    if (diagonal) {
        c.push_back(Control(IDC_STATIC, WC_STATIC, L"矩形对角线风向体型系数：", kLabel, kLabelX,
                            y += kRowStep, 140, 9));
        Row(c, L"矩形单角钢：", 10260, 10262, y += 12);
        Row(c, L"矩形双角钢：", 10261, 10263, y += kRowStep);
    }
    Buttons(c, 10168, 10169, y += 18);

    const int vibrationTop = shapeBottom + 4;
    c.push_back(Control(IDC_STATIC, WC_BUTTON, L"风振系数", kGroup, 7, vibrationTop, 158, 44));
    Row(c, L"风振系数：", 10166, 10167, vibrationTop + 11);
    Buttons(c, 10170, 10171, vibrationTop + 27);

    const int bottom = t.cy - 21;
    c.push_back(Control(IDOK, WC_BUTTON, L"确定", kDefButton, kCurrentX, bottom, kEditWidth, 14));
    c.push_back(Control(IDCANCEL, WC_BUTTON, L"取消", kButton, kReferenceX, bottom, kEditWidth, 14));
    return t;
}

const bool registered = Register(WindLoadTemplate(false)) && Register(WindLoadTemplate(true));

} // namespace
