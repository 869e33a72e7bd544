// State of the host-model stand-in, shared by its translation units.
#pragma once

#include "bek/bek_testing.h"
#include "bek/large_pages.h"
#include "bek/out_of_line.h"
#include "geo.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host::bek::detail {

// A cell of the node hash: the point's coordinates in cell edges, rounded to the nearest.
struct Cell {
    std::int64_t x = 0, y = 0, z = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};
struct CellHash {
    std::size_t operator()(const Cell& c) const noexcept;
};
// The nodes by cell, in two levels. The cells are grouped in blocks of 2^kBlockShift cells along each axis
// (about 131 mm). Each block has an entry of one cache line, in the order the blocks were made, found through
// a small open-addressing table of 8-byte references; the entry holds up to kInline of the block's nodes
// itself, and a block with more has a bucket of its own, an open-addressing table of one 8-byte slot per
// node probed linearly from the cell's tag. A node is kept as its id and the tag of its cell (the cell's
// hash within the block). So a node of a sparse model (a few nodes per block, as the copies of a frame are)
// is found through one reference and one entry, the entries of the points of one copy lying together; and
// the lookups of points near one another in a dense model touch the same few buckets and stay within the
// processor's caches even when the whole table does not. A search may also see a node of another cell of
// the block with the same tag; the search by distance sorts those out, as every node within the tolerance
// lies in a cell that is searched anyway. A node removed from a bucket leaves a marked slot until the bucket
// is rebuilt.
class CellTable {
public:
    void insert(const Cell& cell, int id);
    void erase(const Cell& cell, int id);
    // Calls f(int id) for every node in the cell, and maybe for some nodes of other cells.
    template <class F> void forEach(const Cell& cell, F&& f) const {
        const Cell block = blockOf(cell);
        // Points given one after another mostly lie in the block of the one before.
        const std::size_t place =
            m_lastPlace != kNoPlace && block == m_lastBlock ? m_lastPlace : findBlock(block);
        if (place == kNoPlace) return;
        const BlockSlot& slot = m_blocks[place];
        const std::uint32_t tag = tagOf(cell);
        if (slot.bucket == kInlineBucket) {
            for (std::uint32_t i = 0; i < slot.count; ++i)
                if (slot.nodes[i].hash == tag) f(slot.nodes[i].id);
            return;
        }
        m_buckets[slot.bucket].forEach(tag, f);
    }

private:
    static constexpr int kBlockShift = 15; // kBlockCells = 2^15 cells of 4 µm
    static constexpr std::size_t kNoPlace = ~std::size_t{0};
    static Cell blockOf(const Cell& c) {
        return Cell{c.x >> kBlockShift, c.y >> kBlockShift, c.z >> kBlockShift};
    }
    // The hash of a cell within its block (its place there, 15 bits per axis, mixed by one multiplication):
    // the place to probe from in the bucket, and the tag of its nodes.
    static std::uint32_t tagOf(const Cell& c) {
        constexpr std::uint64_t kMask = (std::uint64_t{1} << kBlockShift) - 1;
        const std::uint64_t place = (static_cast<std::uint64_t>(c.x) & kMask) |
                                    (static_cast<std::uint64_t>(c.y) & kMask) << kBlockShift |
                                    (static_cast<std::uint64_t>(c.z) & kMask) << (2 * kBlockShift);
        return static_cast<std::uint32_t>((place * 0x9E3779B97F4A7C15ull) >> 32);
    }

    struct Slot {
        int id = 0;             // in a bucket: kEmpty, kRemoved or the node's id
        std::uint32_t hash = 0; // the cell's tag: the place to probe from
    };
    class Bucket {
    public:
        void insert(std::uint32_t hash, int id) { put(Slot{id, hash}); }
        void erase(std::uint32_t hash, int id);
        template <class F> void forEach(std::uint32_t hash, F&& f) const {
            if (m_slots.empty()) return;
            const std::size_t mask = m_slots.size() - 1;
            for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
                const Slot& slot = m_slots[i];
                if (slot.id == kEmpty) return;
                if (slot.id != kRemoved && slot.hash == hash) f(slot.id);
            }
        }

