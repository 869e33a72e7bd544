// Dialog templates of the manager panes: the frame and the close button of each. The component
// subsystems add their lists, buttons and options to these templates.
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

struct PaneFrame {
    int id;
    int pointSize;
    int cx, cy;
    int groupId;
    const wchar_t* group;
    int gx, gy, gcx, gcy;
    int closeId;
    DWORD closeStyle;
    int x, y, w, h;  // the close button
};

const PaneFrame kPanes[] = {
    {102, 8, 218, 476, 10332, L"人字柱", 4, 6, 206, 462, 10055, kButton, 100, 455, 50, 14},
    {175, 8, 218, 476, 10359, L"风帆柱", 4, 6, 206, 462, 10370, kButton, 100, 455, 50, 14},
    {107, 8, 193, 484, IDC_STATIC, L"圆管梁", 4, 4, 180, 471, 10335, kButton, 75, 450, 50, 14},
    {115, 8, 215, 475, 10333, L"圆管柱", 4, 6, 204, 462, 10116, kButton, 86, 454, 50, 14},
    {117, 8, 218, 476, 10340, L"地线柱避雷针", 4, 6, 206, 462, 10130, kButton, 100, 455, 50, 14},
    {129, 8, 217, 475, 10339, L"防火墙", 4, 6, 204, 462, 10155, kButton, 92, 454, 50, 14},
    {132, 8, 217, 475, 10336, L"格构柱", 4, 4, 205, 465, 10191, kButton, 101, 448, 50, 14},
    {131, 9, 164, 473, 10338, L"桁架梁", 3, 3, 153, 452, 10337, kButton, 65, 432, 43, 13},
    {165, 9, 169, 450, 10341, L"挂线梁及地线柱", 3, 1, 157, 239, IDOK, kDefButton, 116, 431, 44, 14},
    {168, 9, 170, 448, IDC_STATIC, L"导线荷载", 3, 2, 164, 423, IDOK, kDefButton, 109, 427, 50, 14},
};

bool RegisterPanes() {
    bool all = true;
    for (const PaneFrame& p : kPanes) {
        win::DialogTemplate t;
        t.id = p.id;
        t.faceName = L"MS Shell Dlg";
        t.pointSize = p.pointSize;
        t.cx = p.cx;
        t.cy = p.cy;
        t.style = kPaneStyle;
        t.controls = {
            Control(p.groupId, WC_BUTTON, p.group, kGroup, p.gx, p.gy, p.gcx, p.gcy),
            Control(p.closeId, WC_BUTTON, L"关闭", p.closeStyle, p.x, p.y, p.w, p.h),
        };
        all = Register(t) && all;
    }
    return all;
}

const bool registered = RegisterPanes();

} // namespace
