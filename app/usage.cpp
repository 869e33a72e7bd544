/*
 * Builds the command line's own texts as strings and prints nothing itself, so the caller decides
 * where they go. The help text starts with the usage lines, so a change to those shows up in both.
 */
#include "usage.h"

namespace miru::app {

// The second line is indented by seven spaces, the width of "usage: ", so that both forms of the
// call line up. helpText() relies on the closing newline: its own leading newline then makes a
// blank line.
std::string usage() {
    return "usage: miru-host [SESSION] [--out DIR]\n"
           "       miru-host --controls | --commands | --help | --version\n";
}

// The text is fixed and takes nothing from the code that reads options or writes outputs, so a
// changed option, default folder, output name or exit code must be changed here by hand too.
std::string helpText() {
    return usage() +
           "\n"
           "Runs one modelling session without a screen: loads the module, runs the steps of SESSION (the\n"
           "built-in default session when none is given) and writes what came out into the output folder.\n"
           "\n"
           "options:\n"
           "  --out DIR     the output folder, which is also the project folder (default: miru-out)\n"
           "  --controls    lists every dialog and pane the module can open: template id and caption, then\n"
           "                one line per control (id, kind, text and the label the transcript shows)\n"
           "  --commands    lists every command a session can run (`command NAME`), with its title\n"
           "  --help        shows this text\n"
           "  --version     shows the version\n"
           "\n"
           "outputs, in DIR:\n"
           "  NAME.nadu           the document (NAME is the project name, miru unless the session names one)\n"
           "  NAME.model.json     the host model kept with the project, saved with the document and read\n"
           "                      back by the next run into DIR\n"
           "  model.json          the host's structural model, as canonical JSON (docs/model-file.md)\n"
           "  combinations.json   the load-combination templates the module saved last\n"
           "  transcript.txt      what the user saw and answered, in order\n"
           "  dialogs/NN-ID.png   a picture of each dialog and pane, as it stood just before it closed\n"
           "  views/*.svg         a picture of each 3D view, as it stood before the last stop\n"
           "  views/model.svg     the host model at the end (isometric, front, plan; also model.png)\n"
           "\n"
           "exit codes: 0 the session ran; 1 it ran and failed (module not loadable, unknown command,\n"
           "answers left unused or unusable, outputs, a document or the host model not written, an\n"
           "exception or lack of memory in the session, or the project's\n"
           "model file unreadable, when nothing ran); 2 bad arguments or a bad session, nothing ran.\n";
}

// The first piece is made a std::string because + cannot join two plain character arrays.
std::string versionText() { return std::string("miru-host ") + MIRU_VERSION + "\n"; }

} // namespace miru::app
