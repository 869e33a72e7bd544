// The shell of every manager pane that the pane manager hosts: a modeless dialog on its own template
// with a close button, a list refill and a close-time clean-up flag.
#pragma once

#include <vector>

#include "p4k/data_block.h"
#include "win.h"

// Removes drawn entities from the main view and empties the list.
void MIRU_RemoveDrawnEntities(std::vector<qDataBlock32>& handles);

// What every manager pane shares: the template, the close button and the close-time clean-up flag.
class MIRU_PaneShell : public CDialogEx {
public:
    // closeAsOk: "关闭" ends the pane as OK does (the load panes, whose close button is IDOK), else as
    // Cancel does.
    MIRU_PaneShell(UINT templateId, int closeButtonId, CWnd* parent, bool closeAsOk = false);
    ~MIRU_PaneShell() override;

    BOOL OnInitDialog() override;  // the base, then InitPane

    // Fills the pane from the document; also run again when the pane is shown while it exists.
    virtual void InitPane();
    // Refills the pane's list from the component manager.
    virtual void FillList();

    // While set (1 from construction), the destructor switches the host highlighting of the pane's
    // components off inside the model database bracket.
    void SetClearHighlightOnClose(int flag) { m_ClearHighlightOnClose = flag; }
    int GetClearHighlightOnClose() const { return m_ClearHighlightOnClose; }

    int CloseButtonId() const { return m_closeButtonId; }

    // The module's drawing was cleared: forget highlighting (and drawn loads), so that closing the pane
    // later leaves the host model alone.
    virtual void ClearState() { SetClearHighlightOnClose(0); }

protected:
    // "关闭": ends (hides) the pane as OK or Cancel and asks the pane manager to release itself, which
    // destroys this pane once the handler has returned (MIRU_RequestPaneRelease).
    afx_msg void OnCloseButton();

    int m_ClearHighlightOnClose = 1;

private:
    int m_closeButtonId;
    bool m_closeAsOk;
};
