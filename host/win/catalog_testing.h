// The dialogs and panes that the loaded module can open, with their controls, as a session writer reads
// them to answer `set ID TEXT`, `click ID` and the like. Names come from the same rules as the transcript's
// (control_labels.h).
#pragma once

#include <string>
#include <vector>

namespace host::win {

struct CatalogControl {
    int id = 0;          // -1 for a control without an id of its own (IDC_STATIC)
    std::string kind;    // "edit", "button", "check box", ... (controlKind)
    std::string text;    // the template's text (UTF-8)
    std::string label;   // the text the dialog shows for it, when it differs from its own text
};

struct CatalogDialog {
    int id = 0;          // template id
    bool pane = false;   // lives in a host bar (no caption bar, no modal frame)
    std::string caption; // as shown: the template's caption, else its frame's text
    std::vector<CatalogControl> controls;  // in tab order
};

// Every dialog template registered under the plug-in module, in ascending id.
std::vector<CatalogDialog> dialogCatalog();

} // namespace host::win
