// A user's whole session at scale, as miru-host runs it: N four-legged lattice columns (the lattice-column
// editor's defaults), each carrying the pipe ground-wire column its "+" makes, placed 10 m apart from the
// pane; N - 1 rectangular truss beams between neighbouring column tops; the host's preprocessing, a save,
// and the stop (which saves again); then the outputs (model.json, the transcript, the views, the
// combinations, the model pictures), with every dialog pictured as miru-host does. Each size runs in a
// child process of its own, so that its peak memory (the child's maximum resident set) is its own.
//
// The time of a run is the child's processor time. Each size runs three times, and its fastest run counts
// (its time, its memory and its share), as the machine's other work only ever adds to a run. Printed:
// 1,000 against 100 copies (goal at most 11),
// the peak memory per copy at 1,000 (goal at most 1.5 MB), and the share of the session's processor time
// spent writing the host's model files, the project's model file at every document save and model.json
// (goal at most a third).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "bek/bek_testing.h"
#include "bench_ratios.h"
#include "module/MIRU_Command.h"
#include "outputs.h"
#include "project.h"
#include "runner.h"
#include "session.h"
#include "testing.h"

namespace {

namespace fs = std::filesystem;

std::string SessionText(int copies) {
    std::string s = "start\n"
                    "click 10186\n"  // 添加 a lattice column (矩形)
                    "click 10227\n"  // "+": a pipe ground-wire column for its top
                    "ok\nok\n"       // the ground-wire column, the lattice column
                    "click 10192\n"; // 布置
    for (int i = 0; i < copies; ++i)
        s += "pick " + std::to_string(10000 * i) + " 0 0\n";
    s += "esc\ncommand TrussColumn\n"
         "check 10175 1\n" // 矩形
         "check 10143 1\n" // 添加桁架梁时指定长度
         "click 10176\n"   // 添加
         "pick 300 -300 24000\npick 9700 -300 24000\nok\n"
         "click 1011\n"; // 布置
    for (int i = 0; i + 1 < copies; ++i)
        s += "pick " + std::to_string(10000 * i + 300) + " -300 24000\npick " +
             std::to_string(10000 * (i + 1) - 300) + " -300 24000\n";
    s += "esc\ncommand TrussBeam\n"
         "message 80 IDModule_FALDO IDTOAM_ROOT\n"
         "message 16\n"
         "stop\n";
    return s;
}

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
}

struct Outcome {
    bool ok = false;
    double cpu = 0;        // the child's processor seconds
    double modelFiles = 0; // of which writing the model files
    double peakMB = 0;     // the child's maximum resident set
};

// The session in this process, as miru-host's main runs it; 0 when it ran and its outputs were written.
int RunSession(const std::string& text, const fs::path& dir) {
    const miru::session::Session session = miru::session::parse(text);
    if (session.error) return 2;
    std::string error;
    miru::app::watchProjectFiles();
    if (!miru::app::startDialogPictures(dir, error)) return 3;
    bool viewsWritten = false;
    const auto views = [&] { viewsWritten = miru::app::writeViews(dir, error); };
    const miru::app::RunResult result = miru::app::run(session.steps, &PlugInMessageProc, dir.string() + "/", views);
    (void)miru::app::stopDialogPictures();
    const bool written = miru::app::writeOutputs(dir, result.endedActive || !viewsWritten, error);
    host::testing::resetHost();
    return result.ok && written && miru::app::modelSaveFailures().empty() ? 0 : 1;
}

Outcome RunInChild(int copies) {
    const fs::path dir = fs::temp_directory_path() / ("miru-bench-session-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string text = SessionText(copies);
    int pipeFds[2];
    Outcome outcome;
    if (pipe(pipeFds) != 0) return outcome;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        double report[2] = {-1, 0};
        if (RunSession(text, dir) == 0) {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            report[0] = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
            report[1] = host::bek::modelFileSeconds();
        }
        if (write(pipeFds[1], report, sizeof report) != static_cast<ssize_t>(sizeof report)) _exit(1);
        _exit(0);
    }
    close(pipeFds[1]);
    double report[2] = {-1, 0};
    const bool read = ::read(pipeFds[0], report, sizeof report) == static_cast<ssize_t>(sizeof report);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    fs::remove_all(dir);
    outcome.ok = read && report[0] >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.cpu = report[0];
    outcome.modelFiles = report[1];
    outcome.peakMB = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return outcome;
}

std::map<int, Outcome>& Outcomes() {
    static std::map<int, Outcome> outcomes;
    return outcomes;
}

void BM_Session(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const Outcome o = RunInChild(copies);
        if (!o.ok) {
            state.SkipWithError("the session failed");
            return;
        }
        state.SetIterationTime(o.cpu);
        const auto [kept, first] = Outcomes().emplace(copies, o);
        if (!first && o.cpu < kept->second.cpu) kept->second = o;
        state.counters["peak_MB"] = o.peakMB;
        state.counters["peak_MB_per_copy"] = o.peakMB / copies;
        state.counters["model_files_share"] = o.cpu > 0 ? o.modelFiles / o.cpu : 0;
    }
}
BENCHMARK(BM_Session)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    const int code =
        bench_ratios::RunAndPrintRatios(argc, argv,
                                        {{"BM_Session/1000/iterations:1/repeats:3/manual_time",
                                          "BM_Session/100/iterations:1/repeats:3/manual_time", 11.0,
                                          "a session of 1,000 against 100 copies, processor time"}});
    for (const auto& [copies, o] : Outcomes()) {
        const double share = o.cpu > 0 ? o.modelFiles / o.cpu : 0;
        std::printf("%d copies: %.2f s processor time, peak %.0f MB (%.2f MB per copy%s), model files %.2f s "
                    "= %.1f %% (goal <= 33.3 %%: %s)\n",
                    copies, o.cpu, o.peakMB, o.peakMB / copies,
                    copies == 1000 ? (o.peakMB / copies <= 1.5 ? ", goal <= 1.5: held" : ", goal <= 1.5: missed")
                                   : "",
                    o.modelFiles, 100 * share, share <= 1.0 / 3 ? "held" : "missed");
    }
    return code;
}
