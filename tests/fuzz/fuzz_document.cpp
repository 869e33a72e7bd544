// Fuzzes the document reader: the input is written to a file and read with FileToData into an empty domain.
// Whatever the input, the framework must stay consistent:
//   - a refused file leaves the domain empty;
//   - an accepted one gives live objects whose ids, classes and owner chains agree, and which save and read
//     back to the same dump.
// The read's own JSON reader is held to JsonCpp's strict parse: what it accepts JsonCpp accepts too, with
// the same outline.
// Then the input is the project's document as the module meets it: activation (message 82) reads it and
// draws what it holds, message 16 saves, the deactivation (message 81) saves again and ends the
// activation. A file that the read refused or read only in part (skipping objects) must still be there,
// byte for byte, after both automatic saves; nothing may crash.
// The domain is reset after each input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <json/json.h>

#include "core/MIRU_Object.h"
#include "kx.h"
#include "module/MIRU_Command.h"
#include "kx/kx_json_scan.h"
#include "kx/kx_testing.h"
#include "testing.h"

namespace {

// A small class of our own with a validated reference, so that inputs can exercise references and refusals
// beside whatever classes the module registers.
class FuzzItem : public KX_Object {
public:
    static const KX_RTTI* RTTI();
    const KX_RTTI* GetRTTI() const override { return RTTI(); }
    KX_ID ref;
    double size = 1;
};

const KX_RTTI* FuzzItem::RTTI() {
    static const KX_RTTI* record = [] {
        static const KX_RTTI r("FuzzItem", KX_Object::RTTI(), 97001, sizeof(FuzzItem), 8,
                               [] { return static_cast<KX_Object*>(new FuzzItem); },
                               [](KX_Object* o) { delete o; }, true);
        r.InsertMeta("Ref", {[](const KX_Object* o, std::string& t) { static_cast<const FuzzItem*>(o)->ref.ToAStr(t); },
                             [](KX_Object* o, const std::string& t) {
                                 KX_ID id;
                                 id.FromAStr(t);
                                 if (id.IsValid() && !id.IsDerived(FuzzItem::RTTI())) return false;
                                 static_cast<FuzzItem*>(o)->ref = id;
                                 return true;
                             }});
        r.InsertMeta("Size", {[](const KX_Object* o, std::string& t) {
                                  char buf[64];
                                  std::snprintf(buf, sizeof buf, "%.17g", static_cast<const FuzzItem*>(o)->size);
                                  t = buf;
                              },
                              [](KX_Object* o, const std::string& t) {
                                  const double v = std::atof(t.c_str());
                                  if (!(v > 0)) return false;
                                  static_cast<FuzzItem*>(o)->size = v;
                                  return true;
                              }});
        KX_RTTI::Owner_Owned(&r, &r);
        return &r;
    }();
    return record;
}

std::wstring wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

const std::string& inputPath() {
    static const std::string p = "/tmp/fuzz_document_" + std::to_string(::getpid()) + ".nadu";
    return p;
}
const std::string& savePath() {
    static const std::string p = "/tmp/fuzz_document_" + std::to_string(::getpid()) + "_again.nadu";
    return p;
}

// Removes the two files when the fuzzer exits. Its constructor makes the paths first, so that they are
// destroyed after it.
struct TempFiles {
    TempFiles() {
        (void)inputPath();
        (void)savePath();
    }
    ~TempFiles() {
        std::remove(inputPath().c_str());
        std::remove(savePath().c_str());
    }
};

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "framework inconsistent: %s\n%s", what, host::kx::dump().c_str());
    std::abort();
}

void ownReaderAgreesWithJsonCpp(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    kx_detail::DocumentOutline ours;
    if (!kx_detail::scanDocument(kx_detail::withoutBom(text), ours)) return;  // declined: JsonCpp reads it
    Json::Value tree;
    std::string reason;
    bool parsed = false;
    try {
        parsed = kx_detail::parseJson(text, tree, reason);
    } catch (const std::exception&) {
    }
    if (!parsed) broken("our JSON reader accepted what JsonCpp refuses");
    kx_detail::DocumentOutline theirs;
    kx_detail::outlineOf(tree, theirs);
    if (!kx_detail::sameOutline(ours, theirs)) broken("our JSON reader and JsonCpp read different outlines");
}

void checkConsistent() {
    const KX_Domain::ObjectMap all = KX_Domain::MIRU.GetObjects();
    std::size_t count = 0;
    for (const auto& [record, objects] : all) {
        for (const auto& [number, id] : objects) {
            ++count;
            KX_Object* object = id.GetObj();
            if (!object || !id.IsValid()) broken("listed id is not live");
            if (object->GetID() != id) broken("object does not know its id");
            if (!id.IsExactly(record) || object->GetRTTI() != record) broken("object listed under another class");
            if (!record->IsConcrete()) broken("object of an abstract class");
            std::size_t steps = 0;
            for (KX_ID up = object->GetOwner(); up.IsValid(); up = up.GetObj()->GetOwner())
                if (++steps > host::kx::objectCount()) broken("ownership cycle");
            if (record->GetObjects().count(number) != 1) broken("class query misses the object");
        }
    }
    if (count != host::kx::objectCount()) broken("domain listing and object count differ");
}

const std::string& projectFolder() {
    static const std::string p = "/tmp/fuzz_document_" + std::to_string(::getpid()) + "_project/";
    return p;
}

struct ProjectFolder {
    ProjectFolder() { (void)projectFolder(); }
    ~ProjectFolder() {
        std::error_code error;
        std::filesystem::remove_all(projectFolder(), error);
    }
};

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void throughTheModule(const std::uint8_t* data, std::size_t size) {
    static const ProjectFolder cleanup;
    host::testing::resetHost();
    std::error_code error;
    std::filesystem::create_directories(projectFolder(), error);
    host::testing::setProject(projectFolder(), "P");
    const std::string file = projectFolder() + "P.nadu";
    const std::string original(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << original;
    }
    wchar_t moduleId[] = L"IDModule_FALDO";
    PlugInMessageProc(82, nullptr, moduleId);
    const bool kept = LastReadFailed();
    PlugInMessageProc(16, nullptr, nullptr);
    if (kept && fileText(file) != original) broken("message 16 replaced a document it could not read whole");
    PlugInMessageProc(81, moduleId, nullptr);
    if (kept && fileText(file) != original) broken("message 81 replaced a document it could not read whole");
    host::testing::resetHost();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)FuzzItem::RTTI();
    static const TempFiles cleanup;
    ownReaderAgreesWithJsonCpp(data, size);
    host::testing::resetHost();
    if (std::FILE* f = std::fopen(inputPath().c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }
    if (!KX_Domain::MIRU.FileToData(wide(inputPath()))) {
        if (host::kx::objectCount() != 0) broken("a refused file left objects");
        if (host::kx::lastFileError().empty()) broken("a refused file gave no message");
    } else {
        checkConsistent();
        const std::string before = host::kx::dump();
        if (!KX_Domain::MIRU.DataToFile(wide(savePath()))) broken("saving what was read failed");
        host::testing::resetHost();
        if (!KX_Domain::MIRU.FileToData(wide(savePath()))) broken("reading what was saved failed");
        checkConsistent();
        if (host::kx::dump() != before) broken("save and read changed the domain");
    }
    host::testing::resetHost();
    throughTheModule(data, size);
    return 0;
}
