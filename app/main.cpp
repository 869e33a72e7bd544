// miru-host [SESSION] [--out DIR]: runs one modelling session headlessly and writes what it produced.
// miru-host --controls | --commands | --help | --version: lists what a session can answer and run, or
// says what miru-host is.
//
// Exit codes: 0 the session ran; 1 it ran and failed (module not loadable, unknown command, answers left
// unused, outputs or the host model not written), or the project's model file could not be read (then
// nothing ran); 2 bad arguments or a bad session, found before anything ran.
#include "catalog.h"
#include "default_session.h"
#include "outputs.h"
#include "project.h"
#include "runner.h"
#include "session.h"
#include "testing.h"
#include "usage.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

namespace {

// What the command line asks for: a session run, or one of the listings and texts.
enum class Mode { Run, Controls, Commands, Help, Version };

struct Arguments {
    Mode mode = Mode::Run;
    std::optional<std::string> session;
    std::string out = "miru-out";
    bool outGiven = false;
};

std::optional<Mode> listingOption(const std::string& a) {
    if (a == "--controls") return Mode::Controls;
    if (a == "--commands") return Mode::Commands;
    if (a == "--help") return Mode::Help;
    if (a == "--version") return Mode::Version;
    return std::nullopt;
}

// Returns false with a message on stderr when the arguments are not usable.
// --help and --version win over everything else; --controls and --commands stand alone.
bool readArguments(int argc, char** argv, Arguments& args) {
    const std::string kUsage = miru::app::usage();
    for (int i = 1; i < argc; ++i) {
        const std::optional<Mode> mode = listingOption(argv[i]);
        if (mode == Mode::Help || mode == Mode::Version) {
            args.mode = *mode;
            return true;
        }
    }
    std::optional<std::string> listing;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (const std::optional<Mode> mode = listingOption(a)) {
            if (listing && *listing != a) {
                std::cerr << "miru-host: " << *listing << " and " << a << " cannot be given together\n" << kUsage;
                return false;
            }
            listing = a;
            args.mode = *mode;
        } else if (a == "--out") {
            if (i + 1 >= argc || std::strlen(argv[i + 1]) == 0) {
                std::cerr << "miru-host: --out needs a folder\n" << kUsage;
                return false;
            }
            args.out = argv[++i];
            args.outGiven = true;
        } else if (a.size() > 1 && a[0] == '-') {
            std::cerr << "miru-host: unknown option " << a << "\n" << kUsage;
            return false;
        } else if (args.session) {
            std::cerr << "miru-host: only one session file may be given\n" << kUsage;
            return false;
        } else {
            args.session = a;
        }
    }
    // A listing runs no session and writes nothing.
    if (listing && (args.session || args.outGiven)) {
        std::cerr << "miru-host: " << *listing << " runs no session and writes no outputs: give it alone\n" << kUsage;
        return false;
    }
    return true;
}

// The whole file, or none with the reason.
std::optional<std::string> readFile(const std::string& path, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "it is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "read error";
        return std::nullopt;
    }
    return text;
}

miru::app::MessageProc loadModule(std::string& error) {
    const char* over = std::getenv("MIRU_MODULE");
    const std::string path = over && *over ? over : MIRU_MODULE_PATH;
    // The library stays loaded until the process ends, as with the real host.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        error = "cannot load the module " + path + ": " + dlerror();
        return nullptr;
    }
    void* entry = dlsym(library, "PlugInMessageProc");
    if (!entry) {
        error = "the module " + path + " has no PlugInMessageProc";
        return nullptr;
    }
    return reinterpret_cast<miru::app::MessageProc>(entry);
}

} // namespace

