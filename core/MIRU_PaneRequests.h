// What the rest of the module asks of the docked pane manager, which sits at the module's top and defines
// these: the folders below it call them without depending on it.
#pragma once

// Refills the list of the open pane from the document (the manager is made when there is none).
void MIRU_RefreshPanes();
// Releases the pane manager, and so destroys the open pane, once the message being handled has returned:
// a pane's own button handler may ask for it.
void MIRU_RequestPaneRelease();
