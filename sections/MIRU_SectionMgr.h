// The process-wide section manager: the sections of the document and the names of the host's standard
// sections. Created from the current document on first use and deleted by Release; the section objects
// stay in the document.
//
// Finding or creating a library section (what component defaults and template readers do):
//     KX_ID id = mgr->FindByName(name);
//     if (!id.IsValid()) id = mgr->CreateLibrarySection(mgr->TypeOfLibraryName(name), name);
// or with a fixed kind bit when the caller knows the kind (8 for "D325X16.0", 4 for "600X600").
#pragma once

#include <string>
#include <vector>

#include "core/MIRU_Singleton.h"
#include "kx.h"

// Section kind bits. One kind is passed as one bit; where several are set the lowest one counts.
enum SectionTypeMask : int {
    SectionType_Angle = 1,
    SectionType_Box = 2,
    SectionType_Rectangle = 4,
    SectionType_CirclePipe = 8,
    SectionType_CircleSolid = 16,
    SectionType_All = 31,
};

class MIRU_SectionMgr : public MIRU_Singleton<MIRU_SectionMgr> {
public:
    // The names a user may choose from, per kind: the library's names of the kind, then the names of the
    // user sections (BeUser true) of that class in list order. The rectangle library list is empty.
    std::vector<std::string> GetCirclePipeNames() const;
    std::vector<std::string> GetCircleSolidNames() const;
    std::vector<std::string> GetAngleNames() const;
    std::vector<std::string> GetBoxNames() const;
    std::vector<std::string> GetRectangleNames() const;
    // Pipe, solid, angle, box and rectangle names joined in that order.
    std::vector<std::string> GetAllNames() const;

    // The numbers of a library name: split at the letters of its kind ("L", else "B", else "D", tested in
    // that order anywhere in the name); the pieces that are numbers, in order. "D325X16.0" gives 325, 16;
    // "600X600" gives nothing.
    static std::vector<double> ParseNameNumbers(const std::string& name);

    // The kind bit of the library entry of that name; 1 (angle) when the library has no such entry.
    static int TypeOfLibraryName(const std::string& name);
    // The kind bit of the section's exact class; 1 for an invalid id or another class.
    static int TypeOfSection(KX_ID id);

    // The first listed section whose name equals `name` byte for byte, of any kind and origin; an invalid
    // id when none.
    KX_ID FindByName(const std::string& name) const;
    // False only when a listed section carries the name and is a user section.
    bool IsLibrarySection(const std::string& name) const;
    // True only when a listed section carries the name and is a user section.
    bool IsUserSection(const std::string& name) const;

    // Appends the id (no test for validity or duplicates).
    void Register(KX_ID id);
    // Removes the first occurrence of the id and destroys the object; nothing when the id is not listed.
    void Delete(KX_ID id);

    // A new section of the kind of the lowest bit among 1, 2, 4, 8, 16, owned by the document, with the
    // name, BeUser false and the dimensions of the name, registered. Never looks for an existing section.
    // An invalid id when no kind bit is set (or there is no document).
    KX_ID CreateLibrarySection(int typeBits, const std::string& name);
    // A new empty section of that kind (empty name, BeUser false, dimensions 0), registered; the caller
    // sets the rest. An invalid id when no kind bit is set.
    KX_ID CreateUserSection(int typeBits);

    // Copy of the list of sections: those of the document when the manager was created, in loading order,
    // then those registered since.
    std::vector<KX_ID> GetSectionIDs() const { return m_sections; }

private:
    friend class MIRU_Singleton<MIRU_SectionMgr>;
    MIRU_SectionMgr();
    ~MIRU_SectionMgr() = default;

    // The library names of a kind followed by the names of the listed user sections of class T.
    template <class T> std::vector<std::string> NamesOf(const std::vector<std::string>& library) const;
    // A new registered section of the kind of the lowest set bit; invalid when none is set.
    KX_ID CreateSection(int typeBits);

    std::vector<std::string> m_pipeNames;
    std::vector<std::string> m_solidNames;
    std::vector<std::string> m_angleNames;
    std::vector<std::string> m_boxNames;
    std::vector<std::string> m_rectangleNames; // always empty: the library has no solid rectangles
    std::vector<KX_ID> m_sections;
};
