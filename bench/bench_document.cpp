// Document file cost: saving and reading a domain of 20,000 small objects through the object framework,
// against JsonCpp alone parsing and writing the same JSON text. At the end the ratios are printed.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "kx.h"
#include "kx/kx_testing.h"

namespace {

constexpr int kObjects = 20000;

class BenchDoc : public KX_Object {
public:
    static const KX_RTTI* RTTI();
    const KX_RTTI* GetRTTI() const override { return RTTI(); }
};

class BenchItem : public KX_Object {
public:
    static const KX_RTTI* RTTI();
    const KX_RTTI* GetRTTI() const override { return RTTI(); }
    std::string name;
    double length = 0;
    int count = 0;
    bool flag = false;
    KX_ID ref;
};

void destroy(KX_Object* o) { delete o; }

const KX_RTTI* BenchDoc::RTTI() {
    static const KX_RTTI r("BenchDoc", KX_Object::RTTI(), 95001, sizeof(BenchDoc), 8,
                           [] { return static_cast<KX_Object*>(new BenchDoc); }, &destroy, true);
    return &r;
}

BenchItem* item(KX_Object* o) { return static_cast<BenchItem*>(o); }
const BenchItem* item(const KX_Object* o) { return static_cast<const BenchItem*>(o); }

const KX_RTTI* BenchItem::RTTI() {
    static const KX_RTTI* record = [] {
        static const KX_RTTI r("BenchItem", KX_Object::RTTI(), 95002, sizeof(BenchItem), 8,
                               [] { return static_cast<KX_Object*>(new BenchItem); }, &destroy, true);
        r.InsertMeta("Name", {[](const KX_Object* o, std::string& t) { t = item(o)->name; },
                              [](KX_Object* o, const std::string& t) {
                                  item(o)->name = t;
                                  return true;
                              }});
        r.InsertMeta("Length", {[](const KX_Object* o, std::string& t) {
                                    char buf[64];
                                    std::snprintf(buf, sizeof buf, "%.17g", item(o)->length);
                                    t = buf;
                                },
                                [](KX_Object* o, const std::string& t) {
                                    item(o)->length = std::atof(t.c_str());
                                    return true;
                                }});
        r.InsertMeta("Count", {[](const KX_Object* o, std::string& t) { t = std::to_string(item(o)->count); },
                               [](KX_Object* o, const std::string& t) {
                                   item(o)->count = std::atoi(t.c_str());
                                   return true;
                               }});
        r.InsertMeta("Flag", {[](const KX_Object* o, std::string& t) { t = item(o)->flag ? "true" : "false"; },
                              [](KX_Object* o, const std::string& t) {
                                  item(o)->flag = !t.empty() && (t[0] == 't' || t[0] == 'T');
                                  return true;
                              }});
        r.InsertMeta("Ref", {[](const KX_Object* o, std::string& t) { item(o)->ref.ToAStr(t); },
                             [](KX_Object* o, const std::string& t) {
                                 KX_ID id;
                                 id.FromAStr(t);
                                 if (id.IsValid() && !id.IsDerived(BenchItem::RTTI())) return false;
                                 item(o)->ref = id;
                                 return true;
                             }});
        KX_RTTI::Owner_Owned(BenchDoc::RTTI(), &r);
        return &r;
    }();
    return record;
}

std::string benchDir() {
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("miru_bench_document_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir;
}

std::wstring widePath(const std::string& narrow) { return std::wstring(narrow.begin(), narrow.end()); }

const std::string& docPath() {
    static const std::string p = benchDir() + "/bench.nadu";
    return p;
}

void buildDomain() {
    host::kx::reset();
    auto* doc = BenchDoc::RTTI()->CreateObject();
    doc->AddToDB(true, 0);
    KX_ID previous;
    for (int i = 0; i < kObjects; ++i) {
        auto* it = item(BenchItem::RTTI()->CreateObject());
        it->AddToDB(true, 0);
        it->SetOwner(doc->GetID());
        it->name = "构件-" + std::to_string(i);
        it->length = 1000.0 / (i + 3) + i;
        it->count = i * 7;
        it->flag = i % 2 == 0;
        it->ref = previous;
        previous = it->GetID();
    }
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void BM_FrameworkSave(benchmark::State& state) {
    buildDomain();
    for (auto _ : state)
        if (!KX_Domain::MIRU.DataToFile(widePath(docPath()))) state.SkipWithError("save failed");
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_FrameworkRead(benchmark::State& state) {
    buildDomain();
    KX_Domain::MIRU.DataToFile(widePath(docPath()));
    for (auto _ : state) {
        state.PauseTiming();
        host::kx::reset();
        state.ResumeTiming();
        if (!KX_Domain::MIRU.FileToData(widePath(docPath()))) state.SkipWithError("read failed");
    }
    if (host::kx::objectCount() != kObjects + 1) state.SkipWithError("read lost objects");
    state.SetItemsProcessed(state.iterations() * kObjects);
}

// JsonCpp alone: write the parsed document back to a file, as a program that keeps its data as JSON would.
void BM_JsonCppWrite(benchmark::State& state) {
    buildDomain();
    KX_Domain::MIRU.DataToFile(widePath(docPath()));
    Json::Value root;
    std::istringstream in(readFile(docPath()));
    Json::parseFromStream(Json::CharReaderBuilder(), in, &root, nullptr);
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    const std::string out = benchDir() + "/plain.json";
    for (auto _ : state) {
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file << Json::writeString(builder, root);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

// JsonCpp alone: read the file and parse it, visiting every member text.
void BM_JsonCppRead(benchmark::State& state) {
    buildDomain();
    KX_Domain::MIRU.DataToFile(widePath(docPath()));
    for (auto _ : state) {
        const std::string text = readFile(docPath());
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value root;
        reader->parse(text.data(), text.data() + text.size(), &root, nullptr);
        std::size_t chars = 0;
        for (const Json::Value& o : root["objects"])
            for (const Json::Value& m : o["members"]) chars += m.asString().size();
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

BENCHMARK(BM_FrameworkSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonCppWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameworkRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonCppRead)->Unit(benchmark::kMillisecond);

// Keeps the time per iteration of every run, to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* ours, const char* plain) {
        auto a = reporter.times.find(ours);
        auto b = reporter.times.find(plain);
        if (a != reporter.times.end() && b != reporter.times.end() && b->second > 0)
            std::printf("%s / %s = %.2f\n", ours, plain, a->second / b->second);
    };
    ratio("BM_FrameworkSave", "BM_JsonCppWrite");
    ratio("BM_FrameworkRead", "BM_JsonCppRead");
    host::kx::reset();
    std::filesystem::remove_all(benchDir());
    benchmark::Shutdown();
    return 0;
}
