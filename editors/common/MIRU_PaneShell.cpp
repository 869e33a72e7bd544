/*
 * Carries a pane from creation to release: dialog start-up fills the list, and the close button
 * ends the dialog before it asks for release.
 */
#include "editors/common/MIRU_PaneShell.h"

#include "bek.h"
#include "core/MIRU_PaneRequests.h"
#include "p4k.h"

void MIRU_RemoveDrawnEntities(std::vector<qDataBlock32>& handles) {
    for (const qDataBlock32& handle : handles) libP4K::RemoveEntity(handle);
    handles.clear();
}

MIRU_PaneShell::MIRU_PaneShell(UINT templateId, int closeButtonId, CWnd* parent, bool closeAsOk)
    : CDialogEx(templateId, parent), m_closeButtonId(closeButtonId), m_closeAsOk(closeAsOk) {}

MIRU_PaneShell::~MIRU_PaneShell() {
    if (!m_ClearHighlightOnClose) return;
    // The highlighting of placed components is host model state: it is switched off inside the bracket.
    libBEK::OpenCADDB();
    libBEK::CloseCADDB();
}

BOOL MIRU_PaneShell::OnInitDialog() {
    CDialogEx::OnInitDialog();
    InitPane();
    return TRUE;
}

void MIRU_PaneShell::InitPane() {
    // A derived FillList runs first, so values it puts into bound members still reach the controls
    // through UpdateData(FALSE).
    FillList();
    UpdateData(FALSE);
}

void MIRU_PaneShell::FillList() {}

void MIRU_PaneShell::OnCloseButton() {
    if (m_closeAsOk)
        CDialogEx::OnOK();
    else
        CDialogEx::OnCancel();
    // Asked for last, once the dialog has already ended.
    MIRU_RequestPaneRelease();
}
