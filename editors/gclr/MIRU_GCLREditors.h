// The ground-wire column editors as the ground-wire column pane and the column editors open them: modal,
// without a parent. An invalid `id` makes the editor create a new column in the document at once (its
// defaults from `single`), which Cancel destroys again; a valid one edits that column. After IDOK `id`
// holds the edited or created column. The result is the dialog's (IDOK or IDCANCEL).
#pragma once

#include "kx.h"
#include "win.h"

// The pipe kind; `rodOnly` is the editor's second flag: a new column that is not standalone then starts as
// a bare lightning rod (the "+" of the lattice-column and wind-sail editors) instead of a ground-wire part
// with its program "GX_1" (the "+" of the pipe-column and A-frame editors).
INT_PTR MIRU_RunGCLRPipeEditor(KX_ID& id, bool single, bool rodOnly);
// The rectangular-lattice kind.
INT_PTR MIRU_RunGCLRTruss4Editor(KX_ID& id, bool single);
// The triangular-lattice kind.
INT_PTR MIRU_RunGCLRTruss3Editor(KX_ID& id, bool single);
