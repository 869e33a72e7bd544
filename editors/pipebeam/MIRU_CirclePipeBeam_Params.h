// The pipe-beam editor's working values, without a window: name, section name, wind coefficients,
// symmetry, the node list shown in the node grid and the beam's member hang-line programs as edited.
//
// The node list is the grid's content: entry 0 is the start node (length 0 in every list the editor builds
// itself), entry i the node that ends segment i. A symmetric beam holds its first half up to and including
// the middle node. The segment list is the node list's lengths. Every segment operation reaches every
// program (an entry with nodes); an entry with an empty node list is an existing program deleted in this
// editor, kept until OK destroys its object.
//
// The dialog (MIRU_Dlg_CirclePipeBeam) moves values between its controls and this struct; everything that
// decides something lives here, so tests run it without a window.
#pragma once

#include <string>
#include <vector>

#include "editors/common/MIRU_MemberPrograms.h"
#include "kx.h"
#include "model/MIRU_BeamBase.h"

class MIRU_CirclePipeBeam;

struct MIRU_CirclePipeBeamParams {
    // --- the values of the dialog's controls ---------------------------------------------------------
    std::string name;              // 1012
    std::string sectionName;       // the selected pipe section of 1013; empty when nothing is selected
    double vibration = 0.0;        // wind-vibration coefficient, 1014
    double shape = 0.0;            // shape coefficient, 1015
    double shownLength = 0.0;      // what 1017 shows: the total, or an imported "CPBeamLength"
    bool symmetric = false;        // 1019
    std::vector<double> segments;  // one length per node
    std::vector<BeamHangLineNode> nodes;
    std::vector<BeamHangLineProgramInfo> programs;

    // --- object -> values ----------------------------------------------------------------------------
    // Every value from the beam: the section's name when it is a pipe section (else none), the programs
    // with their nodes, the first program's nodes (plain segments when there is none).
    void LoadFromObject(const MIRU_CirclePipeBeam& beam);

    // --- the node list --------------------------------------------------------------------------------
    // The grid as read: the node list and the segment list both become `read`.
    void SetNodes(const std::vector<BeamHangLineNode>& read);
    // Sum of the node lengths, doubled for a symmetric beam.
    double GetTotalLength() const;

    // Row operations of the node grid, `row` the grid row (row 1 is the start node). Each changes the node
    // list and every program alike and says whether it did anything.
    // "添加": a node with the last node's length and no hang points (length 0 when the list is empty).
    void AppendSegment();
    // "插入": a copy of node row-1 inserted after it; only for 2 <= row <= node count.
    bool InsertSegment(int row);
    // "删除": node row-1 erased; only for 2 <= row <= node count.
    bool DeleteSegment(int row);
    // After a length edit: the program lengths follow the segment list.
    void LengthsEdited() { SyncProgramLengths(); }
    // "对称" checked (the question answered OK): the first half is kept, nodes 0 to (n - 1) / 2, in the node
    // list and in every program of a matching half; other programs leave the list.
    void KeepFirstHalf();
    // "对称" unchecked: the half is mirrored into the whole beam (node 2n-2-k mirrors node k: the length of
    // node k+1's segment, the flags of node k), in the node list and every program of the same node count;
    // other programs leave the list.
    void MirrorHalf();
    // OK with a target length: the difference to the total is put into the last node when it is within
    // 1 mm (half of it for a symmetric beam, whose last node counts twice). False when it is farther off,
    // or when there is no segment to take it.
    bool AdjustToTarget(double target);

    // --- member hang-line programs ---------------------------------------------------------------------
    // A program's name: the object's name for a valid id, else the stored name.
    static std::string ProgramName(const BeamHangLineProgramInfo& program);
    // The first entry with nodes of that name; an empty record when none.
    BeamHangLineProgramInfo FindProgram(const std::string& name) const;
    // Nothing when the segment list is empty; for "" and "无" the segments without hang points; else the
    // nodes of FindProgram.
    std::vector<BeamHangLineNode> GetProgramNodes(const std::string& name) const;
    // The names of the entries with nodes, in list order (an added entry without a name left out).
    std::vector<std::string> GetProgramNames() const;
    // The name when no entry with nodes has it; else stem "_" (number + 1), tried again.
    std::string MakeUniqueProgramName(const std::string& name) const;
    // The entry of that name gets the node list; nothing when there is none.
    void StoreProgramNodes(const std::string& name);
    void AppendNodeToPrograms(const BeamHangLineNode& node);
    void InsertNodeInPrograms(const BeamHangLineNode& node, std::size_t index);
    void EraseNodeFromPrograms(std::size_t index);
    // Entries of the segment count get the segment lengths (flags kept); other entries with nodes leave.
    void SyncProgramLengths();

    // "添加挂线": a new entry from "GX_1" made unique with the node list; returns its name.
    std::string AddProgram();
    // "删除挂线" of the named program, once the caller has made sure that no document program uses it: an
    // added entry is erased, an existing one keeps an emptied entry for OK to destroy. False when there is
    // no such program.
    bool DeleteProgram(const std::string& name);
    // A program was selected: the node list becomes its nodes (unsaved flag edits are dropped).
    void SelectProgram(const std::string& name) { nodes = GetProgramNodes(name); }

    // --- values -> object ------------------------------------------------------------------------------
    // The section the beam gets at OK: the first pipe section of the selected name; else a new library
    // pipe when the host library has a pipe of that name; else `stored`, so that an empty or unknown name
    // neither creates a nameless or dimensionless section nor gives the beam a section of another kind.
    static KX_ID ResolvePipeSection(const std::string& name, const KX_ID& stored);
    // The first pipe section of the module with that name; the invalid id when none.
    static KX_ID FindPipeSection(const std::string& name);
    // The name is one that OK turns into a pipe section: a pipe section of the module has it, or the host
    // library has a pipe of that name.
    static bool IsPipeSectionName(const std::string& name);
    // Writes every value into the beam through its setters, the programs last. The caller has checked the
    // name and the length (the beam's setter refuses a length of 0 or of 1000000 mm and more).
    void SaveToObject(MIRU_CirclePipeBeam& beam) const;

private:
    // Index of the entry with nodes that carries the name; -1 when none.
    int FindProgramIndex(const std::string& name) const;
    // The programs in the form the beam stores, new program objects made for added entries.
    std::vector<BeamHangLineProgramNodes> ProgramsToStore() const;
};
