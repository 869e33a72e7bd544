// Writing the domain to its document file.
//
// Layout (JSON, UTF-8): a header object with "format" "kx-domain", "formatVersion" 1, the domain version
// text and "objects": one JSON object per live object in domain order, each on its own line:
//   {"class":"MIRU_Document","id":"1","members":{"Name":""},"owner":"0"}
// Member texts are whatever the class's registered writers produce.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "kx/kx_file.h"
#include "kx/kx_state.h"

using namespace kx_detail;

namespace {

std::string versionText(const kxVersion& v) {
    return std::to_string(v.part[0]) + "." + std::to_string(v.part[1]) + "." + std::to_string(v.part[2]) +
           "." + std::to_string(v.part[3]);
}

// The members of a class in the order the file lists them: by name (bytewise, as JsonCpp orders the keys
// of an object), a name registered twice once, with the text of its last registration. Indexes into
// allMembers(record).
std::vector<std::size_t> fileOrder(const KX_RTTI* record) {
    const std::vector<const KX_RTTI::Member*>& members = allMembers(record);
    std::vector<std::size_t> order(members.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&members](std::size_t a, std::size_t b) { return members[a]->name < members[b]->name; });
    std::vector<std::size_t> unique;
    unique.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        if (i + 1 == order.size() || members[order[i + 1]]->name != members[order[i]]->name)
            unique.push_back(order[i]);
    return unique;
}

// The whole document text; writers run in domain order, after every object's OnToFilePre. Each object is
// written straight into the text, as JsonCpp's compact writer writes it: the keys "class", "id",
// "members" and "owner" in that (sorted) order, the members by name.
std::string documentText(const kxVersion& version, std::size_t& written) {
    written = 0;
    for (std::uint64_t number : domainOrder())
        if (Entry* e = findLive(number)) e->object->OnToFilePre();

    const std::vector<std::uint64_t> order = domainOrder();
    std::string out = "{\n\"format\": \"kx-domain\",\n\"formatVersion\": 1,\n\"domainVersion\": \"" +
                      versionText(version) + "\",\n\"objects\": [";
    const KX_RTTI* lastRecord = nullptr;
    std::vector<std::size_t> memberOrder;
    std::vector<std::string> texts;
    bool first = true;
    for (std::uint64_t number : order) {
        const Entry* e = find(number);
        if (!e) continue;
        const std::vector<const KX_RTTI::Member*>& members = allMembers(e->record);
        if (e->record != lastRecord) {
            memberOrder = fileOrder(e->record);
            lastRecord = e->record;
        }
        // Every writer runs, in registration order; the file takes the texts in its own order.
        if (texts.size() < members.size()) texts.resize(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            texts[i].clear();
            members[i]->funcs.write(e->object, texts[i]);
        }
        ++written;
        out += first ? "\n" : ",\n";
        first = false;
        out += "{\"class\":";
        appendJsonString(out, e->record->GetName());
        out += ",\"id\":";
        appendJsonString(out, idText(number));
        out += ",\"members\":";
        if (memberOrder.empty()) {
            out += "{}";
        } else {
            char separator = '{';
            for (std::size_t i : memberOrder) {
                out += separator;
                separator = ',';
                appendJsonString(out, members[i]->name);
                out += ':';
                appendJsonString(out, texts[i]);
            }
            out += '}';
        }
        out += ",\"owner\":";
        const std::uint64_t owner = Access::owner(*e->object);
        appendJsonString(out, find(owner) ? idText(owner) : std::string("0"));
        out += '}';
    }
    out += "\n]\n}\n";
    return out;
}

} // namespace

void kx_detail::appendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    // The first byte that needs an escape (a control character, a quote or a backslash), or the end: eight
    // bytes at a time, the last word overlapping the one before (each test is exact: a byte of 0x80 or
    // more passes); a text shorter than a word byte by byte.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    const auto plainWord = [&](std::size_t at) {
        std::uint64_t v = 0;
        std::memcpy(&v, text.data() + at, 8);
        const std::uint64_t quote = v ^ (kOnes * '"'), backslash = v ^ (kOnes * '\\');
        const std::uint64_t special = ((v - kOnes * 0x20) & ~v) | ((quote - kOnes) & ~quote) |
                                      ((backslash - kOnes) & ~backslash);
        return (special & kHighs) == 0;
    };
    const auto plainByte = [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c >= 0x20 && c != '"' && c != '\\';
    };
    std::size_t first = 0;
    if (text.size() >= 8) {
        while (first + 8 <= text.size() && plainWord(first)) first += 8;
        if (first + 8 > text.size() && plainWord(text.size() - 8)) first = text.size();
    }
    while (first < text.size() && plainByte(text[first])) ++first;
    if (first == text.size()) { // most texts need no escape: the quotes and the text in one step
        const std::size_t at = out.size();
        out.resize(at + text.size() + 2);
        char* p = out.data() + at;
        *p = '"';
        if (!text.empty()) std::memcpy(p + 1, text.data(), text.size());
        p[text.size() + 1] = '"';
        return;
    }
    out += '"';
    std::size_t plain = 0; // start of the run of bytes that need no escape
    for (std::size_t i = first; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    out.append(text, plain, text.size() - plain);
    out += '"';
}

bool KX_Domain::DataToFile(const std::wstring& path) {
    const std::string narrow = toUtf8(path);
    std::string reason;
    std::size_t written = 0;
    try {
        const std::string text = documentText(m_version, written);
        tellFileObserver(false, true, narrow, written, &text);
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
