// Document file cost: saving and reading a domain of 20,000 small objects through the object framework,
// against JsonCpp alone writing and parsing the same JSON text. Both sides do the same file work (a
// temporary file flushed to disk and renamed; the whole file read at once) and run by turns within each
// iteration. At the end the ratios of the summed times are printed; save + read is held to at most 1.2
// times JsonCpp's write + parse.
#include <benchmark/benchmark.h>
#include <json/json.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kx.h"
#include "kx/kx_file.h"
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

// The JsonCpp side's file work, the same as the framework's: the whole text written to a temporary file
// beside the target, flushed to disk and renamed over it; the whole file read in one go.
bool writePlain(const std::string& path, const std::string& text) {
    std::string reason;
    return kx_detail::writeFileAtomically(path, text, reason);
}
std::string readPlain(const std::string& path) {
    std::string text, reason;
    kx_detail::readWholeFile(path, text, reason);
    return text;
}

using Clock = std::chrono::steady_clock;
double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// The sums of the four timed parts over all iterations.
struct Sums {
    double save = 0, read = 0, write = 0, parse = 0;
    long long iterations = 0;
};
Sums& sums() {
    static Sums s;
    return s;
}

// One iteration does all four parts one after the other, so that both sides run under the same load of
// the machine (a run of each side on its own, seconds apart, let the ratio swing by half when other work
// came and went). The domain is rebuilt before each read, untimed.
void BM_DocumentSideBySide(benchmark::State& state) {
    buildDomain();
    const std::string plainPath = benchDir() + "/plain.json";
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    Json::CharReaderBuilder readerBuilder;
    for (auto _ : state) {
        // The framework: save the domain, then read it back into an empty domain.
        Clock::time_point t0 = Clock::now();
        if (!KX_Domain::MIRU.DataToFile(widePath(docPath()))) state.SkipWithError("save failed");
        Clock::time_point t1 = Clock::now();
        state.PauseTiming();
        host::kx::reset();
        state.ResumeTiming();
        Clock::time_point t2 = Clock::now();
        if (!KX_Domain::MIRU.FileToData(widePath(docPath()))) state.SkipWithError("read failed");
        Clock::time_point t3 = Clock::now();
        if (host::kx::objectCount() != kObjects + 1) state.SkipWithError("read lost objects");

        // JsonCpp alone: parse the file the framework wrote, visiting every member text, and write the
        // parsed document back to a file, as a program that keeps its data as JSON would; its tree is freed
        // within the time, as the framework frees the tree it read.
        Clock::time_point t4 = Clock::now();
        Clock::time_point t5;
        {
            Json::Value root;
            {
                const std::string text = readPlain(docPath());
                std::unique_ptr<Json::CharReader> reader(readerBuilder.newCharReader());
                if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr))
                    state.SkipWithError("parse failed");
                std::size_t chars = 0;
                for (const Json::Value& o : root["objects"])
                    for (const Json::Value& m : o["members"])
                        chars += m.asString().size();
                benchmark::DoNotOptimize(chars);
            }
            t5 = Clock::now(); // the write's time includes freeing the tree
            if (!writePlain(plainPath, Json::writeString(builder, root))) state.SkipWithError("write failed");
        }
        Clock::time_point t6 = Clock::now();

        Sums& s = sums();
        s.save += msBetween(t0, t1);
        s.read += msBetween(t2, t3);
        s.parse += msBetween(t4, t5);
        s.write += msBetween(t5, t6);
        ++s.iterations;
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

BENCHMARK(BM_DocumentSideBySide)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const Sums& s = sums();
    if (s.iterations > 0 && s.write > 0 && s.parse > 0) {
        const double n = static_cast<double>(s.iterations);
        std::printf("per iteration (%lld): framework save %.2f ms, read %.2f ms; JsonCpp write %.2f ms, "
                    "parse %.2f ms\n",
                    s.iterations, s.save / n, s.read / n, s.write / n, s.parse / n);
        std::printf("save / JsonCpp write = %.2f\n", s.save / s.write);
        std::printf("read / JsonCpp parse = %.2f\n", s.read / s.parse);
        const double both = (s.save + s.read) / (s.write + s.parse);
        std::printf("save + read / JsonCpp write + parse = %.2f (goal <= 1.20: %s)\n", both,
                    both <= 1.2 ? "held" : "missed");
    }
    host::kx::reset();
    std::filesystem::remove_all(benchDir());
    benchmark::Shutdown();
    return 0;
}
