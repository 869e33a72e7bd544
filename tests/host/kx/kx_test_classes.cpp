/*
 * Gives the tests a small family of classes whose hooks write to one shared log, and registers
 * their members and ownership with the framework while the program loads. Each class has one
 * record, built when its RTTI() is first called, through which objects are created and deleted.
 * The registrations go through the same functions, so they may run in any order. Reading and
 * writing a document then goes through the text callbacks registered here.
 */
#include "kx_test_classes.h"

#include <cstdlib>

// A static inside the function exists from the first call on, so code that runs at load may log
// too.
std::vector<std::string>& kxLog() {
    static std::vector<std::string> log;
    return log;
}

namespace {

template <class T>
KX_Object* create() {
    return new T;
}
void destroy(KX_Object* object) { delete object; }

// Runs a function from its constructor, so a static object of this type does its work before the
// tests start.
struct AtLoad {
    explicit AtLoad(void (*f)()) { f(); }
};

// The callbacks of a plain text member.
template <class T, std::string T::*field>
KX_RTTI::MemberFuncBase textMember() {
    // The casts are unchecked: these callbacks may only be given objects of T or a class derived
    // from it. The reader takes any text and so never refuses.
    return {[](const KX_Object* o, std::string& t) { t = static_cast<const T*>(o)->*field; },
            [](KX_Object* o, const std::string& t) {
                static_cast<T*>(o)->*field = t;
                return true;
            }};
}

} // namespace

const KX_RTTI* KxDoc::RTTI() {
    // The base record is an argument, so it is built before this one whichever class is asked for
    // first.
    static const KX_RTTI r("KxDoc", KX_Object::RTTI(), 90003, sizeof(KxDoc), 8, &create<KxDoc>, &destroy, true);
    return &r;
}

// The document has its id by now, so it can be named as owner. Each object must enter the domain
// before SetOwner, and both get their ids before OnCreatePost runs for the document.
void KxDoc::OnSetIDPost() {
    KxLogged::OnSetIDPost();
    auto* version = static_cast<KX_Version*>(KX_Version::RTTI()->CreateObject());
    version->AddToDB(true, 0);
    version->SetOwner(GetID());
    version->SetVersion(KX_Domain::MIRU.GetVersion());
    auto* stamp = static_cast<KX_TimeStamp*>(KX_TimeStamp::RTTI()->CreateObject());
    stamp->AddToDB(true, 0);
    stamp->SetOwner(GetID());
    stamp->Current();
}

// Logs the name of each KxBase object in the order of their numbers, which shows what is already
// loaded when this hook runs.
void KxDoc::OnFromFilePost() {
    std::string names;
    for (auto& [number, id] : KxBase::RTTI()->GetObjects()) names += " " + static_cast<KxBase*>(id.GetObj())->name;
    kxLog().push_back("KxDoc.OnFromFilePost sees" + names);
}

const KX_RTTI* KxBase::RTTI() {
    // No creator and false at the end make this the abstract class: it can be a base, but
    // CreateObject gives null.
    static const KX_RTTI r("KxBase", KX_Object::RTTI(), 90010, sizeof(KxBase), 8, nullptr, &destroy, false);
    return &r;
}

const KX_RTTI* KxNode::RTTI() {
    static const KX_RTTI r("KxNode", KxBase::RTTI(), 90011, sizeof(KxNode), 8, &create<KxNode>, &destroy, true);
    return &r;
}

const KX_RTTI* KxLeaf::RTTI() {
    static const KX_RTTI r("KxLeaf", KxNode::RTTI(), 90012, sizeof(KxLeaf), 8, &create<KxLeaf>, &destroy, true);
    return &r;
}

const KX_RTTI* KxLoner::RTTI() {
    static const KX_RTTI r("KxLoner", KX_Object::RTTI(), 90020, sizeof(KxLoner), 8, &create<KxLoner>, &destroy,
                           true);
    return &r;
}

// Registrations at load, derived class first: the framework must still give KxLeaf its ancestors' members.
static const AtLoad leafMembers([] { KxLeaf::RTTI()->InsertMeta("Extra", textMember<KxLeaf, &KxLeaf::extra>()); });

static const AtLoad docMembers([] { KxDoc::RTTI()->InsertMeta("Name", textMember<KxDoc, &KxDoc::name>()); });

static const AtLoad baseMembers([] {
    KxBase::RTTI()->InsertMeta("Name", textMember<KxBase, &KxBase::name>());
    // Reads through SetValue so that its refusal reaches the framework, as the tests expect for
    // "-1". A text that is no number becomes 0, since atof reports no error.
    KxBase::RTTI()->InsertMeta(
        "Value", {[](const KX_Object* o, std::string& t) { t = std::to_string(static_cast<const KxBase*>(o)->value); },
                  [](KX_Object* o, const std::string& t) { return static_cast<KxBase*>(o)->SetValue(std::atof(t.c_str())); }});
});

static const AtLoad nodeMembers([] {
    KxNode::RTTI()->InsertMeta(
        "Ref", {[](const KX_Object* o, std::string& t) { static_cast<const KxNode*>(o)->ref.ToAStr(t); },
                [](KX_Object* o, const std::string& t) {
                    KX_ID id;
                    id.FromAStr(t);
                    return static_cast<KxNode*>(o)->SetRef(id);
                }});
    // Each id is followed by ";", so an empty list gives an empty text. The writer appends, and so
    // counts on being given an empty string.
    KxNode::RTTI()->InsertMeta("Refs", {[](const KX_Object* o, std::string& t) {
                                            for (const KX_ID& id : static_cast<const KxNode*>(o)->refs)
                                                t += id.ToAStr() + ";";
                                        },
                                        [](KX_Object* o, const std::string& t) {
                                            auto& refs = static_cast<KxNode*>(o)->refs;
                                            refs.clear();
                                            std::size_t at = 0;
                                            // For "5;6;" it reads "5", goes on at 2, reads "6" and
                                            // stops at 4, the end, so the last ";" adds no empty
                                            // entry. An id that can't be resolved stays in the
                                            // list as an invalid one.
                                            while (at < t.size()) {
                                                const auto semi = t.find(';', at);
                                                KX_ID id;
                                                id.FromAStr(t.substr(at, semi - at));
                                                refs.push_back(id);
                                                // Needed when the last ";" is missing: npos + 1
                                                // wraps to 0, and the loop would start over without
                                                // end.
                                                if (semi == std::string::npos) break;
                                                at = semi + 1;
                                            }
                                            return true;
                                        }});
});

// Declared on base classes, so KxNode and KxLeaf are covered through KxBase. KxLoner derives
// straight from KX_Object and is left out on purpose of these pairs, which the tests use as the
// refused case.
static const AtLoad ownership([] {
    KX_RTTI::Owner_Owned(KxDoc::RTTI(), KX_Version::RTTI());
    KX_RTTI::Owner_Owned(KxDoc::RTTI(), KX_TimeStamp::RTTI());
    KX_RTTI::Owner_Owned(KxDoc::RTTI(), KxBase::RTTI());
    KX_RTTI::Owner_Owned(KxNode::RTTI(), KxBase::RTTI());
    (void)KxLoner::RTTI();
});
