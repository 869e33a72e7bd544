// The base of every beam component: the beam's own list of hang-line programs, the records in which the
// beam editors exchange programs as nodes along the beam, and the rule that turns nodes into hang points.
// Points are in the beam's frame, in millimetres: the beam starts at the origin and runs along +X.
#pragma once

#include <string>
#include <vector>

#include "geo/point.h"
#include "kx.h"
#include "model/MIRU_GJBase.h"

// One node of a program along the beam: the distance from the previous node (for the first node, from
// the start of the beam) and whether it carries a left, a right and a vertical hang point.
struct BeamHangLineNode {
    double length = 0.0;
    bool left = false;
    bool right = false;
    bool vertical = false;

    BeamHangLineNode() = default;
    BeamHangLineNode(double length_, bool left_, bool right_, bool vertical_)
        : length(length_), left(left_), right(right_), vertical(vertical_) {}
    friend bool operator==(const BeamHangLineNode&, const BeamHangLineNode&) = default;
};

// One program in node form: the id of its MIRU_BeamOneHangLineProgram and its nodes.
struct BeamHangLineProgramNodes {
    KX_ID program;
    std::vector<BeamHangLineNode> nodes;

    BeamHangLineProgramNodes() = default;
    BeamHangLineProgramNodes(const KX_ID& program_, std::vector<BeamHangLineNode> nodes_)
        : program(program_), nodes(std::move(nodes_)) {}
};

// A beam editor's working copy of one program; an invalid id is a program that does not exist yet.
struct BeamHangLineProgramInfo {
    KX_ID id;
    std::vector<BeamHangLineNode> nodes;
    std::string name;

    BeamHangLineProgramInfo() = default;
    BeamHangLineProgramInfo(const KX_ID& id_, std::vector<BeamHangLineNode> nodes_, std::string name_)
        : id(id_), nodes(std::move(nodes_)), name(std::move(name_)) {}
};

// The three point lists of one program.
struct BeamHangLinePoints {
    std::vector<gePoint3d> left;
    std::vector<gePoint3d> right;
    std::vector<gePoint3d> vertical;

    BeamHangLinePoints() = default;
    BeamHangLinePoints(std::vector<gePoint3d> left_, std::vector<gePoint3d> right_, std::vector<gePoint3d> vertical_)
        : left(std::move(left_)), right(std::move(right_)), vertical(std::move(vertical_)) {}
};

// The X coordinates of the three point lists of one program, in list order.
struct BeamHangLinePointXs {
    std::vector<double> left;
    std::vector<double> right;
    std::vector<double> vertical;
};

#define MIRU_BeamBase_MEMBERS(M) M(LIST, KX_ID, GJHangLineProgram, )

class MIRU_BeamBase : public MIRU_GJBase {
    MIRU_OBJECT_CLASS(MIRU_BeamBase, MIRU_GJBase, 1003, false)
    MIRU_MEMBERS(MIRU_BeamBase_MEMBERS)

public:
    MIRU_BeamBase() = default;
    ~MIRU_BeamBase() override = default;

    // The number of listed programs, and the i-th program's id (the invalid id beyond the list).
    std::size_t GetGJHangLineProgramCount() const { return m_GJHangLineProgram.size(); }
    KX_ID GetGJHangLineProgramAt(std::size_t i) const {
        return i < m_GJHangLineProgram.size() ? m_GJHangLineProgram[i] : KX_ID();
    }
    // A program name that no program of this beam has (see miru::MakeUniqueProgramName).
    std::string MakeUniqueHangLineProgramName(std::string name) const;
    // The names of the beam's programs in list order; invalid ids and other objects skipped.
    std::vector<std::string> GetProgramNames() const;
    // The first program of the list with exactly that name; the invalid id when none.
    KX_ID FindProgramByName(std::string name) const;
    // The name of the program when the beam lists the id; "" otherwise.
    std::string GetProgramName(const KX_ID& id) const;
    // The point lists of the first beam program of the list with that name; empty lists when none.
    BeamHangLinePoints GetHangLinePoints(std::string name) const;
    // The X coordinates of the program's lists when the beam lists the id and it names a beam program;
    // empty lists otherwise.
    BeamHangLinePointXs GetHangLinePointXs(const KX_ID& id) const;
    // Whether some element lies within 1e-6 (exclusive) of x.
    static bool ContainsPosition(std::vector<double> xs, double x);
    // Empties the list and destroys the listed objects that are beam programs (other ids are left alone).
    void DestroyHangLinePrograms();

    // The straight-line rule: when symmetric, the nodes are mirrored about the last one (node k's length
    // with node k-1's flags, k from the last down to 1); then a walk from x = 0 puts (x, 0, 0) into the
    // list of each flag set at each node.
    virtual BeamHangLinePoints ComputeHangLinePoints(std::vector<BeamHangLineNode> nodes, bool symmetric) const;
    // The programs in node form; none for the base.
    virtual std::vector<BeamHangLineProgramNodes> GetHangLinePrograms() const { return {}; }
    // Stores programs given in node form; nothing for the base.
    virtual void SetHangLinePrograms(std::vector<BeamHangLineProgramNodes> programs) { (void)programs; }

protected:
    // The node form of every listed program over the panel list `panels` (one node per entry), the
    // running position starting at `start`: each node flagged where the program has a point (ContainsPosition).
    std::vector<BeamHangLineProgramNodes> ProgramsAsNodes(const std::vector<double>& panels, double start) const;
    // The write-back of the node form: empties the list, then lists again each entry that names a beam
    // program, its points recomputed through ComputeHangLinePoints(nodes, symmetric); an entry without
    // nodes destroys its program (and takes it off the list). Programs the argument leaves out are only
    // unlisted.
    void StoreNodePrograms(const std::vector<BeamHangLineProgramNodes>& programs, bool symmetric);

    // Creates a beam program owned by the document with a name unique on this beam and the points, and
    // lists it. Nothing when there is no document.
    KX_ID AddNewProgram(const std::string& name, const BeamHangLinePoints& points);
};
