// Persistent members, declared once per class.
//
// A class lists its persistent members once, in registration order, in a list macro. Each entry gives the
// kind, the value type, the registered name and (for the checked kinds) the check:
//
//     #define MIRU_OrthGrids_MEMBERS(M)  (one entry per line, each line ending in a backslash)
//         M(VALUE, gePoint3d, OriginPnt, )
//         M(CHECKED_LIST, double, XDistances, IsSpacingValid)
//         M(CHECKED, double, RadianXY, IsAngleValid)
//
//     class MIRU_OrthGrids : public MIRU_GJBase {
//         MIRU_OBJECT_CLASS(MIRU_OrthGrids, MIRU_GJBase, 1006, true)
//         MIRU_MEMBERS(MIRU_OrthGrids_MEMBERS)
//         ...
//     };
//
// MIRU_MEMBERS generates, per entry, the data member m_<Name> (protected, zero-initialised), its public
// accessors, the text callbacks Write<Name>/Read<Name>, Register<Name>() and, for the whole list,
// RegisterMembers(), which registers every member in list order (called once at library load from the
// module's registration unit). Access is public after MIRU_MEMBERS.
//
// Every setter refuses a value that is not finite (NaN or infinity anywhere in it, see miru::IsFiniteValue),
// returns false and keeps the old value; so does every reader, through the setter.
//
// Kinds and their accessors:
//   VALUE         Get<Name>(), bool Set<Name>(v)
//   CHECKED       Check<Name>(v), [[nodiscard]] bool Set<Name>(v) (refuses and keeps the old value when the
//                 check fails), IsValid<Name>(), Clear<Name>() (zero value, no check), Get<Name>(); its
//                 reader also accepts a refused text that the kept value writes exactly (nothing is lost)
//   LIST          std::vector<T>: Get, bool Set, bool Append(e), bool AppendAll(list), Remove(e), Clear;
//                 more than MaxCount<Name>() elements are refused (see miru::kMaxListCount)
//   CHECKED_LIST  Check<Name>Element(e), Check<Name>(list) (every element passes and the list is not
//                 empty nor longer than MaxCount<Name>()), [[nodiscard]] bool Set(list) / AppendAll(list) (all or nothing), [[nodiscard]]
//                 bool Append(e), IsValid<Name>(), Remove(e), Clear(), Get()
//   WIND          a LoadWindPair VALUE with the two-number forms GetLoadWind(shape&, vibration&) and
//                 bool SetLoadWind(shape, vibration) besides Get/Set of the pair
//   CUSTOM        only the data member and its registration: the class writes its own accessors and the
//                 two callbacks `static void Write<Name>(const KX_Object*, std::string&)` and
//                 `static bool Read<Name>(KX_Object*, const std::string&)`, for a member whose text or
//                 reading rule is its own
//
// The check is anything callable as check(value) inside the class: a static or const member function, a
// free function, or a parenthesised lambda. Write it with ordered comparisons so NaN fails range checks.
// Remove keeps the elements that differ from the argument (`!=` of the type: for doubles a NaN element is
// never removed, for records the record's own comparison).
//
// Readers parse the stored text into a fresh value (miru::Codec<T>, core/MIRU_TextCodec.h) and store it
// through the setter: a text that is not in its codec's form is refused (false) before the setter, a checked
// member refuses a bad stored value, and either way the member keeps its own value; the reader returns the
// setter's result. Value types need a codec: the built-in ones (double, std::int32_t, std::uint64_t, bool,
// std::string, KX_ID, gePoint3d, qDataBlock32) or a record with `std::string ToText() const` and
// `bool FromText(const std::string&)`.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "kx.h"
#include "core/MIRU_TextCodec.h"

namespace miru {

// Registers one member with the class record (KX_RTTI::InsertMeta).
void RegisterMember(const KX_RTTI* record, const char* name, void (*write)(const KX_Object*, std::string&),
                    bool (*read)(KX_Object*, const std::string&));

// The text of every registered member of the object's class and its ancestors (ancestors first, each class
// in registration order).
using MemberTexts = std::vector<std::pair<std::string, std::string>>;
MemberTexts SnapshotMembers(const KX_Object& object);
// Feeds the texts back through the members' readers; true when every reader accepted its text.
bool RestoreMembers(KX_Object& object, const MemberTexts& texts);

// The most elements a list member holds, unless its class names a bound of its own with
// `static constexpr std::size_t k<Name>MaxCount`. Far above anything the dialogs make; it keeps a document
// with millions of elements in one list from being taken (and from exhausting memory later).
inline constexpr std::size_t kMaxListCount = 100000;

// True when the member's value writes exactly the stored text: a reader that refused the text then loses
// nothing (a checked id saved while it named nothing reads back as the same empty id).
template <class T>
bool HoldsText(const T& value, const std::string& text) {
    std::string held;
    Codec<T>::Write(value, held);
    return held == text;
}

template <class T>
void RemoveFromList(std::vector<T>& list, const T& value) {
    std::erase_if(list, [&](const T& element) { return !(element != value); });
}

} // namespace miru

