// The two readers of a document's JSON into its outline: our own over the safe part of JSON, and JsonCpp's
// strict parse with the walk over its tree. See kx_json_scan.h for what the safe part is.
#include "kx/kx_json_scan.h"

#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace kx_detail {

namespace {

constexpr int kDeepest = 64;                 // nesting of objects and arrays our reader follows
constexpr std::size_t kLongestInteger = 18;  // digits of an integer it reads (well inside 64 bits)
constexpr std::size_t kUnsortedKeys = 64;    // keys of one object it checks for repeats one by one

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bytes that end a plain run inside a text: the quote, the backslash and the control bytes.
struct TextStops {
    bool stop[256] = {};
    constexpr TextStops() {
        for (int c = 0; c < 0x20; ++c) stop[c] = true;
        stop[static_cast<unsigned char>('"')] = true;
        stop[static_cast<unsigned char>('\\')] = true;
    }
};
constexpr TextStops kTextStops;

// Reads one document text. Every member returns false to decline; nothing it declines is half read into
// the outline in a way that matters, as a declined outline is discarded.
class Scanner {
public:
    Scanner(std::string_view text, DocumentOutline& outline)
        : p_(text.data()), end_(text.data() + text.size()), out_(outline), keys_(kDeepest + 1) {}

    bool document() {
        space();
        if (!at('{')) return false;  // a root array is valid JSON but no document: JsonCpp says which
        ++p_;
        out_.rootIsObject = true;
        const bool ok = object([this](std::string_view key) {
            if (key == "format" && at('"')) {
                std::string_view format;
                if (!text(format)) return false;
                out_.isDomainFormat = format == "kx-domain";
                return true;
            }
            if (key == "formatVersion" && p_ != end_ && (*p_ == '-' || (*p_ >= '0' && *p_ <= '9'))) {
                std::string_view digits;
                if (!integer(digits)) return false;
                out_.formatVersionIsOne = digits == "1";
                return true;
            }
            if (key == "objects" && at('[')) {
                ++p_;
                out_.hasObjects = true;
                return array([this] { return storedObject(); });
            }
            return skipValue();
        });
        if (!ok) return false;
        space();
        return p_ == end_;
    }

private:
    void space() {
        while (p_ != end_ && isSpace(*p_)) ++p_;
    }
    bool at(char c) const { return p_ != end_ && *p_ == c; }

    // After an opening bracket: one level deeper, and past the closing one at once when it follows (empty).
    bool open(char close, bool& empty) {
        if (++depth_ > kDeepest) return false;
        space();
        empty = at(close);
        if (empty) {
            ++p_;
            --depth_;
        }
        return true;
    }

    // After an element or member: past a ',' (more), or past the closing bracket and one level up.
    bool next(char close, bool& more) {
        space();
        more = at(',');
        if (!more && !at(close)) return false;
        ++p_;
        if (!more) --depth_;
        return true;
    }

    // An object's members after its '{', up to and past its '}'; onMember reads each value (the text is
    // at the value, blanks skipped).
    template <class OnMember>
    bool object(OnMember&& onMember) {
        bool empty = false;
        if (!open('}', empty)) return false;
        if (empty) return true;
        Keys& keys = keys_[static_cast<std::size_t>(depth_)];
        keys.seen.clear();
        keys.sorted = true;
        for (bool more = true; more;) {
            space();
            if (!at('"')) return false;
            std::string_view key;
            if (!text(key) || !newKey(keys, key)) return false;
            space();
            if (!at(':')) return false;
            ++p_;
            space();
            if (!onMember(key) || !next('}', more)) return false;
        }
        return true;
    }

    // An array's elements after its '[', up to and past its ']'; onElement reads each (blanks skipped).
    template <class OnElement>
    bool array(OnElement&& onElement) {
        bool empty = false;
        if (!open(']', empty)) return false;
        if (empty) return true;
        for (bool more = true; more;) {
            space();
            if (!onElement() || !next(']', more)) return false;
        }
        return true;
    }

    // The keys of one object so far; ascending while `sorted`.
    struct Keys {
        std::vector<std::string_view> seen;
        bool sorted = true;
    };

    // False for a key the object already has. While the keys come in ascending order (as the writer puts
    // them), each is new by that alone; once not, each is compared with all before it, of which there may
    // be only a few.
    static bool newKey(Keys& keys, std::string_view key) {
        keys.sorted = keys.sorted && (keys.seen.empty() || keys.seen.back() < key);
        if (!keys.sorted) {
            if (keys.seen.size() > kUnsortedKeys) return false;
            if (std::find(keys.seen.begin(), keys.seen.end(), key) != keys.seen.end()) return false;
        }
        keys.seen.push_back(key);
        return true;
    }

