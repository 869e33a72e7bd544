/*
 * Keeps one list of section ids and lists of standard names per kind, and answers name, kind and
 * lookup questions from them. The constructor copies the names from PIVE_Data and scans the
 * domain's objects for sections; afterwards the id list changes only through Register and Delete.
 * The Create calls build the object in the current document, register it and, for library
 * sections, derive the dimensions from the name. A section made elsewhere stays unknown to the
 * lookups until its id is registered.
 */
#include "sections/MIRU_SectionMgr.h"

#include <algorithm>
#include <cstdlib>

#include "core/MIRU_Object.h"
#include "pive.h"
#include "platform.h"
#include "sections/MIRU_Section.h"

namespace {

// Null entries are skipped. Names go after those already present, which lets the constructor join
// two library lists into m_boxNames.
void AppendNames(std::vector<std::string>& names, const std::vector<PIVE>& entries) {
    for (const PIVE& entry : entries)
        if (entry) names.push_back(entry->GetName());
}

// A new section of class T owned by the document; invalid when there is no document.
template <class T> KX_ID NewSection() {
    MIRU_ObjPtr<MIRU_Document> doc = cur_rq_doc();
    if (!doc.Ptr()) return KX_ID();
    MIRU_NewObject<T> section(doc.Ptr());
    return section.Ptr() ? section->GetID() : KX_ID();
}

} // namespace

MIRU_SectionMgr::MIRU_SectionMgr() {
    AppendNames(m_pipeNames, PIVE_Data::CirclePipe_HotRolled());
    AppendNames(m_solidNames, PIVE_Data::Circle_Normal());
    AppendNames(m_angleNames, PIVE_Data::L_HotRolledEquilateral());
    AppendNames(m_boxNames, PIVE_Data::RectanglePipe_Normal());
    AppendNames(m_boxNames, PIVE_Data::RectanglePipe_Square());

    // The objects are grouped by class record, so one test against the base class accepts or skips
    // a whole group. FindByName depends on the order of this walk when names repeat.
    for (const auto& [record, objects] : KX_Domain::MIRU.GetObjects()) {
        if (!record->IsDerivedFrom(MIRU_SectionBase::RTTI())) continue;
        for (const auto& [number, id] : objects)
            m_sections.push_back(id);
    }
}

// The typed pointer is empty for a section of another class, which is how one mixed id list serves
// all five kinds. Duplicates stay: a user section named like a library entry makes the name appear
// twice.
template <class T>
std::vector<std::string> MIRU_SectionMgr::NamesOf(const std::vector<std::string>& library) const {
    std::vector<std::string> names = library;
    for (const KX_ID& id : m_sections) {
        MIRU_ObjPtr<T> section(id);
        if (section.Ptr() && section->GetBeUser()) names.push_back(section->GetSectionName());
    }
    return names;
}

std::vector<std::string> MIRU_SectionMgr::GetCirclePipeNames() const {
    return NamesOf<MIRU_SectionCirclePipe>(m_pipeNames);
}
std::vector<std::string> MIRU_SectionMgr::GetCircleSolidNames() const {
    return NamesOf<MIRU_SectionCircleSolid>(m_solidNames);
}
std::vector<std::string> MIRU_SectionMgr::GetAngleNames() const {
    return NamesOf<MIRU_SectionAngle>(m_angleNames);
}
std::vector<std::string> MIRU_SectionMgr::GetBoxNames() const {
    return NamesOf<MIRU_SectionBox>(m_boxNames);
}
std::vector<std::string> MIRU_SectionMgr::GetRectangleNames() const {
    return NamesOf<MIRU_SectionRectangle>(m_rectangleNames);
}

std::vector<std::string> MIRU_SectionMgr::GetAllNames() const {
    std::vector<std::string> all;
    for (const std::vector<std::string>& names :
         {GetCirclePipeNames(), GetCircleSolidNames(), GetAngleNames(), GetBoxNames(), GetRectangleNames()})
        all.insert(all.end(), names.begin(), names.end());
    return all;
}

std::vector<double> MIRU_SectionMgr::ParseNameNumbers(const std::string& name) {
    std::vector<std::string> pieces;
    if (StringUtil::IsStringIn(name, "L"))
        pieces = StringUtil::Split_Chars(name, "LXxXxXx");
    else if (StringUtil::IsStringIn(name, "B"))
        pieces = StringUtil::Split_Chars(name, "BXxXx");
    else if (StringUtil::IsStringIn(name, "D"))
        pieces = StringUtil::Split_Chars(name, "DXx");
    // Pieces that are not numbers are dropped without a placeholder, so an index in the result
    // need not match the piece's position in the name.
    std::vector<double> numbers;
    for (const std::string& piece : pieces)
        if (StringUtil::IsNumber(piece)) numbers.push_back(std::atof(piece.c_str()));
    return numbers;
}