    private:
        static constexpr int kEmpty = 0;
        static constexpr int kRemoved = -1;
        void put(Slot slot);
        void grow();
        std::vector<Slot> m_slots; // a power of two in size (at most 2^32), or empty
        std::size_t m_used = 0;    // slots that are not empty (nodes and removed marks)
        std::size_t m_live = 0;
    };
    static constexpr std::uint32_t kInlineBucket = 0xFFFFFFFFu; // the block's nodes lie in its own entry
    static constexpr std::uint32_t kInline = 4;
    struct alignas(64) BlockSlot {
        Cell block;
        std::uint32_t bucket = kInlineBucket; // kInlineBucket or the place of the block's bucket
        std::uint32_t count = 0;              // nodes in `nodes`, while inline
        Slot nodes[kInline];
    };
    // An entry of the table of blocks: the place of the block in m_blocks and a tag of its hash.
    static constexpr std::uint32_t kNoBlock = 0xFFFFFFFFu;
    struct BlockRef {
        std::uint32_t tag = 0;
        std::uint32_t place = kNoBlock; // kNoBlock: an empty entry
    };
    static constexpr std::size_t kNear = 8; // entries tried on each side of the one found last
    std::size_t findBlock(const Cell& block) const; // the block's place in m_blocks, or kNoPlace
    std::size_t addBlock(const Cell& block);
    void growTable();
    void putRef(std::size_t hash, std::size_t place); // the reference of the block at place, in a free entry

    std::vector<Bucket> m_buckets; // of the blocks with more than kInline nodes once
    // The blocks in the order they were made, so that the blocks of the points of one copy of a frame lie
    // together, found among the kNear on each side of the one found last or else through a small
    // open-addressing table of 8-byte entries; blocks are never removed.
    std::vector<BlockSlot, LargePageAllocator<BlockSlot>> m_blocks;
    std::vector<BlockRef, LargePageAllocator<BlockRef>> m_table; // a power of two in size, or empty
    mutable Cell m_lastBlock; // the block found last, and its place (kNoPlace: none)
    mutable std::size_t m_lastPlace = kNoPlace;
};

// The elements of each group ending at a node, by the group's "TELO_ID" text. The texts the module
// gives are numbers, and a node of a placed copy has one group, two while the copy is made anew: so a
// group whose text is a number in its plain form is counted in place, and only other texts and further
// groups lie out of line.
class GroupCounts {
public:
    // Adds step (1 or -1) to the group's count; true when the group's last element at the node is gone.
    bool count(std::string_view group, int step);
    void clear() { *this = GroupCounts(); }

private:
    struct Numbered {
        int group;
        int count; // 0: the place is free
    };
    Numbered m_numbered[2] = {{0, 0}, {0, 0}};
    OutOfLine<std::vector<std::pair<std::string, int>>> m_others;
};

// The grid lines from a node to nodes of higher id, as (other node, grid id). A node is the lower end of a
// few lines, of twice as many while a copy is made anew over its old one: two lie in place, and only
// further ones out of line.
class GridLines {
public:
    void add(int other, int grid);
    void remove(int other, int grid); // every entry of the line
    int first(int other) const;       // the lowest grid id of the lines to the other node; 0 when none
    bool empty() const { return m_inline[0].second == 0 && m_inline[1].second == 0 && m_more.get().empty(); }

private:
    std::pair<int, int> m_inline[2] = {{0, 0}, {0, 0}}; // grid id 0: the place is free (ids are positive)
    OutOfLine<std::vector<std::pair<int, int>>> m_more;
};