    // A text at its '"', up to and past its closing quote.
    bool text(std::string_view& value) {
        const char* start = ++p_;
        while (p_ != end_ && !kTextStops.stop[static_cast<unsigned char>(*p_)]) ++p_;
        if (p_ == end_) return false;
        if (*p_ == '"') {
            value = std::string_view(start, static_cast<std::size_t>(p_ - start));
            ++p_;
            return true;
        }
        if (*p_ != '\\') return false;  // a raw control byte
        std::string decoded(start, static_cast<std::size_t>(p_ - start));
        while (p_ != end_) {
            const char c = *p_;
            if (c == '"') {
                ++p_;
                value = out_.decoded.emplace_back(std::move(decoded));
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                decoded += c;
                ++p_;
                continue;
            }
            if (++p_ == end_) return false;
            switch (*p_++) {
            case '"': decoded += '"'; break;
            case '\\': decoded += '\\'; break;
            case '/': decoded += '/'; break;
            case 'b': decoded += '\b'; break;
            case 'f': decoded += '\f'; break;
            case 'n': decoded += '\n'; break;
            case 'r': decoded += '\r'; break;
            case 't': decoded += '\t'; break;
            case 'u': {
                if (end_ - p_ < 4) return false;
                unsigned code = 0;
                for (int k = 0; k < 4; ++k) {
                    const int digit = hexDigit(*p_++);
                    if (digit < 0) return false;
                    code = code * 16 + static_cast<unsigned>(digit);
                }
                if (code >= 0xD800 && code <= 0xDFFF) return false;  // surrogates: JsonCpp pairs them its way
                if (code < 0x80) {
                    decoded += static_cast<char>(code);
                } else if (code < 0x800) {
                    decoded += static_cast<char>(0xC0 | (code >> 6));
                    decoded += static_cast<char>(0x80 | (code & 0x3F));
                } else {
                    decoded += static_cast<char>(0xE0 | (code >> 12));
                    decoded += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    decoded += static_cast<char>(0x80 | (code & 0x3F));
                }
                break;
            }
            default: return false;
            }
        }
        return false;
    }

    // An integer: an optional minus, then 0 or a digit other than 0 followed by digits, at most 18, and
    // then no fraction or exponent (the caller's next byte check refuses those).
    bool integer(std::string_view& digits) {
        const char* start = p_;
        if (at('-')) ++p_;
        const char* first = p_;
        while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        const auto count = static_cast<std::size_t>(p_ - first);
        if (count == 0 || count > kLongestInteger || (*first == '0' && count > 1)) return false;
        digits = std::string_view(start, static_cast<std::size_t>(p_ - start));
        return true;
    }

    bool literal(std::string_view word) {
        const auto left = static_cast<std::size_t>(end_ - p_);
        if (left < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) return false;
        p_ += word.size();
        return true;
    }

    // Any value, checked and passed over.
    bool skipValue() {
        if (p_ == end_) return false;
        switch (*p_) {
        case '{': ++p_; return object([this](std::string_view) { return skipValue(); });
        case '[': ++p_; return array([this] { return skipValue(); });
        case '"': {
            std::string_view ignored;
            return text(ignored);
        }
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        default: {
            std::string_view ignored;
            return integer(ignored);
        }
        }
    }

    // A text value into field when the value is a text (has set), else passed over.
    bool textField(bool& has, std::string_view& field) {
        if (!at('"')) return skipValue();
        has = true;
        return text(field);
    }

    // One entry of "objects".
    bool storedObject() {
        StoredObject& stored = out_.objects.emplace_back();
        if (!at('{')) return skipValue();
        ++p_;
        stored.isObject = true;
        const std::size_t index = out_.objects.size() - 1;  // stored may move while nested values are read
        return object([this, index](std::string_view key) {
            StoredObject& s = out_.objects[index];
            if (key == "class") return textField(s.hasClass, s.cls);
            if (key == "id") return textField(s.hasId, s.id);
            if (key == "owner") return textField(s.hasOwner, s.owner);
            if (key != "members" || !at('{')) return skipValue();
            ++p_;
            s.hasMembers = true;
            s.firstMember = out_.members.size();
            const bool ok = object([this, index](std::string_view name) {
                if (!at('"')) {
                    out_.objects[index].membersAreTexts = false;
                    return skipValue();
                }
                std::string_view value;
                if (!text(value)) return false;
                out_.members.push_back({name, value});
                return true;
            });
            StoredObject& after = out_.objects[index];
            after.memberCount = out_.members.size() - after.firstMember;
            return ok;
        });
    }

