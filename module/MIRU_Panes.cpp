#include "module/MIRU_Panes.h"

#include "bek.h"
#include "module/MIRU_PaneMgr.h"
#include "p4k.h"

#define MIRU_PANE_MESSAGE_MAP(Class)                                                                          \
    BEGIN_MESSAGE_MAP(Class, MIRU_PaneShell)                                                                 \
        ON_BN_CLICKED(Class::IDC_CLOSE, &Class::OnCloseButton)                                                \
    END_MESSAGE_MAP()

MIRU_PANE_MESSAGE_MAP(MIRU_Dlg_WindSailColumnMgr)
MIRU_PANE_MESSAGE_MAP(MIRU_Dlg_GCLRMgr)

#undef MIRU_PANE_MESSAGE_MAP
