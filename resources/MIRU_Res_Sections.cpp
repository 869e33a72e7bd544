// Dialog templates of the section dialogs: 108 section definition, 113 truss-beam sections, 161 lattice
// web sections, 162 lattice chord segments, 172 the column editor.
#include "resources/MIRU_ResTemplate.h"

namespace {

using namespace miru::res;

// Builds the five section dialogs and passes each to Register during static initialisation. Modal
// fills in what they share, namely font, style and an empty control list, and each function adds
// its own controls to the result. Several ids, such as 10237, 10058, 10061 and 10143, come back in
// more than one dialog; that works because a control is looked up within its own dialog.
constexpr DWORD kModal = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// No CBS_SORT here: entries stay in the order in which they are added, so an index can stand for a
// position in the source list.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kGrid = WS_TABSTOP | WS_BORDER;
// List view aligned left (LVS_ALIGNLEFT).
constexpr DWORD kListAlignLeft = 0x0800;
// This window class is not part of Windows. It must be registered before a dialog with a grid is
// created, otherwise the creation of that dialog fails.
const wchar_t* const kGridClass = L"MFCGridCtrl";

// The style has a default, so a caller names one only to differ from kModal. The font size is 9
// for all callers.
win::DialogTemplate Modal(int id, const wchar_t* caption, int cx, int cy, DWORD style = kModal) {
    win::DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.faceName = L"MS Shell Dlg";
    t.pointSize = 9;
    t.cx = cx;
    t.cy = cy;
    t.style = style;
    return t;
}

win::DialogTemplate SectionDefTemplate() {
    win::DialogTemplate t = Modal(108, L"截面", 300, 220);
    // The list 10054 is owner-drawn with variable heights, so the dialog has to answer the measure
    // and draw requests for its items. LBS_HASSTRINGS makes the list keep the texts, which can
    // then still be read back by index. LBS_NOINTEGRALHEIGHT holds the height at 136 instead of
    // cutting it to whole rows.
    t.controls = {
        Control(IDC_STATIC, WC_BUTTON, L"", kGroup, 7, 3, 286, 33),
        Control(IDC_STATIC, WC_STATIC, L"截面类型：", kLabel, 12, 16, 37, 8),
        Control(10056, WC_COMBOBOX, L"", kDropList, 51, 14, 59, 30),
        Control(10062, WC_BUTTON, L"截面添加开关", kCheck, 124, 16, 57, 10),
        Control(IDC_STATIC, WC_BUTTON, L"已定义截面", kGroup, 7, 40, 97, 152),
        Control(10054, WC_LISTBOX, L"",
                LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL |
                    WS_TABSTOP,
                10, 52, 90, 136),
        Control(IDC_STATIC, WC_BUTTON, L"截面属性(单位：mm)", kGroup, 119, 40, 174, 152),
        Control(10057, WC_LISTVIEW, L"", LVS_REPORT | kListAlignLeft | WS_BORDER | WS_TABSTOP, 124, 52, 123, 136),
        Control(10058, WC_BUTTON, L"添加", kButton, 250, 52, 39, 14),
        Control(10059, WC_BUTTON, L"复制", kButton, 250, 80, 39, 14),
        Control(10060, WC_BUTTON, L"修改", kButton, 250, 109, 39, 14),
        Control(10061, WC_BUTTON, L"删除", kButton, 250, 140, 39, 14),
        Control(IDOK, WC_BUTTON, L"关闭", kDefButton, 250, 199, 39, 14),
    };
    return t;
}

win::DialogTemplate TrussBeamSectionsTemplate() {
    win::DialogTemplate t = Modal(113, L"桁架梁截面", 317, 238);
    // The height of 120 for both combo boxes is that of the opened list, which is why it may reach
    // over the grid below.
    t.controls = {
        Control(IDC_STATIC, WC_BUTTON, L"弦杆", kGroup, 7, 4, 303, 32),
        Control(IDC_STATIC, WC_STATIC, L"上弦杆：", kLabel, 16, 18, 32, 8),
        Control(10068, WC_COMBOBOX, L"", kDropList, 50, 16, 90, 120),
        Control(IDC_STATIC, WC_STATIC, L"下弦杆：", kLabel, 164, 18, 32, 8),
        Control(10172, WC_COMBOBOX, L"", kDropList, 198, 16, 90, 120),
        Control(IDC_STATIC, WC_BUTTON, L"立杆、腹杆", kGroup, 7, 40, 303, 172),
        Control(10173, kGridClass, L"", kGrid, 13, 52, 291, 138),
        Control(10143, WC_BUTTON, L"列修改", kCheck, 13, 196, 40, 10),
        Control(1001, WC_BUTTON, L"截面定义", kButton, 250, 194, 54, 14),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 95, 217, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 172, 217, 50, 14),
    };
    return t;
}

