/*
 * Describes two built-in classes to the type registry, each with one member that is saved as text.
 * A class's RTTI() builds its record on first call and hands it factory, delete, write and read
 * functions. The document writer calls the write functions through that record to fill "members".
 * The read functions turn such text back into object state and return false to refuse it.
 */
#include <cstdio>
#include <ctime>

#include "kx/kx_state.h"

using namespace kx_detail;

namespace {

KX_Object* createVersion() { return new KX_Version; }
KX_Object* createTimeStamp() { return new KX_TimeStamp; }
void deleteObject(KX_Object* object) { delete object; }

void writeVersion(const KX_Object* object, std::string& text) {
    const kxVersion v = static_cast<const KX_Version*>(object)->GetVersion();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%u.%u.%u.%u", v.part[0], v.part[1], v.part[2], v.part[3]);
    text = buf;
}

// "a.b.c.d", each part a decimal number 0..255.
bool readVersion(KX_Object* object, const std::string& text) {
    unsigned part[4] = {0, 0, 0, 0};
    std::size_t at = 0;
    // Stops at the first mismatch, before the object is touched, so a refused text leaves the old
    // version in place.
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (at >= text.size() || text[at] != '.') return false;
            ++at;
        }
        std::size_t digits = 0;
        // At most three digits are taken, so part[i] cannot overflow. In "1234.0.0.0" the fourth
        // digit stands where a dot must be, and the text is refused.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 3) {
            part[i] = part[i] * 10 + static_cast<unsigned>(text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0 || part[i] > 255) return false;
    }
    if (at != text.size()) return false;
    static_cast<KX_Version*>(object)->SetVersion(
        kxVersion(static_cast<std::uint8_t>(part[0]), static_cast<std::uint8_t>(part[1]),
                  static_cast<std::uint8_t>(part[2]), static_cast<std::uint8_t>(part[3])));
    return true;
}

void writeTime(const KX_Object* object, std::string& text) {
    text = static_cast<const KX_TimeStamp*>(object)->GetText();
}

bool readTime(KX_Object* object, const std::string& text) {
    Access::text(*static_cast<KX_TimeStamp*>(object)) = text;
    return true;
}

} // namespace

const KX_RTTI* KX_Version::RTTI() {
    // The member is added inside the static's initializer, which runs once even with concurrent
    // first calls, so no caller gets the record without it.
    static const KX_RTTI* record = [] {
        static const KX_RTTI r("KX_Version", KX_Object::RTTI(), 101, sizeof(KX_Version), 8, &createVersion,
                               &deleteObject, true);
        r.InsertMeta("Version", KX_RTTI::MemberFuncBase{&writeVersion, &readVersion});
        return &r;
    }();
    return record;
}

const KX_RTTI* KX_Version::GetRTTI() const { return RTTI(); }

const KX_RTTI* KX_TimeStamp::RTTI() {
    static const KX_RTTI* record = [] {
        static const KX_RTTI r("KX_TimeStamp", KX_Object::RTTI(), 102, sizeof(KX_TimeStamp), 8,
                               &createTimeStamp, &deleteObject, true);
        r.InsertMeta("Time", KX_RTTI::MemberFuncBase{&writeTime, &readTime});
        return &r;
    }();
    return record;
}

const KX_RTTI* KX_TimeStamp::GetRTTI() const { return RTTI(); }

void KX_TimeStamp::Current() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // UTC, because the format below ends in a literal Z.
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
    m_text = buf;
}
