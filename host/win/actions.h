// What the scripted user's actions share (user.cpp, cells.cpp): the control an action names, the texts
// that say why an action cannot be done, and choosing in a combo box.
#pragma once

#include <string>

#include "window_table.h"

namespace host::win {

// Why a user action could not be done; empty when it was done.
using Refusal = std::string;

// "control 1001 of dialog 110 \"正交网格\"".
std::string controlAt(HWND dialog, int id);
// What a control is, for refusals: "an edit", "a check box", "a list view", "a MFCGridCtrl window" ...
std::string kindText(const Window& w);
// The control of that id that a user can act on; null with the reason when the dialog has none, or it is
// hidden or disabled.
Window* usableControl(HWND dialog, int id, Refusal& why);
// Picks an item of a combo box by text or "#index" as a user does: the list drops down (its handler may
// fill it), the item is picked, the list closes up. The focus moves to the combo unless it is already in
// it. `where` names the combo in the refusal.
Refusal chooseInCombo(HWND combo, const std::wstring& item, const std::string& where);

// The cell answers (cells.cpp).
Refusal editCell(HWND dialog, int id, int row, int column, const std::wstring& text);
Refusal clickCell(HWND dialog, int id, int row, int column, bool twice);

} // namespace host::win
