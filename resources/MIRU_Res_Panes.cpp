// Dialog templates of the component manager panes. The pipe-column, pipe-beam, truss-beam and lattice-column
// panes are complete (the A-frame column and fire-wall panes live with their editors' templates); the others have
// their frame and close button, and their component subsystems add the rest. The load panes are in
// MIRU_Res_Loads.cpp.
#include <utility>
#include <vector>

#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

// Builds the component manager panes and passes them to Register during static initialisation.
// There are two ways in: a pane of only a frame and a close button is a row of kPanes, which
// RegisterPanes turns into a template, while a pane with a full control list has its own function
// built on PaneTemplate. All of them take kPaneStyle and set no caption. A pane that gets its full
// controls should leave the table, so that its id is not registered twice.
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

// Rows are filled by position, so the values must keep the field order of PaneFrame; most are
// ints, and two swapped ones would still compile. In this row 218 x 476 is the pane, (4, 6, 206,
// 462) the group box and (100, 455, 50, 14) the close button.
const PaneFrame kPanes[] = {
    {175, 8, 218, 476, 10359, L"风帆柱", 4, 6, 206, 462, 10370, kButton, 100, 455, 50, 14},
};

// Turns each row of kPanes into a template with exactly two controls and reports whether all were
// accepted. An empty result never arises from one bad row alone, since the loop does not leave
// early.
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
        // Register stands before all on purpose: with the operands swapped, && would skip the call
        // for every row after the first failure.
        all = Register(t) && all;
    }
    return all;
}

constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// ES_NUMBER accepts only digits from the keyboard, so a minus sign or a decimal point cannot be
// typed: an angle such as -90 has to be entered as 270.
constexpr DWORD kAngleEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// LVS_SHOWSELALWAYS keeps the chosen row visible while the focus is on one of the pane's buttons,
// and LVS_SINGLESEL limits the choice to one row.
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

// Common part of the panes with full control lists. The list is taken by value and moved into the
// template, so a braced list at the call is not copied again here. The font size is 8; a pane that
// needs another sets it on the returned template.
win::DialogTemplate PaneTemplate(int id, int cx, int cy, std::vector<win::DialogControl> controls) {
    win::DialogTemplate t;
    t.id = id;
    t.faceName = L"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = cx;
    t.cy = cy;
    t.style = kPaneStyle;
    t.controls = std::move(controls);
    return t;
}

// The pipe-column pane.
win::DialogTemplate PipeColumnPane() {
    // The ids of the angle radios do not follow their order on screen: 0° is 10106, 90° is 10107,
    // 180° is 10109 and 270° is 10108. Code that derives the angle from the id, as (id - 10106) *
    // 90, would exchange 180° and 270°. The edit field beside them takes an angle in digits.
    return PaneTemplate(115, 215, 475,
                        {
                            Control(10333, WC_BUTTON, L"圆管柱", kGroup, 4, 6, 204, 462),
                            Control(IDC_STATIC, WC_BUTTON, L"布置角度", kGroup, 9, 19, 191, 35),
                            Control(10106, WC_BUTTON, L"0°", kRadio, 19, 34, 23, 10),
                            Control(10107, WC_BUTTON, L"90°", kRadio, 47, 34, 27, 10),
                            Control(10109, WC_BUTTON, L"180°", kRadio, 79, 34, 31, 10),
                            Control(10108, WC_BUTTON, L"270°", kRadio, 115, 34, 28, 10),
                            Control(10118, WC_EDIT, L"", kAngleEdit, 150, 31, 32, 14),
                            Control(IDC_STATIC, WC_STATIC, L"°", kLabel, 186, 32, 8, 8),
                            Control(10112, WC_BUTTON, L"添加", kButton, 17, 60, 39, 14),
                            Control(10114, WC_BUTTON, L"修改", kButton, 64, 60, 39, 14),
                            Control(10113, WC_BUTTON, L"复制", kButton, 111, 60, 39, 14),
                            Control(10111, WC_BUTTON, L"删除", kButton, 158, 60, 39, 14),
                            Control(10117, WC_LISTVIEW, L"", kList, 9, 81, 193, 343),
                            Control(10116, WC_BUTTON, L"关闭", kButton, 86, 454, 50, 14),
                            Control(10115, WC_BUTTON, L"布置", kButton, 146, 454, 50, 14),
                        });
}

// The pipe-beam pane.
win::DialogTemplate PipeBeamPane() {
    // The four edit buttons are 39 wide and 42 apart, which leaves gaps of 3; a fifth would not
    // fit, as the last one ends at x 175 and the group box at 184.
    return PaneTemplate(107, 193, 484,
                        {
                            Control(IDC_STATIC, WC_BUTTON, L"圆管梁", kGroup, 4, 4, 180, 471),
                            Control(10040, WC_BUTTON, L"添加圆管梁时指定长度", kCheck, 17, 19, 96, 10),
                            Control(10041, WC_BUTTON, L"添加", kButton, 10, 34, 39, 14),
                            Control(10042, WC_BUTTON, L"修改", kButton, 52, 34, 39, 14),
                            Control(10043, WC_BUTTON, L"复制", kButton, 94, 34, 39, 14),
                            Control(10044, WC_BUTTON, L"删除", kButton, 136, 34, 39, 14),
                            Control(10051, WC_LISTVIEW, L"", kList, 9, 54, 168, 381),
                            Control(10335, WC_BUTTON, L"关闭", kButton, 75, 450, 50, 14),
                            Control(10334, WC_BUTTON, L"布置", kButton, 128, 450, 50, 14),
                        });
}

