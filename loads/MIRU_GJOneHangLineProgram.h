// Member hang-line programs: where conductors hang on one component. A beam program holds its left,
// right and vertical hang points in the beam's frame; a ground-wire column program holds its hang points in
// the column's frame and the plan direction of the wire at each (radians). The document owns the program
// objects; a component keeps their ids in its "GJHangLineProgram" list.
//
// The free functions at the end are the name rules and the clean-up that beams and ground-wire columns
// share over such an id list.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/MIRU_Object.h"
#include "geo/point.h"
#include "kx.h"

#define MIRU_GJOneHangLineProgram_MEMBERS(M) M(VALUE, std::string, HangLineProgramName, )

class MIRU_GJOneHangLineProgram : public MIRU_Object {
    MIRU_OBJECT_CLASS(MIRU_GJOneHangLineProgram, MIRU_Object, 1301, false)
    MIRU_MEMBERS(MIRU_GJOneHangLineProgram_MEMBERS)

public:
    MIRU_GJOneHangLineProgram() = default;
    ~MIRU_GJOneHangLineProgram() override = default;

    // Takes the source program's name unchanged (not made unique); nothing when the source is no program.
    virtual void CopyFrom(const KX_ID& source);
};

#define MIRU_BeamOneHangLineProgram_MEMBERS(M)                                                              \
    M(LIST, gePoint3d, LeftHangLinePoint, )                                                                  \
    M(LIST, gePoint3d, RightHangLinePoint, )                                                                 \
    M(LIST, gePoint3d, VerticalHangLinePoint, )

class MIRU_BeamOneHangLineProgram : public MIRU_GJOneHangLineProgram {
    MIRU_OBJECT_CLASS(MIRU_BeamOneHangLineProgram, MIRU_GJOneHangLineProgram, 1302, true)
    MIRU_MEMBERS(MIRU_BeamOneHangLineProgram_MEMBERS)

public:
    MIRU_BeamOneHangLineProgram() = default;
    ~MIRU_BeamOneHangLineProgram() override = default;

    int GetLeftHangLinePointCount() const { return static_cast<int>(m_LeftHangLinePoint.size()); }
    int GetRightHangLinePointCount() const { return static_cast<int>(m_RightHangLinePoint.size()); }

    // From another beam program: its name and copies of its three lists. Nothing at all (not even the
    // name) when the source is not a beam program.
    void CopyFrom(const KX_ID& source) override;
};

#define MIRU_GroundOneHangLineProgram_MEMBERS(M)                                                            \
    M(LIST, gePoint3d, HangLinePoint, )                                                                      \
    M(LIST, double, HangLineAngle, )

class MIRU_GroundOneHangLineProgram : public MIRU_GJOneHangLineProgram {
    MIRU_OBJECT_CLASS(MIRU_GroundOneHangLineProgram, MIRU_GJOneHangLineProgram, 1303, true)
    MIRU_MEMBERS(MIRU_GroundOneHangLineProgram_MEMBERS)

public:
    MIRU_GroundOneHangLineProgram() = default;
    ~MIRU_GroundOneHangLineProgram() override = default;

    void AddHangLinePoint(const gePoint3d& point) { m_HangLinePoint.push_back(point); }
    void AddHangLineAngle(double angle) { m_HangLineAngle.push_back(angle); }
    // Element `index` of the list; an index at or beyond the count throws std::out_of_range.
    gePoint3d GetHangLinePointAt(std::size_t index) const { return m_HangLinePoint.at(index); }
    double GetHangLineAngleAt(std::size_t index) const { return m_HangLineAngle.at(index); }

    // From another ground-wire program: its name and copies of its points and angles. Nothing when the
    // source is not a ground-wire program.
    void CopyFrom(const KX_ID& source) override;
};

namespace miru {

// The names of the programs of the list, in list order; invalid ids and ids of other classes are skipped.
std::vector<std::string> ProgramNames(const std::vector<KX_ID>& programs);
// The first program of the list whose name is exactly `name`; the invalid id when none.
KX_ID FindProgramByName(const std::vector<KX_ID>& programs, const std::string& name);
// The name of `id` when the list holds it and it names a program; "" otherwise.
std::string ProgramNameInList(const std::vector<KX_ID>& programs, const KX_ID& id);
// A name that no program of the list has: the name itself, else the text before its first "_" joined by
// "_" to the leading decimal number after it plus one ("GX_2" -> "GX_3", "A_B_2" -> "A_1", "Main" ->
// "Main_1", "12" -> "12_13"), tried again until free.
std::string MakeUniqueProgramName(const std::vector<KX_ID>& programs, std::string name);
// Destroys the objects of the list that are programs of the class `record` (or derived from it); other
// ids are left alone, so a damaged list cannot take a section or another component's program with it.
void DestroyProgramObjects(const std::vector<KX_ID>& programs, const KX_RTTI* record);
// Destroys the programs of `before` that `after` no longer lists (an editor's clean-up when it closes).
void DestroyDroppedPrograms(const std::vector<KX_ID>& before, const std::vector<KX_ID>& after,
                            const KX_RTTI* record);

// New programs of class T owned by the document, one for each valid id of the list, in order, each a copy
// of that program (T's CopyFrom: an id of another class gives a program with nothing copied). Stops when
// the document yields no object.
template <class T>
std::vector<KX_ID> CopyPrograms(const std::vector<KX_ID>& sources) {
    std::vector<KX_ID> copies;
    for (const KX_ID& id : sources) {
        if (!id.IsValid()) continue;
        MIRU_NewObject<T> program(cur_rq_doc().Ptr());
        if (!program.Ptr()) break;
        program->CopyFrom(id);
        copies.push_back(program->GetID());
    }
    return copies;
}

} // namespace miru