// What stands at each node, for the calls that ask it: the elements ending there, of each group, and the
// grid lines from it. Kept by node id, so that the entries of the nodes of one placed copy, made one after
// another, lie together, as the copy is written and removed at once.
class Topology {
public:
    void addNode(int node);    // a node made
    void removeNode(int node); // a node gone; the grid lines from it stay findable, as they stay in the model
    // Counts an element at its end nodes (step 1) or takes it off (step -1). Taking off the last element of
    // a group ("TELO_ID") at a node removes the group's block "TELO_ID:<group>" from that node.
    void countElement(const Element& e, int step);
    bool isolated(int node) const; // no element ends at the node
    void addGrid(int node1, int node2, int grid);
    void removeGrid(int node1, int node2, int grid);
    int firstGrid(int node1, int node2) const; // the lowest grid id joining the two nodes, 0 when none does
    void addLoad(int node, int load);           // a node load standing on the node
    std::vector<int> takeLoads(int node);       // the loads standing on the node, forgotten here
    void clearLoads() { m_loads.clear(); }      // every node load gone

private:
    struct AtNode {
        int elements = 0;                       // elements ending at the node
        GroupCounts groups;                     // elements of each group ending there
        GridLines grids;                        // the lines it is lower end of
    };
    AtNode& at(int node);
    const AtNode* find(int node) const;
    IdTable<AtNode> m_nodes;
    // The node loads standing on each node, apart from the entries above: a model without loads pays
    // nothing for them.
    std::unordered_map<int, std::vector<int>> m_loads;
};

struct State {
    int depth = 0;
    int opened = 0;
    int layerSelections = 0;
    int lineStateSwitches = 0;
    int sectionsBeforeFailure = -1; // successful definitions left before the armed failure; -1: none armed

    Model model;
    int lastNode = 0, lastElement = 0, lastSection = 0, lastGrid = 0, lastGroup = 0, lastLoadCase = 0,
        lastNodeLoad = 0;
    CellTable cells;                                           // nodes by cell
    Topology topology;                                         // what stands at each node
};

State& state();

// The time spent inside the stand-in's calls while call timing is on (bek_testing.h); it outlives resets.
struct CallTiming {
    bool on = false;
    int depth = 0; // calls open: a call made inside another counts once, with the outer one
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::duration total{};
    long long calls = 0; // outermost calls
};
CallTiming& callTiming();

// Measures one call of the stand-in's interface from construction to destruction, while timing is on.
class CallClock {
public:
    CallClock() {
        CallTiming& t = callTiming();
        if (t.on && t.depth++ == 0) {
            ++t.calls;
            t.start = std::chrono::steady_clock::now();
        }
    }
    ~CallClock() {
        CallTiming& t = callTiming();
        if (t.on && t.depth > 0 && --t.depth == 0) t.total += std::chrono::steady_clock::now() - t.start;
    }
    CallClock(const CallClock&) = delete;
    CallClock& operator=(const CallClock&) = delete;
};

// Adds the processor time from construction to destruction to modelFileSeconds (bek_testing.h).
class ModelFileClock {
public:
    ModelFileClock();
    ~ModelFileClock();
    ModelFileClock(const ModelFileClock&) = delete;
    ModelFileClock& operator=(const ModelFileClock&) = delete;

private:
    double m_start;
};

// Call-log helper: "libBEK::" + name.
void log(std::string_view name, const std::string& args = {});

// Texts for the call log.
std::string text(const gePoint3d& p); // "(x y z)"
std::string text(double v);

// Whether a point can be a node: finite and within the model's extent. Records a violation naming the call
// when it cannot.
bool usablePoint(const gePoint3d& p, std::string_view call);

// Whether a point is finite and within the model's extent; records nothing.
bool inModelExtent(const gePoint3d& p);

// The node within the tolerance of the point (the nearest; on a tie the lower id), 0 when none.
int findNode(const gePoint3d& p);
// A new node at the point, where findNode finds none. The point must be usable.
int addNode(const gePoint3d& p);
// findNode, or a new node at the point. The point must be usable.
int findOrAddNode(const gePoint3d& p);
// Puts a node with its own id into the model and its hash cell (the model file's reader; the id and the
// point are checked by the caller).
void insertNode(Node node);

// Creates an element between two existing nodes (a grid line with it for braces and beams).
int addElement(ElementKind kind, int node1, int node2, int section, double angle,
               const std::map<std::string, std::string>& properties);

// The element of that id, or null.
Element* findElement(int id);
} // namespace host::bek::detail
