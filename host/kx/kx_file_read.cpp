// Reading a document file into the domain.
//
// The whole file is parsed into its outline (kx_json_scan.h) and checked before anything is created, so a
// bad file changes nothing. Then:
//   1. every stored object is created through its class record with its saved id and owner, owners first,
//      without creation notifications;
//   2. the member readers run for every created object in domain order, each member of the class and its
//      ancestors that the file holds; a reader's false is recorded and the read goes on;
//   3. OnFromFilePost runs on every created object in domain order.
// Objects of unknown or abstract classes, objects their owner may not own, and the objects owned by a skipped
// object are skipped; members that no class registered are ignored. A member text that is not valid UTF-8 is
// refused without reaching its reader, so that it is neither kept nor written back.
#include <json/json.h>

#include <algorithm>
#include <string_view>

#include "kx/kx_file.h"
#include "kx/kx_json_scan.h"
#include "kx/kx_state.h"

using namespace kx_detail;

namespace {

struct Item {
    const StoredObject* stored = nullptr;
    std::string_view cls;
    std::uint64_t number = 0;
    std::uint64_t owner = 0;
    std::size_t ownerIndex = SIZE_MAX;  // index of the owner's item, SIZE_MAX when not owned
    const KX_RTTI* record = nullptr;
    bool skipped = false;
    std::size_t depth = 0;
    KX_Object* object = nullptr;
};

bool fail(std::string& reason, std::string text) {
    reason = std::move(text);
    return false;
}

std::string nth(std::size_t index) { return "第 " + std::to_string(index + 1) + " 个对象"; }

// Ids in a file stay far below the top of the number range, so that new ids can always follow them.
constexpr std::uint64_t kLargestStoredId = std::uint64_t(1) << 62;

bool idField(bool has, std::string_view text, bool allowZero, std::uint64_t& number) {
    return has && parseIdText(std::string(text), number) && (allowZero || number != 0) &&
           number <= kLargestStoredId;
}

// Checks the structure, the ids and the ownership links; fills one item per stored object.
bool checkDocument(const DocumentOutline& doc, std::vector<Item>& items, std::string& reason) {
    if (!doc.rootIsObject) return fail(reason, "根不是 JSON 对象");
    if (!doc.isDomainFormat) return fail(reason, "不是对象文档");
    if (!doc.formatVersionIsOne) return fail(reason, "文档格式版本不受支持");
    if (!doc.hasObjects) return fail(reason, "缺少对象列表");

    items.resize(doc.objects.size());
    std::unordered_map<std::uint64_t, std::size_t> byNumber;
    byNumber.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const StoredObject& o = doc.objects[i];
        Item& item = items[i];
        item.stored = &o;
        if (!o.isObject) return fail(reason, nth(i) + "不是 JSON 对象");
        if (!o.hasClass || o.cls.empty()) return fail(reason, nth(i) + "缺少类名");
        item.cls = o.cls;
        if (!idField(o.hasId, o.id, false, item.number)) return fail(reason, nth(i) + "的 id 无效");
        if (!idField(o.hasOwner, o.owner, true, item.owner)) return fail(reason, nth(i) + "的所有者 id 无效");
        if (!o.hasMembers) return fail(reason, nth(i) + "缺少成员表");
        if (!o.membersAreTexts) return fail(reason, nth(i) + "的成员值不是文本");
        if (!byNumber.emplace(item.number, i).second) return fail(reason, nth(i) + "的 id 重复");
        if (find(item.number)) return fail(reason, nth(i) + "的 id 已被现有对象使用");
    }
    for (Item& item : items) {
        if (item.owner == 0) continue;
        auto it = byNumber.find(item.owner);
        if (it == byNumber.end() || item.owner == item.number)
            return fail(reason, nth(static_cast<std::size_t>(&item - items.data())) + "的所有者不在文档中");
        item.ownerIndex = it->second;
    }
    // Depth of every item along its owner chain; a chain that comes back on itself is a cycle.
    std::vector<char> state(items.size(), 0);  // 0 new, 1 on the current chain, 2 done
    std::vector<std::size_t> chain;
    for (std::size_t start = 0; start < items.size(); ++start) {
        std::size_t at = start;
        while (state[at] == 0) {
            state[at] = 1;
            chain.push_back(at);
            if (items[at].ownerIndex == SIZE_MAX) break;
            at = items[at].ownerIndex;
        }
        // Stopping on a node of the current chain that has an owner means the chain came back to itself.
        if (state[at] == 1 && items[at].ownerIndex != SIZE_MAX) return fail(reason, nth(at) + "的所有关系成环");
        while (!chain.empty()) {
            Item& item = items[chain.back()];
            item.depth = item.ownerIndex == SIZE_MAX ? 0 : items[item.ownerIndex].depth + 1;
            state[chain.back()] = 2;
            chain.pop_back();
        }
    }
    return true;
}

// Whether the text is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool validUtf8(const std::string& text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned c = s[i];
        std::size_t len = 0;
        unsigned lo = 0x80, hi = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 2;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 3;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (i + len >= n) return false;  // the sequence runs past the end
        if (s[i + 1] < lo || s[i + 1] > hi) return false;
        for (std::size_t k = 2; k <= len; ++k)
            if (s[i + k] < 0x80 || s[i + k] > 0xBF) return false;
        i += len + 1;
    }
    return true;
}

// The text for a report: valid UTF-8 as it is, else every byte outside ASCII as "?".
std::string printable(const std::string& text) {
    if (validUtf8(text)) return text;
    std::string shown = text;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return shown;
}