// --- the generator --------------------------------------------------------------------------------------

#define MIRU_MEMBERS(LIST)                                                                                   \
public:                                                                                                      \
    LIST(MIRU_MEMBER_ENTRY_)                                                                                 \
    static void RegisterMembers() { LIST(MIRU_MEMBER_REGISTER_CALL_) }                                      \
                                                                                                             \
public:

#define MIRU_MEMBER_ENTRY_(kind, type, name, check) MIRU_MEMBER_##kind##_(type, name, check)
#define MIRU_MEMBER_REGISTER_CALL_(kind, type, name, check) Register##name();

// Callbacks and registration, common to every kind. `store` is the statement that stores `value`.
#define MIRU_MEMBER_IO_(type, name, store)                                                                  \
    static void Write##name(const KX_Object* object, std::string& text) {                                    \
        text.clear();                                                                                        \
        if (auto* self = dynamic_cast<const MIRU_ThisClass*>(object))                                       \
            ::miru::Codec<type>::Write(self->m_##name, text);                                               \
    }                                                                                                        \
    static bool Read##name(KX_Object* object, const std::string& text) {                                     \
        auto* self = dynamic_cast<MIRU_ThisClass*>(object);                                                 \
        if (!self) return false;                                                                             \
        type value{};                                                                                        \
        if (!::miru::Codec<type>::Read(text, value)) return false;                                           \
        store                                                                                                \
    }                                                                                                        \
    static void Register##name() { ::miru::RegisterMember(RTTI(), #name, &Write##name, &Read##name); }