win::DialogTemplate TrussColumnSectionsTemplate() {
    // The numbers 161 and 162 are also used for lattice pictures. Those go through
    // win::RegisterBitmap and these through Register, as Windows resource ids need to be unique
    // only within one resource type.
    win::DialogTemplate t = Modal(161, L"格构柱截面", 320, 239);
    t.controls = {
        Control(IDC_STATIC, WC_BUTTON, L"", kGroup, 7, 4, 306, 208),
        Control(10237, kGridClass, L"", kGrid, 13, 14, 294, 174),
        Control(10143, WC_BUTTON, L"列修改", kCheck, 13, 195, 40, 10),
        Control(1001, WC_BUTTON, L"截面定义", kButton, 253, 193, 54, 14),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 96, 218, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 174, 218, 50, 14),
    };
    return t;
}

win::DialogTemplate ChordSectionsTemplate() {
    win::DialogTemplate t = Modal(162, L"格构柱主杆截面", 246, 240);
    // The buttons end at x 234, inside the group box that ends at 239. Adding and deleting use the
    // same ids, 10058 and 10061, as in templates 108 and 172.
    t.controls = {
        Control(IDC_STATIC, WC_BUTTON, L"", kGroup, 7, 4, 232, 210),
        Control(10238, kGridClass, L"Custom2", kGrid, 13, 14, 170, 194),
        Control(10058, WC_BUTTON, L"增加分段", kButton, 188, 14, 46, 14),
        Control(10355, WC_BUTTON, L"插入分段", kButton, 188, 36, 46, 14),
        Control(10061, WC_BUTTON, L"删除分段", kButton, 188, 58, 46, 14),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 60, 220, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 136, 220, 50, 14),
    };
    return t;
}

win::DialogTemplate ArrayColModifyTemplate() {
    // Passes its own style, which is kModal without DS_MODALFRAME.
    win::DialogTemplate t = Modal(172, L"对话框", 242, 200, WS_POPUP | WS_CAPTION | WS_SYSMENU);
    // The group box of height 4 has no text and serves as a dividing line above the bottom row.
    // The empty text 10333 has an id, so that code can fill it at run time.
    t.controls = {
        Control(10237, kGridClass, L"", kGrid, 10, 10, 180, 156),
        Control(10058, WC_BUTTON, L"增加", kButton, 196, 10, 40, 14),
        Control(10061, WC_BUTTON, L"删除", kButton, 196, 30, 40, 14),
        Control(IDC_STATIC, WC_BUTTON, L"", kGroup, 4, 170, 234, 4),
        Control(10333, WC_STATIC, L"", kLabel, 10, 182, 110, 8),
        Control(IDOK, WC_BUTTON, L"确定", kDefButton, 130, 179, 50, 14),
        Control(IDCANCEL, WC_BUTTON, L"取消", kButton, 186, 179, 50, 14),
    };
    return t;
}

// An array instead of an && chain: every initialiser is evaluated, from left to right, so a
// template that is refused does not keep the later ones from being registered.
const bool registered[] = {Register(SectionDefTemplate()), Register(TrussBeamSectionsTemplate()),
                           Register(TrussColumnSectionsTemplate()), Register(ChordSectionsTemplate()),
                           Register(ArrayColModifyTemplate())};

} // namespace
