// The member hang-line programs of a beam while its editor edits them, shared by the beam editors.
//
// An entry {id, nodes, name} is a loaded program (valid id; its name is the object's), an added one
// (invalid id, its own name; the object is made at OK) or, with no nodes, an existing program deleted in
// the editor (kept until OK destroys its object). Entries without nodes are never listed or found. Every
// listed entry holds one node per node of the beam's grid; the row operations keep it so.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kx.h"
#include "model/MIRU_BeamBase.h"

namespace miru::programs {

using List = std::vector<BeamHangLineProgramInfo>;

// The name tried after `name` when it is taken: the part before its first "_", "_", and the leading
// number after it plus one ("GX_1" gives "GX_2", "Main" gives "Main_1").
std::string NextName(const std::string& name);
// A program's name: the object's name for a valid id, else the stored name.
std::string Name(const BeamHangLineProgramInfo& program);
// The names of the entries with nodes, in list order (an added entry without a name left out).
std::vector<std::string> Names(const List& list);
// Index of the first entry with nodes of that name; -1 when none.
int FindIndex(const List& list, const std::string& name);
// A copy of that entry; an empty record when none.
BeamHangLineProgramInfo Find(const List& list, const std::string& name);
// The candidate after `name`: the part before the first "_", "_", and the leading number after it plus one
// ("GX_1" gives "GX_2"; a name without "_" or number counts as number 0).
std::string NextName(const std::string& name);
// The name when no entry with nodes has it; else stem "_" (number + 1), tried again: "GX_1" gives the
// first of GX_1, GX_2, … that no listed program uses.
std::string MakeUnique(const List& list, const std::string& name);
// The nodes a list selection shows: nothing without lengths; for "" and "无" the lengths without hang
// points; else the nodes of the named program (none when there is no such program).
std::vector<BeamHangLineNode> NodesFor(const List& list, const std::string& name,
                                       const std::vector<double>& lengths);
// The named program's nodes become `nodes`; nothing when there is none.
void Store(List& list, const std::string& name, const std::vector<BeamHangLineNode>& nodes);
// The same node change in every listed entry (an entry too short for the index is left alone).
void AppendNode(List& list, const BeamHangLineNode& node);
void InsertNode(List& list, const BeamHangLineNode& node, std::size_t index);
void EraseNode(List& list, std::size_t index);
// Entries with one node per length get the lengths (flags kept); other listed entries leave the list.
void SyncLengths(List& list, const std::vector<double>& lengths);
// "添加挂线": a new entry from "GX_1" made unique with the given flags; returns its name.
std::string Add(List& list, const std::vector<BeamHangLineNode>& nodes);
// "删除挂线" of the named program, once the caller has made sure that no document program uses it: an
// added entry is erased, an existing one keeps an emptied entry for OK to destroy. False when there is no
// such program.
bool Delete(List& list, const std::string& name);
// The programs in the form the beam stores, new program objects made (owned by the document) for added
// entries. With a single listed program the grid's flags `shown` count without "修改挂线".
std::vector<BeamHangLineProgramNodes> ToStore(const List& list, const std::vector<BeamHangLineNode>& shown);

// The programs of a template taken over: a read program whose name a listed program of `current` carries
// keeps that program's object and takes the file's nodes; the others are added programs of their own name.
List Relink(const List& current, List read);

} // namespace miru::programs

namespace miru {

// The mirror image of a half beam: nodes 0 to n-1, then for i = n-1 down to 1 a node with the length of
// node i and the flags of node i-1.
std::vector<BeamHangLineNode> MirrorBeamNodes(const std::vector<BeamHangLineNode>& half);

// The member programs (of a beam or a ground-wire column) an editor is answerable for: those the component listed when the editor opened and
// those made for it since. When the editor closes, every one of them that the component no longer lists
// (all of them when the component is gone) is destroyed, and the document's rows that use it are removed.
class MemberProgramLedger {
public:
    // Takes note of every program the component lists now.
    void Note(const KX_ID& component);
    // Destroys the noted programs that `component` (a beam or a ground-wire column) does not list (all
    // when it is gone).
    void Close(const KX_ID& component);
    const std::vector<KX_ID>& Noted() const { return m_noted; }

private:
    std::vector<KX_ID> m_noted;
};

} // namespace miru