int MIRU_SectionMgr::TypeOfLibraryName(const std::string& name) {
    const PIVE entry = PIVE_Query::GetPIVE(name);
    // Angle doubles as the fallback, so a result of 1 does not prove that the library knows the
    // name.
    if (!entry) return SectionType_Angle;
    if (entry->IsShape_L()) return SectionType_Angle;
    if (entry->IsShape_CirclePipe()) return SectionType_CirclePipe;
    if (entry->IsShape_Circle()) return SectionType_CircleSolid;
    if (entry->IsShape_RectanglePipe()) return SectionType_Box;
    if (entry->IsShape_Rectangle()) return SectionType_Rectangle;
    return SectionType_Angle;
}

int MIRU_SectionMgr::TypeOfSection(KX_ID id) {
    if (id.IsExactly(MIRU_SectionAngle::RTTI())) return SectionType_Angle;
    if (id.IsExactly(MIRU_SectionCirclePipe::RTTI())) return SectionType_CirclePipe;
    if (id.IsExactly(MIRU_SectionCircleSolid::RTTI())) return SectionType_CircleSolid;
    if (id.IsExactly(MIRU_SectionBox::RTTI())) return SectionType_Box;
    if (id.IsExactly(MIRU_SectionRectangle::RTTI())) return SectionType_Rectangle;
    return SectionType_Angle;
}

KX_ID MIRU_SectionMgr::FindByName(const std::string& name) const {
    for (const KX_ID& id : m_sections) {
        MIRU_ObjPtr<MIRU_SectionBase> section(id);
        if (section.Ptr() && section->GetSectionName() == name) return id;
    }
    return KX_ID();
}

// Judged by the first match of FindByName alone, as in IsUserSection. A name that no listed
// section carries counts as library here, so the two methods always give opposite answers.
bool MIRU_SectionMgr::IsLibrarySection(const std::string& name) const {
    MIRU_ObjPtr<MIRU_SectionBase> section(FindByName(name));
    return !section.Ptr() || !section->GetBeUser();
}

bool MIRU_SectionMgr::IsUserSection(const std::string& name) const {
    MIRU_ObjPtr<MIRU_SectionBase> section(FindByName(name));
    return section.Ptr() && section->GetBeUser();
}

void MIRU_SectionMgr::Register(KX_ID id) {
    m_sections.push_back(id);
}

void MIRU_SectionMgr::Delete(KX_ID id) {
    const auto it = std::find(m_sections.begin(), m_sections.end(), id);
    if (it == m_sections.end()) return;
    m_sections.erase(it);
    id.Destroy();
}

KX_ID MIRU_SectionMgr::CreateSection(int typeBits) {
    KX_ID id;
    // The tests run from bit 1 up to bit 16 and the first hit wins: 12 (4 + 8) makes a rectangle.
    if (typeBits & SectionType_Angle)
        id = NewSection<MIRU_SectionAngle>();
    else if (typeBits & SectionType_Box)
        id = NewSection<MIRU_SectionBox>();
    else if (typeBits & SectionType_Rectangle)
        id = NewSection<MIRU_SectionRectangle>();
    else if (typeBits & SectionType_CirclePipe)
        id = NewSection<MIRU_SectionCirclePipe>();
    else if (typeBits & SectionType_CircleSolid)
        id = NewSection<MIRU_SectionCircleSolid>();
    if (id.IsValid()) Register(id);
    return id;
}

KX_ID MIRU_SectionMgr::CreateLibrarySection(int typeBits, const std::string& name) {
    const KX_ID id = CreateSection(typeBits);
    MIRU_ObjPtr<MIRU_SectionBase> section(id);
    if (section.Ptr()) {
        // ParseName comes last because it reads the stored name and returns at once when BeUser is
        // true. For bit 8 and "D325X16.0" it sets diameter 325 and thickness 16.
        section->SetSectionName(name);
        section->SetBeUser(false);
        section->ParseName();
    }
    return id;
}

// BeUser is still false on return, so the name lists omit the section until the caller sets it to
// true.
KX_ID MIRU_SectionMgr::CreateUserSection(int typeBits) {
    return CreateSection(typeBits);
}
