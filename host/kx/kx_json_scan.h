// The JSON of a document file as the document read needs it: per stored object its class, id and owner
// texts and its member texts, and the header's format and format version.
//
// Two readers give this outline. JsonCpp in strict mode is the reference: what it refuses is not a document,
// with its message. Before it, a reader of our own reads the usual documents straight from the text; it
// accepts only a plainly safe part of JSON (no duplicate keys, no raw control bytes in texts, the short
// escapes and \u escapes outside the surrogates, integers of at most 18 digits without a fraction or an
// exponent, nesting at most 64 deep, a root object) and declines everything else, which JsonCpp then reads
// as before. On what it accepts, it gives the outline that JsonCpp's tree gives.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

namespace kx_detail {

struct StoredMember {
    std::string_view name;
    std::string_view text;
};

struct StoredObject {
    bool isObject = false;       // the entry of "objects" is a JSON object; nothing below is set otherwise
    bool hasClass = false;       // "class" is there as a text
    bool hasId = false;          // "id" is there as a text
    bool hasOwner = false;       // "owner" is there as a text
    bool hasMembers = false;     // "members" is there as a JSON object
    bool membersAreTexts = true; // every value in "members" is a text
    std::string_view cls, id, owner;
    std::size_t firstMember = 0; // the members that are texts, in DocumentOutline::members
    std::size_t memberCount = 0;
};

struct DocumentOutline {
    bool rootIsObject = false;
    bool isDomainFormat = false;     // "format" is the text "kx-domain"
    bool formatVersionIsOne = false; // "formatVersion" is the integer 1
    bool hasObjects = false;         // "objects" is an array
    std::vector<StoredObject> objects;
    std::vector<StoredMember> members;
    // Texts that held escapes, decoded. The views point here, into the document text or into a JsonCpp
    // tree, whichever the outline was read from; it lives as long as they do.
    std::deque<std::string> decoded;
};

// The text without the UTF-8 byte order mark it may begin with.
std::string_view withoutBom(std::string_view text);

// Reads the document text (after its byte order mark) when it lies in the safe part of JSON: true with
// the outline filled. False when it declines; the outline is then to be discarded.
bool scanDocument(std::string_view text, DocumentOutline& outline);

// JsonCpp's strict parse of the document text, a UTF-8 byte order mark skipped; false with the reason
// "不是有效的 JSON（...）" giving the first line of JsonCpp's message. Throws what JsonCpp throws.
bool parseJson(const std::string& content, Json::Value& root, std::string& reason);

// The outline of a tree JsonCpp parsed; its views point into the tree.
void outlineOf(const Json::Value& root, DocumentOutline& outline);

// The outline of the document text through our reader (unless ownReader is false), else through JsonCpp
// into tree (false with the reason when JsonCpp refuses it). The views point into content or tree.
bool readOutline(const std::string& content, bool ownReader, Json::Value& tree, DocumentOutline& outline,
                 std::string& reason);

// Whether two outlines hold the same: flags, texts, and each object's members as a set.
bool sameOutline(const DocumentOutline& a, const DocumentOutline& b);

} // namespace kx_detail