static int runHost(int argc, char** argv) {
    Arguments args;
    if (!readArguments(argc, argv, args)) return 2;
    if (args.mode == Mode::Help) {
        std::cout << miru::app::helpText();
        return 0;
    }
    if (args.mode == Mode::Version) {
        std::cout << miru::app::versionText();
        return 0;
    }
    if (args.mode == Mode::Controls || args.mode == Mode::Commands) {
        // The module is loaded as a session loads it: its templates register as the library loads.
        std::string error;
        const miru::app::MessageProc proc = loadModule(error);
        if (!proc) {
            std::cerr << "miru-host: " << error << "\n";
            return 1;
        }
        std::cout << (args.mode == Mode::Controls ? miru::app::controlsListing() : miru::app::commandsListing(proc));
        return 0;
    }

    std::string text;
    if (args.session) {
        std::string reason;
        std::optional<std::string> file = readFile(*args.session, reason);
        if (!file) {
            std::cerr << "miru-host: cannot read the session " << *args.session << ": " << reason << "\n";
            return 2;
        }
        text = std::move(*file);
    } else {
        text = miru::app::defaultSession();
    }
    const miru::session::Session session = miru::session::parse(text);
    if (session.error) {
        std::cerr << miru::session::formatError(*session.error) << "\n";
        return 2;
    }

    std::string error;
    const std::optional<std::filesystem::path> out = miru::app::makeOutputFolder(args.out, error);
    if (!out) {
        std::cerr << "miru-host: " << error << "\n";
        return 1;
    }
    // The project in the folder is opened before anything runs: a model file that cannot be read stops the
    // run here, with the folder as it was.
    if (!miru::app::openProject(*out, args.out, miru::app::startingProjectName(session.steps), !args.session,
                                error)) {
        std::cerr << "miru-host: " << error << "\n";
        return 1;
    }
    miru::app::watchProjectFiles();
    if (!miru::app::startDialogPictures(*out, error)) {
        std::cerr << "miru-host: " << error << "\n";
        return 1;
    }
    const miru::app::MessageProc proc = loadModule(error);
    if (!proc) {
        std::cerr << "miru-host: " << error << "\n";
        return 1;
    }

    // The pictures show the views as the user last saw them: just before the module was deactivated,
    // or at the end when the session leaves it active.
    std::string viewsError;
    bool viewsWritten = false;
    bool viewsFailed = false;
    const auto pictureViews = [&] {
        viewsWritten = true;
        if (!miru::app::writeViews(*out, viewsError)) viewsFailed = true;
    };
    const miru::app::RunResult result = miru::app::run(session.steps, proc, out->string() + "/", pictureViews);
    const std::string pictureFailures = miru::app::stopDialogPictures();
    bool written = miru::app::writeOutputs(*out, result.endedActive || !viewsWritten, error);
    // Once the outputs are written, everything is released: a session that leaves the module active ends its
    // activation without saving (message 19: panes, managers and document go, nothing is written), and then
    // the host's own windows (its view, the panes' bars) and objects go with the host.
    if (result.endedActive) {
        try {
            proc(19, nullptr, nullptr);
            host::testing::pumpMessages();
        } catch (...) {
            // The module guards its messages; nothing is left to tell after the outputs.
        }
    }
    host::testing::resetHost();
    if (viewsFailed) {
        error += (error.empty() ? "" : "; ") + viewsError;
        written = false;
    }
    if (!pictureFailures.empty()) {
        error += (error.empty() ? "" : "; ") + pictureFailures;
        written = false;
    }
    if (const std::string modelFailures = miru::app::modelSaveFailures(); !modelFailures.empty()) {
        error += (error.empty() ? "" : "; ") + modelFailures;
        written = false;
    }
    // A model that falls apart is told at once, whatever else happened.
    for (const std::string& line : result.pieces)
        std::cout << "miru-host: " << line << "\n";
    if (!written) std::cerr << "miru-host: " << error << "\n";
    if (!result.ok) std::cerr << "miru-host: " << result.error << "\n";
    if (!written || !result.ok) return 1;
    std::cout << "miru-host: session done; outputs in " << out->string() << "\n";
    return 0;
}

// Whatever escapes the run (a library's exception, memory running out) ends it with a message and exit 1
// instead of an abort.
int main(int argc, char** argv) {
    try {
        return runHost(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "miru-host: out of memory; the run ended here\n";
    } catch (const std::exception& e) {
        std::cerr << "miru-host: " << e.what() << "; the run ended here\n";
    } catch (...) {
        std::cerr << "miru-host: an exception ended the run\n";
    }
    return 1;
}