void skip(Item& item, const char* reason) {
    item.skipped = true;
    diagnostics().skippedObjects.push_back(printable(std::string(item.cls)) + " " + idText(item.number) +
                                           ": " + reason);
}

// Pass 1: creates the objects, owners before the objects they own, and lists them in created.
void createObjects(std::vector<Item>& items, std::vector<Item*>& created) {
    std::vector<Item*> order;
    order.reserve(items.size());
    for (Item& item : items) order.push_back(&item);
    std::stable_sort(order.begin(), order.end(), [](const Item* a, const Item* b) { return a->depth < b->depth; });

    std::unordered_map<std::string_view, const KX_RTTI*> records;  // the views live as long as the outline
    created.reserve(items.size());
    for (Item* item : order) {
        const Item* owner = item->ownerIndex == SIZE_MAX ? nullptr : &items[item->ownerIndex];
        auto known = records.find(item->cls);
        if (known == records.end()) known = records.emplace(item->cls, findRecord(std::string(item->cls))).first;
        item->record = known->second;
        if (!item->record) {
            skip(*item, "未知类");
        } else if (!item->record->IsConcrete()) {
            skip(*item, "抽象类");
        } else if (owner && owner->skipped) {
            skip(*item, "所有者被跳过");
        } else if (owner && !ownershipAllowed(owner->record, item->record)) {
            skip(*item, "所有者不可拥有此类");
        } else if (!(item->object = item->record->CreateObject())) {
            skip(*item, "无法创建");
        } else {
            Access::number(*item->object) = item->number;
            Access::owner(*item->object) = item->owner;
            created.push_back(item);
            insert(item->object, item->number);
            if (owner) addOwned(*find(item->owner), item->number);
        }
    }
}

void rollBack(const std::vector<Item*>& created) {
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        KX_Object* object = (*it)->object;
        const Entry* e = find((*it)->number);
        const KX_RTTI* record = e ? e->record : (*it)->record;
        erase((*it)->number);
        Access::number(*object) = 0;
        Access::owner(*object) = 0;
        record->DeleteObject(object);
    }
}

// By class, then by number; each item holds the record its object was made of. A file written by the
// framework lists its objects in that order already, and is not sorted again.
void sortInDomainOrder(std::vector<Item*>& created) {
    const auto before = [](const Item* a, const Item* b) {
        if (a->record != b->record) return KX_RTTI::ByClassId{}(a->record, b->record);
        return a->number < b->number;
    };
    if (!std::is_sorted(created.begin(), created.end(), before)) std::sort(created.begin(), created.end(), before);
}

bool alive(const Item* item) {
    const Entry* e = find(item->number);
    return e && e->object == item->object;
}

// The text the stored object holds for the member name, or null (the names of an object are unique).
const StoredMember* storedMember(const DocumentOutline& doc, const StoredObject& stored, std::string_view name) {
    const StoredMember* first = doc.members.data() + stored.firstMember;
    for (const StoredMember* m = first; m != first + stored.memberCount; ++m)
        if (m->name == name) return m;
    return nullptr;
}

// Pass 2: the member readers.
void readMembers(const DocumentOutline& doc, const std::vector<Item*>& created) {
    for (const Item* item : created) {
        if (!alive(item)) continue;
        for (const KX_RTTI::Member* m : allMembers(item->record)) {
            const StoredMember* text = storedMember(doc, *item->stored, m->name);
            if (!text) continue;
            const std::string value(text->text);
            bool ok = false;
            if (validUtf8(value)) {
                try {
                    ok = m->funcs.read(item->object, value);
                } catch (...) {
                    ok = false;
                }
            }
            if (!ok)
                diagnostics().refusedReads.push_back(item->record->GetName() + " " +
                                                     idText(item->number) + " " + m->name + " \"" +
                                                     printable(value) + "\"");
            if (!alive(item)) break;
        }
    }
}

} // namespace

bool KX_Domain::FileToData(const std::wstring& path) {
    (void)KX_Version::RTTI();  // the framework's own classes are always known to the reader
    (void)KX_TimeStamp::RTTI();
    Diagnostics& diag = diagnostics();
    diag.refusedReads.clear();
    diag.skippedObjects.clear();
    const std::string narrow = toUtf8(path);
    removeStaleTemporaries(narrow);  // a document is opened: leftovers of its killed saves go
    std::string reason;
    std::vector<Item*> created;
    try {
        std::string content;
        Json::Value tree;  // only when JsonCpp read the text
        DocumentOutline outline;  // views into content or tree
        std::vector<Item> items;
        if (readWholeFile(narrow, content, reason) &&
            readOutline(content, !diag.jsonCppOnly, tree, outline, reason) && checkDocument(outline, items, reason)) {
            createObjects(items, created);
            sortInDomainOrder(created);
            std::vector<Item*> run = std::move(created);
            created.clear();
            readMembers(outline, run);
            for (const Item* item : run) {
                if (!alive(item)) continue;
                try {
                    item->object->OnFromFilePost();
                } catch (...) {
                }
            }
            diag.lastError.clear();
            std::size_t read = 0;
            for (const Item* item : run)
                if (alive(item)) ++read;
            tellFileObserver(true, true, narrow, read);
            return true;
        }
    } catch (const std::exception& e) {
        rollBack(created);  // only pass 1 can leave objects here
        reason = e.what();
    }
    diag.skippedObjects.clear();
    reportFileFailure(true, narrow, reason);
    tellFileObserver(true, false, narrow, 0);
    return false;
}