// The truss-beam pane. The three kind radios carry no group style, so they are one group.
win::DialogTemplate TrussBeamPane() {
    // The kind radios have the ids 10174, 10181 and 10175 from left to right. They are no unbroken
    // range: 10176 to 10180 are the four buttons and the list, so a call that works on a range of
    // radio ids would take those in too.
    win::DialogTemplate t = PaneTemplate(131, 164, 473,
                                         {
                                             Control(10338, WC_BUTTON, L"桁架梁", kGroup, 3, 3, 153, 452),
                                             Control(10174, WC_BUTTON, L"三角形", kRadio, 15, 15, 37, 10),
                                             Control(10181, WC_BUTTON, L"倒三角", kRadio, 58, 15, 37, 10),
                                             Control(10175, WC_BUTTON, L"矩形", kRadio, 101, 15, 30, 10),
                                             Control(10143, WC_BUTTON, L"添加桁架梁时指定长度", kCheck, 15, 29, 85, 10),
                                             Control(10176, WC_BUTTON, L"添加", kButton, 7, 44, 34, 13),
                                             Control(10177, WC_BUTTON, L"修改", kButton, 43, 44, 34, 13),
                                             Control(10178, WC_BUTTON, L"复制", kButton, 79, 44, 34, 13),
                                             Control(10179, WC_BUTTON, L"删除", kButton, 115, 44, 34, 13),
                                             Control(10180, WC_LISTVIEW, L"", kList, 7, 62, 144, 364),
                                             Control(10337, WC_BUTTON, L"关闭", kButton, 65, 432, 43, 13),
                                             Control(1011, WC_BUTTON, L"布置", kButton, 110, 432, 43, 13),
                                         });
    // Replaces the 8 set by PaneTemplate. Dialog coordinates scale with the font, so the same
    // numbers give a larger pane on screen than they would at 8 points.
    t.pointSize = 9;
    return t;
}

// The lattice-column pane: the angle radios and the kind radios are two groups.
win::DialogTemplate TrussColumnPane() {
    // WS_GROUP on 10239 ends the angle group that 10181 starts; without it, choosing 矩形 or 三角形
    // would clear the chosen angle. Id 10181 means 0° here but 倒三角 in pane 131, so code shared by
    // the two panes cannot tell the controls apart by id alone.
    return PaneTemplate(132, 217, 475,
                        {
                            Control(10336, WC_BUTTON, L"格构柱", kGroup, 4, 4, 205, 465),
                            Control(IDC_STATIC, WC_BUTTON, L"布置角度", kGroup, 9, 16, 192, 36),
                            Control(10181, WC_BUTTON, L"0°", kRadio | WS_GROUP, 23, 34, 23, 10),
                            Control(10182, WC_BUTTON, L"90°", kRadio, 49, 34, 27, 10),
                            Control(10183, WC_BUTTON, L"180°", kRadio, 79, 34, 31, 10),
                            Control(10184, WC_BUTTON, L"270°", kRadio, 115, 34, 28, 10),
                            Control(10185, WC_EDIT, L"", kAngleEdit, 150, 31, 32, 14),
                            Control(IDC_STATIC, WC_STATIC, L"°", kLabel, 186, 32, 8, 8),
                            Control(10239, WC_BUTTON, L"矩形", kRadio | WS_GROUP, 23, 57, 32, 10),
                            Control(10220, WC_BUTTON, L"三角形", kRadio, 79, 57, 40, 10),
                            Control(10186, WC_BUTTON, L"添加", kButton, 11, 72, 39, 14),
                            Control(10187, WC_BUTTON, L"修改", kButton, 61, 72, 39, 14),
                            Control(10188, WC_BUTTON, L"复制", kButton, 111, 72, 39, 14),
                            Control(10189, WC_BUTTON, L"删除", kButton, 161, 72, 39, 14),
                            Control(10190, WC_LISTVIEW, L"", kList, 9, 92, 193, 349),
                            Control(10191, WC_BUTTON, L"关闭", kButton, 101, 448, 50, 14),
                            Control(10192, WC_BUTTON, L"布置", kButton, 154, 448, 50, 14),
                        });
}

// The table panes go first. RegisterPanes tries all its rows, but this chain stops at the first
// false, so one rejected row also keeps the four full panes from being registered.
const bool registered = RegisterPanes() && Register(PipeColumnPane()) && Register(PipeBeamPane()) &&
                        Register(TrussBeamPane()) && Register(TrussColumnPane());

} // namespace
