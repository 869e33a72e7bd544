// The host's 3D drawing interface.
//
// Two kinds of target:
// - preview calls carry no window: they draw into the current preview, the preview window made current by
//   its successful CWnd::Create or by SetCurrentApplication;
// - main-view calls always draw into the host's model view and return entity handles.
// Narrow texts (layer names, entity texts, prompts) are UTF-8.
#pragma once

#include "geo.h"
#include "p4k/data_block.h"
#include "platform/win_types.h"

#include <cstdint>
#include <string>
#include <vector>

class CWnd;

namespace libP4K {

// Commands of the 3D view.
bool InsertCommand(const std::string& id, void (*handler)(), short flags); // false when the id exists
bool RemoveCommand(const std::string& id);                                 // false when the id is unknown
void SetLayerType(unsigned short type);

// Preview windows. CreateWindowPreview returns an object without a window; the caller creates its window
// with CWnd::Create, which makes it the current preview. DestroyWindowPreview destroys the window, frees the
// object and, for the current preview, leaves no preview current (there is no fall-back to an earlier one).
CWnd* CreateWindowPreview();
void DestroyWindowPreview(CWnd* preview);
void SetCurrentApplication(HWND preview); // an unknown handle leaves no preview current

// Redraw of the current preview: Clear, EditBgn, drawing, EditEnd; camera preset and fit around it.
void SetCammeraView(int view, bool reset);
void Clear();
void EditBgn();
void EditEnd();
void ZoomAll();

// Drawing into the current preview.
void AddLineWithPoint1(const gePoint3d& a, const gePoint3d& b, unsigned char colour,
                       const std::string& layer);
// Consecutive segments from start along unitDir; segment i ends at start + unitDir * (lengths[0] + ... +
// lengths[i]).
void AddLineWithPoint3(const gePoint3d& start, const geVector3d& unitDir, const std::vector<double>& lengths,
                       unsigned char colour, const std::string& layer);
// Dimension of a-b, placed toward side (need not be a unit vector).
void AddDimension1(const gePoint3d& a, const gePoint3d& b, const geVector3d& side, bool flag1, int n1, int n2,
                   bool flag2);
// Chain of dimensions of consecutive lengths from start along dir, placed toward side.
void AddDimension2(const gePoint3d& start, const geVector3d& dir, const std::vector<double>& lengths,
                   const geVector3d& side, bool flag, int n);
// A circle in the u-v plane with a text at its centre.
void AddCircleWithText(const std::string& text, const gePoint3d& centre, const double& radius,
                       const geVector3d& u, const geVector3d& v, unsigned char colour,
                       const std::string& layer);

// Main-view entities.
qDataBlock32 AddLine4(const gePoint3d& from, const gePoint3d& to, int colour, unsigned char flag,
                      const std::string& name = "", const std::string& text = "");
qDataBlock32 AddLine1(const gePoint3d& a, const gePoint3d& b, unsigned char colour,
                      const std::string& n1 = "", const std::string& n2 = "");
qDataBlock32 AddText(const std::string& text, const gePoint3d& pos, unsigned char colour,
                     const geVector3d& d1, const geVector3d& d2, double height, std::uint16_t n);
void RemoveEntity(qDataBlock32 entity); // unknown, removed or stale handles are ignored
void Refresh();
void ReDraw();
// Lets the user pick a main-view entity; a cancelled pick gives the null handle.
qDataBlock32 PicklqeEntity1(const std::string& prompt);

// Brackets one pick cycle of a placing loop.
void TELO_RQ_Init();
void TELO_RQ_Term();

} // namespace libP4K