    const char* p_;
    const char* end_;
    DocumentOutline& out_;
    int depth_ = 0;
    std::vector<Keys> keys_;  // the keys of the object being read at each depth
};

std::string_view viewOf(const Json::Value& text) {
    const char* begin = nullptr;
    const char* end = nullptr;
    text.getString(&begin, &end);
    return begin ? std::string_view(begin, static_cast<std::size_t>(end - begin)) : std::string_view();
}

const Json::Value* member(const Json::Value& object, std::string_view key) {
    return object.find(key.data(), key.data() + key.size());
}

// A text member of a JSON object into field (has set), or nothing when it is missing or not a text.
void textMember(const Json::Value& object, std::string_view key, bool& has, std::string_view& field) {
    const Json::Value* v = member(object, key);
    if (!v || !v->isString()) return;
    has = true;
    field = viewOf(*v);
}

std::vector<StoredMember> sortedMembers(const DocumentOutline& outline, const StoredObject& object) {
    const auto first = outline.members.begin() + static_cast<std::ptrdiff_t>(object.firstMember);
    std::vector<StoredMember> members(first, first + static_cast<std::ptrdiff_t>(object.memberCount));
    std::sort(members.begin(), members.end(),
              [](const StoredMember& a, const StoredMember& b) { return a.name < b.name; });
    return members;
}

} // namespace

std::string_view withoutBom(std::string_view text) {
    return text.substr(0, kBom.size()) == kBom ? text.substr(kBom.size()) : text;
}

bool scanDocument(std::string_view text, DocumentOutline& outline) {
    outline = DocumentOutline();
    return Scanner(text, outline).document();
}

bool parseJson(const std::string& content, Json::Value& root, std::string& reason) {
    const std::string_view text = withoutBom(content);
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (reader->parse(text.data(), text.data() + text.size(), &root, &errors)) return true;
    const auto eol = errors.find('\n');
    reason = "不是有效的 JSON（" + (eol == std::string::npos ? errors : errors.substr(0, eol)) + "）";
    return false;
}

void outlineOf(const Json::Value& root, DocumentOutline& outline) {
    outline = DocumentOutline();
    if (!root.isObject()) return;
    outline.rootIsObject = true;
    const Json::Value* format = member(root, "format");
    outline.isDomainFormat = format && format->isString() && viewOf(*format) == "kx-domain";
    const Json::Value* formatVersion = member(root, "formatVersion");
    outline.formatVersionIsOne = formatVersion && formatVersion->isInt() && formatVersion->asInt() == 1;
    const Json::Value* objects = member(root, "objects");
    if (!objects || !objects->isArray()) return;
    outline.hasObjects = true;
    outline.objects.reserve(objects->size());
    for (const Json::Value& o : *objects) {
        StoredObject& stored = outline.objects.emplace_back();
        if (!o.isObject()) continue;
        stored.isObject = true;
        textMember(o, "class", stored.hasClass, stored.cls);
        textMember(o, "id", stored.hasId, stored.id);
        textMember(o, "owner", stored.hasOwner, stored.owner);
        const Json::Value* members = member(o, "members");
        if (!members || !members->isObject()) continue;
        stored.hasMembers = true;
        stored.firstMember = outline.members.size();
        for (auto at = members->begin(); at != members->end(); ++at) {
            if (!at->isString()) {
                stored.membersAreTexts = false;
                continue;
            }
            const char* nameEnd = nullptr;
            const char* name = at.memberName(&nameEnd);
            const std::string_view key(name, static_cast<std::size_t>(nameEnd - name));
            outline.members.push_back({key, viewOf(*at)});
        }
        stored.memberCount = outline.members.size() - stored.firstMember;
    }
}

bool readOutline(const std::string& content, bool ownReader, Json::Value& tree, DocumentOutline& outline,
                 std::string& reason) {
    if (ownReader && scanDocument(withoutBom(content), outline)) return true;
    if (!parseJson(content, tree, reason)) return false;
    outlineOf(tree, outline);
    return true;
}

bool sameOutline(const DocumentOutline& a, const DocumentOutline& b) {
    if (a.rootIsObject != b.rootIsObject || a.isDomainFormat != b.isDomainFormat ||
        a.formatVersionIsOne != b.formatVersionIsOne || a.hasObjects != b.hasObjects ||
        a.objects.size() != b.objects.size())
        return false;
    for (std::size_t i = 0; i < a.objects.size(); ++i) {
        const StoredObject& x = a.objects[i];
        const StoredObject& y = b.objects[i];
        if (x.isObject != y.isObject || x.hasClass != y.hasClass || x.hasId != y.hasId ||
            x.hasOwner != y.hasOwner || x.hasMembers != y.hasMembers ||
            x.membersAreTexts != y.membersAreTexts || x.cls != y.cls || x.id != y.id || x.owner != y.owner)
            return false;
        const std::vector<StoredMember> xs = sortedMembers(a, x), ys = sortedMembers(b, y);
        const auto same = [](const StoredMember& m, const StoredMember& n) {
            return m.name == n.name && m.text == n.text;
        };
        if (!std::equal(xs.begin(), xs.end(), ys.begin(), ys.end(), same)) return false;
    }
    return true;
}

} // namespace kx_detail
