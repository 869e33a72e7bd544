// Writing the domain to its document file.
//
// Layout (JSON, UTF-8): a header object with "format" "kx-domain", "formatVersion" 1, the domain version
// text and "objects": one JSON object per live object in domain order, each on its own line:
//   {"class":"MIRU_Document","id":"1","members":{"Name":""},"owner":"0"}
// Member texts are whatever the class's registered writers produce.
#include <json/json.h>

#include <memory>
#include <sstream>

#include "kx/kx_file.h"
#include "kx/kx_state.h"

using namespace kx_detail;

namespace {

std::string versionText(const kxVersion& v) {
    return std::to_string(v.part[0]) + "." + std::to_string(v.part[1]) + "." + std::to_string(v.part[2]) +
           "." + std::to_string(v.part[3]);
}

std::unique_ptr<Json::StreamWriter> compactWriter() {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return std::unique_ptr<Json::StreamWriter>(builder.newStreamWriter());
}

// The whole document text; writers run in domain order, after every object's OnToFilePre.
std::string documentText(const kxVersion& version, std::size_t& written) {
    written = 0;
    for (std::uint64_t number : domainOrder())
        if (Entry* e = findLive(number)) e->object->OnToFilePre();

    const std::vector<std::uint64_t> order = domainOrder();
    auto writer = compactWriter();
    std::ostringstream out;
    out << "{\n\"format\": \"kx-domain\",\n\"formatVersion\": 1,\n\"domainVersion\": \"" << versionText(version)
        << "\",\n\"objects\": [";
    // One value is reused for every object: keys stay in place and only the texts change, which saves most
    // of the allocations. Its member table is emptied when the class changes.
    Json::Value object(Json::objectValue);
    Json::Value& className = object["class"];
    Json::Value& id = object["id"];
    Json::Value& ownerId = object["owner"];
    Json::Value& members = object["members"] = Json::Value(Json::objectValue);
    const KX_RTTI* lastRecord = nullptr;
    std::string text;
    bool first = true;
    for (std::uint64_t number : order) {
        const Entry* e = find(number);
        if (!e) continue;
        if (e->record != lastRecord) {
            members.clear();
            className = e->record->GetName();
            lastRecord = e->record;
        }
        id = idText(number);
        const std::uint64_t owner = Access::owner(*e->object);
        ownerId = find(owner) ? idText(owner) : std::string("0");
        for (const KX_RTTI::Member* m : allMembers(e->record)) {
            text.clear();
            m->funcs.write(e->object, text);
            members[m->name] = text;
        }
        ++written;
        out << (first ? "\n" : ",\n");
        first = false;
        writer->write(object, &out);
    }
    out << "\n]\n}\n";
    return out.str();
}

} // namespace

bool KX_Domain::DataToFile(const std::wstring& path) {
    const std::string narrow = toUtf8(path);
    std::string reason;
    std::size_t written = 0;
    try {
        const std::string text = documentText(m_version, written);
        if (writeFileAtomically(narrow, text, reason)) {
            diagnostics().lastError.clear();
            tellFileObserver(false, true, narrow, written);
            return true;
        }
    } catch (const std::exception& e) {
        reason = e.what();
    }
    reportFileFailure(false, narrow, reason);
    tellFileObserver(false, false, narrow, 0);
    return false;
}
