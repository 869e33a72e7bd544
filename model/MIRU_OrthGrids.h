// One orthogonal axis grid: two families of parallel axis lines at given spacings, rotated about an
// origin, and the handles of the line segments that currently draw it in the main view.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "geo/point.h"
#include "model/MIRU_GJBase.h"
#include "p4k/data_block.h"

// One drawn piece of an axis line: from one crossing to the next.
struct MIRU_AxisSegment {
    gePoint3d start;
    gePoint3d end;
    std::string text;  // "轴线Y" (lines along v) or "轴线X" (lines along u)
};

#define MIRU_OrthGrids_MEMBERS(M)                                                                           \
    M(VALUE, gePoint3d, OriginPnt, )                                                                         \
    M(CHECKED_LIST, double, XDistances, IsSpacingValid)                                                      \
    M(CHECKED_LIST, double, YDistances, IsSpacingValid)                                                      \
    M(CHECKED, double, RadianXY, IsAngleValid)                                                               \
    M(CHECKED_LIST, qDataBlock32, Entities, IsEntityValid)

class MIRU_OrthGrids : public MIRU_GJBase {
    MIRU_OBJECT_CLASS(MIRU_OrthGrids, MIRU_GJBase, 1006, true)
    MIRU_MEMBERS(MIRU_OrthGrids_MEMBERS)

public:
    // The spacing texts of a new grid, and the most values one spacing text may give.
    static constexpr const char* kDefaultXText = "20000,25000*3,20000";
    static constexpr const char* kDefaultYText = "22500*2";
    static constexpr std::size_t kMaxSpacingValues = 1000;
    // A stored grid takes no more spacings than the dialog does.
    static constexpr std::size_t kXDistancesMaxCount = kMaxSpacingValues;
    static constexpr std::size_t kYDistancesMaxCount = kMaxSpacingValues;

    MIRU_OrthGrids() = default;
    ~MIRU_OrthGrids() override = default;

    // Defaults: origin (0, 0, 0), x 20000, 25000, 25000, 25000, 20000, y 22500, 22500, angle 0, no entities.
    void OnCreatePost() override;

    // A spacing (mm): 0 <= v < 1,000,000 within 1e-6.
    static bool IsSpacingValid(double v) { return -v < 1e-6 && v - 1000000.0 <= -1e-6; }
    // An angle (radians): -π <= v <= π within 1e-6.
    static bool IsAngleValid(double v) { return -kPi - v < 1e-6 && v - kPi < 1e-6; }
    static bool IsEntityValid(const qDataBlock32&) { return true; }

    int GetXDistanceCount() const { return static_cast<int>(m_XDistances.size()); }
    int GetYDistanceCount() const { return static_cast<int>(m_YDistances.size()); }
    // The spacing at the index; 0 for an index outside the list.
    double GetXDistanceAt(int index) const;
    double GetYDistanceAt(int index) const;

    // Each value through the one-element append: values failing the check are left out, the others kept.
    void AppendEachXDistances(const std::vector<double>& values);
    void AppendEachYDistances(const std::vector<double>& values);

    // Removes the drawn segments from the main view (no refresh) and clears the handle list.
    void EraseEntities();

    // The segments that draw the grid at the insertion point, in drawing order: (n + 1)·m along v, then
    // (m + 1)·n along u, for n x and m y spacings. Each line is cut at every crossing.
    std::vector<MIRU_AxisSegment> AxisLayout(const gePoint3d& origin) const;

    // Parses a compact spacing text ("20000,25000*3,20000"). The counts are summed before anything is
    // expanded: a text that stands for more than `limit` values is refused (false, `values` untouched), so
    // "1*2000000000" costs nothing. Otherwise `values` receives the list.
    static bool ParseSpacings(const std::string& text, std::size_t limit, std::vector<double>& values);

private:
    static constexpr double kPi = 3.141592653589793;
};
