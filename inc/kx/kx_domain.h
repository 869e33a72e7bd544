// KX_Domain: one object domain of the framework, and its file. kxVersion: a four-byte version value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kx/kx_id.h"
#include "kx/kx_rtti.h"

struct kxVersion {
    constexpr kxVersion() = default;
    constexpr kxVersion(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) : part{a, b, c, d} {}
    std::uint8_t part[4] = {0, 0, 0, 0};
    constexpr bool operator==(const kxVersion& o) const {
        return part[0] == o.part[0] && part[1] == o.part[1] && part[2] == o.part[2] && part[3] == o.part[3];
    }
    constexpr bool operator!=(const kxVersion& o) const { return !(*this == o); }
};

class KX_Domain {
public:
    // Live objects grouped by exact class; classes in class-id order, objects by ascending object number.
    using ObjectMap = std::map<const KX_RTTI*, std::map<std::uint64_t, KX_ID>, KX_RTTI::ByClassId>;

    // The module's domain. Constant-initialised, so usable from any static initialiser.
    static KX_Domain MIRU;

    constexpr KX_Domain() = default;
    KX_Domain(const KX_Domain&) = delete;
    KX_Domain& operator=(const KX_Domain&) = delete;

    void SetVersion(const kxVersion& version) { m_version = version; }
    kxVersion GetVersion() const { return m_version; }

    ObjectMap GetObjects() const;

    // Writes every live object (class, id, owner, every registered member text) to the file at path.
    // The file is replaced atomically; on failure it returns false and the old file is left as it was.
    // Temporary files that killed saves of the same path left beside it (".NAME.tmp-XXXXXX") are removed by
    // the next DataToFile or FileToData of that path.
    bool DataToFile(const std::wstring& path);
    // Reads a file written by DataToFile. The whole file is checked first: a missing, unreadable or
    // malformed file returns false and changes nothing. Then every stored object is created with its saved
    // id and owner (no creation notifications), then the member readers run, then OnFromFilePost on each
    // object. Objects of unknown classes, and the objects they own, are skipped; unknown members too.
    bool FileToData(const std::wstring& path);
    // What the last successful FileToData left out, in file order: per skipped object "Class id: reason"
    // (and, for a class name that is not valid UTF-8, the name with "?" for each bad byte); per member text
    // that its reader refused "Class id Member \"text\"". A member text that is not valid UTF-8 is refused
    // without reaching its reader. Both are empty after a read that took everything, and after a failed read.
    std::vector<std::string> LastReadSkippedObjects() const;
    std::vector<std::string> LastReadRefusedMembers() const;

private:
    kxVersion m_version{};
};