// MaxCount<Name>(): the class's own k<Name>MaxCount when it has one, else miru::kMaxListCount.
#define MIRU_MEMBER_MAX_COUNT_(name)                                                                         \
    template <class MIRU_C_>                                                                                 \
    static constexpr std::size_t MaxCountOf##name() {                                                        \
        if constexpr (requires { MIRU_C_::k##name##MaxCount; })                                              \
            return MIRU_C_::k##name##MaxCount;                                                               \
        else                                                                                                 \
            return ::miru::kMaxListCount;                                                                    \
    }                                                                                                        \
    static constexpr std::size_t MaxCount##name() { return MaxCountOf##name<MIRU_ThisClass>(); }

#define MIRU_MEMBER_VALUE_(type, name, check)                                                                \
protected:                                                                                                   \
    type m_##name{};                                                                                         \
                                                                                                             \
public:                                                                                                      \
    type Get##name() const { return m_##name; }                                                              \
    bool Set##name(const type& value) {                                                                      \
        if (!::miru::IsFiniteValue(value)) return false;                                                     \
        m_##name = value;                                                                                    \
        return true;                                                                                         \
    }                                                                                                        \
    MIRU_MEMBER_IO_(type, name, return self->Set##name(value);)

#define MIRU_MEMBER_CHECKED_(type, name, check)                                                              \
protected:                                                                                                   \
    type m_##name{};                                                                                         \
                                                                                                             \
public:                                                                                                      \
    type Get##name() const { return m_##name; }                                                              \
    bool Check##name(const type& value) const {                                                              \
        return ::miru::IsFiniteValue(value) && static_cast<bool>(check(value));                              \
    }                                                                                                        \
    [[nodiscard]] bool Set##name(const type& value) {                                                        \
        if (!Check##name(value)) return false;                                                               \
        m_##name = value;                                                                                    \
        return true;                                                                                         \
    }                                                                                                        \
    bool IsValid##name() const { return Check##name(m_##name); }                                             \
    void Clear##name() { m_##name = type{}; }                                                                \
    MIRU_MEMBER_IO_(type, name, return self->Set##name(value) || ::miru::HoldsText<type>(self->m_##name, text);)

#define MIRU_MEMBER_LIST_(type, name, check)                                                                 \
protected:                                                                                                   \
    std::vector<type> m_##name;                                                                              \
                                                                                                             \
public:                                                                                                      \
    std::vector<type> Get##name() const { return m_##name; }                                                 \
    /* The list itself, without a copy; valid until the list is next changed. */                             \
    const std::vector<type>& View##name() const { return m_##name; }                                         \
    MIRU_MEMBER_MAX_COUNT_(name)                                                                             \
    bool Set##name(const std::vector<type>& list) {                                                          \
        if (list.size() > MaxCount##name() || !::miru::IsFiniteValue(list)) return false;                    \
        m_##name = list;                                                                                     \
        return true;                                                                                         \
    }                                                                                                        \
    bool Append##name(const type& element) {                                                                 \
        if (m_##name.size() >= MaxCount##name() || !::miru::IsFiniteValue(element)) return false;            \
        m_##name.push_back(element);                                                                         \
        return true;                                                                                         \
    }                                                                                                        \
    bool AppendAll##name(const std::vector<type>& list) {                                                    \
        if (list.size() > MaxCount##name() - m_##name.size() || !::miru::IsFiniteValue(list)) return false;   \
        m_##name.insert(m_##name.end(), list.begin(), list.end());                                           \
        return true;                                                                                         \
    }                                                                                                        \
    void Remove##name(const type& element) { ::miru::RemoveFromList(m_##name, element); }                    \
    void Clear##name() { m_##name.clear(); }                                                                 \
    MIRU_MEMBER_IO_(std::vector<type>, name, return self->Set##name(value);)

#define MIRU_MEMBER_CHECKED_LIST_(type, name, check)                                                         \
protected:                                                                                                   \
    std::vector<type> m_##name;                                                                              \
                                                                                                             \
public:                                                                                                      \
    std::vector<type> Get##name() const { return m_##name; }                                                 \
    /* The list itself, without a copy; valid until the list is next changed. */                             \
    const std::vector<type>& View##name() const { return m_##name; }                                         \
    bool Check##name##Element(const type& element) const {                                                   \
        return ::miru::IsFiniteValue(element) && static_cast<bool>(check(element));                          \
    }                                                                                                        \
    MIRU_MEMBER_MAX_COUNT_(name)                                                                             \
    bool Check##name(const std::vector<type>& list) const {                                                  \
        if (list.empty() || list.size() > MaxCount##name()) return false;                                    \
        for (const type& element : list)                                                                     \
            if (!Check##name##Element(element)) return false;                                                \
        return true;                                                                                         \
    }                                                                                                        \
    [[nodiscard]] bool Set##name(const std::vector<type>& list) {                                            \
        if (!Check##name(list)) return false;                                                                \
        m_##name = list;                                                                                     \
        return true;                                                                                         \
    }                                                                                                        \
    [[nodiscard]] bool Append##name(const type& element) {                                                   \
        if (m_##name.size() >= MaxCount##name() || !Check##name##Element(element)) return false;             \
        m_##name.push_back(element);                                                                         \
        return true;                                                                                         \
    }                                                                                                        \
    [[nodiscard]] bool AppendAll##name(const std::vector<type>& list) {                                      \
        if (!Check##name(list) || list.size() > MaxCount##name() - m_##name.size()) return false;            \
        m_##name.insert(m_##name.end(), list.begin(), list.end());                                           \
        return true;                                                                                         \
    }                                                                                                        \
    bool IsValid##name() const { return Check##name(m_##name); }                                             \
    void Remove##name(const type& element) { ::miru::RemoveFromList(m_##name, element); }                    \
    void Clear##name() { m_##name.clear(); }                                                                 \
    MIRU_MEMBER_IO_(std::vector<type>, name, return self->Set##name(value);)

#define MIRU_MEMBER_WIND_(type, name, check)                                                                 \
    MIRU_MEMBER_VALUE_(LoadWindPair, name, check)                                                            \
    void Get##name(double& shape, double& vibration) const {                                                 \
        shape = m_##name.shape;                                                                              \
        vibration = m_##name.vibration;                                                                      \
    }                                                                                                        \
    bool Set##name(double shape, double vibration) { return Set##name(LoadWindPair{shape, vibration}); }

#define MIRU_MEMBER_CUSTOM_(type, name, check)                                                               \
protected:                                                                                                   \
    type m_##name{};                                                                                         \
                                                                                                             \
public:                                                                                                      \
    static void Register##name() { ::miru::RegisterMember(RTTI(), #name, &Write##name, &Read##name); }
