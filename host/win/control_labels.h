// What a user reads off a dialog to name its parts: the label of each control, the caption of a dialog or
// pane, and the kind of a control in plain words. One set of rules serves the transcript (live windows)
// and miru-host's list of controls (the registered templates), so both name a control the same way.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "testing.h"
#include "win.h"

namespace host::win {

// A control as laid out in its dialog: rectangles of one dialog share one coordinate system (dialog units
// for a template, client pixels for a live dialog), which is all the rules below compare.
struct LaidControl {
    int id = IDC_STATIC;
    std::wstring className;
    std::wstring text;
    DWORD style = 0;
    RECT rect{};
    bool visible = true;
};

// A control's text as the user reads it: "&" mnemonics dropped, line breaks as spaces, surrounding spaces
// and a trailing ":" or "：" trimmed.
std::wstring shownText(const std::wstring& text);

// The text the dialog shows for controls[index]:
//  1. a button (push button, check box, radio) or a static shows its own text, when it has one; a group
//     box or a frame has no other;
//  2. else the nearest visible control on its left on the same line, when that is a static text;
//  3. else the nearest visible control just above it (overlapping it horizontally), when that is a static
//     text that does not already stand on the left of a control of its own line;
//  4. else the innermost group box with a text around it, unless that box frames the whole dialog.
// Group boxes and frames are never in the way in rules 2 and 3. "Same line": the two controls' vertical
// ranges hold each other's middle; a drop-down combo box counts with its closed height. Ties go to the
// earlier control in tab order. The text is the shownText of the control that gives it; empty when no
// rule gives one.
std::wstring controlLabel(const std::vector<LaidControl>& controls, std::size_t index);

// The caption a dialog shows: its own, else the text of its first control when that is a group box (the
// frame that names a pane, whose window has no caption of its own). Cleaned like a label.
std::wstring dialogCaption(const std::wstring& own, const std::vector<LaidControl>& controls);

// A dialog that has neither a caption bar nor a modal frame lives in a host bar: a pane.
bool isPaneStyle(DWORD style);

// "edit", "button", "check box", "radio", "group box", "combo box", "drop-down list", "list", "list view",
// "tree", "spin", "scroll bar", "grid", "static", "frame", "picture"; another class shows its class name.
std::string controlKind(const std::wstring& className, DWORD style);

// The controls of a template, and of a live dialog (its child windows in z order, as they stand now).
std::vector<LaidControl> laidControls(const ::win::DialogTemplate& dialog);
std::vector<LaidControl> laidControls(HWND dialog);

// The label of the live dialog's control of that id (empty when it has none or there is no such control).
std::wstring labelOf(HWND dialog, int id);

// The live dialog as the transcript names it: "dialog 110 \"正交网格\"", or "pane 115 \"圆管柱\"" for a pane,
// whose caption is its bar's title when the bar has one, else the pane's own caption or frame.
std::string shownTitle(HWND dialog);

// Writes a dialog answer to the transcript as it is taken, with the label of the control it names.
void transcriptDialogAnswer(HWND dialog, const testing::Answer& answer);

} // namespace host::win
