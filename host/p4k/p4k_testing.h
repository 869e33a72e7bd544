// What the 3D drawing stand-in recorded, for tests and miru-host.
//
// Every view is a list of entities: the main view (drawn by the main-view calls) and one view per preview
// window, in order of creation since the last reset. Previews stay listed with their last drawing after
// DestroyWindowPreview, so a session can still be looked at afterwards.
//
// Calls go into the call log as "libP4K::Name(args)"; points are written "(x y z)" and numbers in their
// shortest exact form. Calls made in a forbidden state are violations:
//   - a preview call (camera, Clear, EditBgn, EditEnd, ZoomAll, preview drawing) with no current preview;
//   - EditBgn inside an open batch, EditBgn without a Clear since the last batch, EditEnd with no open batch,
//     Clear inside an open batch, preview drawing outside a batch, destroying a preview with an open batch;
//   - DestroyWindowPreview of an object that is not a live preview (null is harmless);
//   - TELO_RQ_Init inside an open pick cycle, TELO_RQ_Term with none open.
#pragma once

#include "p4k/data_block.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::p4k {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

enum class EntityKind { Line, Text, Dimension, Circle };

struct Entity {
    EntityKind kind = EntityKind::Line;
    qDataBlock32 handle;      // main-view entities only
    std::vector<Vec3> points; // line: its two ends; text and circle: the anchor / centre;
                              // dimension: the chain points (two for a single dimension)
    Vec3 u, v;                // text: direction and up; circle: the plane axes; dimension: u = side
    double size = 0;          // text height, circle radius
    int colour = 0;
    std::string layer; // layer or entity name ("轴线X", "下弦杆" ...)
    std::string text;  // text or circle text; second name of a main-view line
    std::string extra; // further arguments as passed (flags), for dumps
};

struct CameraCall {
    int view = 0;
    bool reset = false;
};

struct View {
    std::string name; // "main", "preview-1", "preview-2", ...
    std::vector<Entity> entities;
    std::vector<CameraCall> cameraCalls;
    // The redraw calls in order, drawing left out: "SetCammeraView 1 true", "Clear", "EditBgn",
    // "EditEnd 27" (with the number of entities then drawn), "ZoomAll".
    std::vector<std::string> redrawCalls;
    int zoomAlls = 0;
    int clears = 0;
    int batches = 0; // completed EditBgn ... EditEnd batches
    bool batchOpen = false;
    bool cleared = false;   // Clear ran since the last batch
    bool windowed = false;  // its window was created
    bool destroyed = false; // DestroyWindowPreview ran
};

const View& mainView();
std::vector<const View*> previews(); // in creation order
const View* currentPreview();        // null when none is current

// The entities of a view, one per line, in drawing order; handles are left out (they depend on what the
// process drew before). Lines: "line (x y z) (x y z) colour 1 layer \"轴线Y\"" and so on.
std::string dumpEntities(const View& view);

// The SVG picture of one view: the main view in plan (x right, y up), a preview in its camera's projection.
std::string svgPicture(const View& view);

// 3D-view commands registered with InsertCommand.
std::vector<std::string> commandIds();  // sorted
struct CommandRecord {
    std::string id;
    std::string title;  // the command's name: see host::platform::commandName
};
std::vector<CommandRecord> commands();  // sorted by id
bool runCommand(const std::string& id); // false when unknown

unsigned short layerType(); // last SetLayerType value, 0 at start
int refreshCount();         // Refresh and ReDraw calls
int pickCycleDepth();       // open TELO_RQ_Init brackets

// Host-wide pick answer for point and entity picks: the prompt goes to the transcript; a "pick" answer
// gives its point, "esc" or no answer gives nothing (said in the transcript). Another kind of answer is
// left in the queue for its consumer and counts as Esc.
// PicklqeEntity1 takes the main-view entity nearest to the picked point: a line within 10 mm of the point,
// a text within 10 mm or its height of its anchor; ties go to the earlier drawn. Nothing in reach, Esc or
// no answer give the null handle.
std::optional<Vec3> takePick(std::string_view prompt);

// Shortest exact decimal text of a number ("22500", "0.1", "-3.5"); -0 writes "0".
std::string number(double v);
std::string point(const Vec3& p);          // "(x y z)"
std::string quoted(std::string_view text); // "\"text\"", with '"' and '\\' escaped

} // namespace host::p4k
