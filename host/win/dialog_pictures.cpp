// Pictures of the dialogs a session opened: while a folder is set, each dialog (modal or modeless) is
// drawn into it as it stands just before it closes, with the user's last answers in it, as
// "NN-ID.png" (NN the dialog's place in the order of closing, ID its template).
#include <cstdio>
#include <string>
#include <vector>

#include "picture.h"
#include "window_table.h"
#include "testing.h"

namespace host::win {
namespace {

struct DialogPictures {
    std::string folder;  // empty: no pictures
    int taken = 0;
    std::vector<std::string> errors;
};

DialogPictures& pictures() {
    static DialogPictures p;
    return p;
}

void resetDialogPictures() {
    DialogPictures& p = pictures();
    p.taken = 0;
    p.errors.clear();
}

testing::ResetRegistration registration{35, "win-dialog-pictures", &resetDialogPictures};

} // namespace

void pictureDialogBeforeClose(HWND handle) {
    DialogPictures& p = pictures();
    const Window* w = find(handle);
    if (p.folder.empty() || !w || w->kind != Kind::Dialog || w->templateId == 0) return;
    char name[32];
    std::snprintf(name, sizeof name, "%02d-%d.png", ++p.taken, w->templateId);
    std::string error;
    if (!writeWindowPng(handle, p.folder + "/" + name, &error))
        p.errors.push_back(std::string(name) + ": " + (error.empty() ? "not written" : error));
}

} // namespace host::win

namespace host::testing {

void setDialogPictures(const std::string& folder) {
    host::win::pictures().folder = folder;
    host::win::resetDialogPictures();
}

std::vector<std::string> dialogPictureErrors() { return host::win::pictures().errors; }

} // namespace host::testing
