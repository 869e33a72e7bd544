/*
 * Holds the spacings of an axis grid and turns them, with the angle and an origin, into the line
 * segments that draw it. AxisLayout only computes segments; the handles of what was drawn are kept
 * in the entity list, which EraseEntities uses to remove the lines again. Spacing texts are
 * counted before they are expanded, so that a short text cannot ask for a huge list.
 */
#include "model/MIRU_OrthGrids.h"

#include <cmath>
#include <cstdlib>

#include "geo.h"
#include "p4k.h"
#include "platform.h"

namespace {

double ValueAt(const std::vector<double>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return 0.0;
    return list[static_cast<std::size_t>(index)];
}

// How many values one piece of a compact list stands for: n for "v*n" when the leading number after the
// "*" is whole and at least 1, else one. Counts above `cap` are reported as cap + 1.
std::size_t PieceCount(const std::string& piece, std::size_t cap) {
    const std::size_t star = piece.find('*');
    if (star == std::string::npos) return 1;
    const double n = std::strtod(piece.c_str() + star + 1, nullptr);
    // Written as a negation so that a NaN count also ends up here. "5*2.5" and "5*0" both count as
    // one value.
    if (!(n >= 1.0) || n != std::floor(n)) return 1;
    // Converting a double too large for the integer type is undefined, so a large count is
    // replaced before the cast; cap + 1 is enough to make the caller refuse.
    return n > static_cast<double>(cap) ? cap + 1 : static_cast<std::size_t>(n);
}

} // namespace

void MIRU_OrthGrids::OnCreatePost() {
    SetOriginPnt(gePoint3d(0.0, 0.0, 0.0));
    for (double v : StringUtil::AStrToF64Vector(kDefaultXText)) (void)AppendXDistances(v);
    for (double v : StringUtil::AStrToF64Vector(kDefaultYText)) (void)AppendYDistances(v);
    (void)SetRadianXY(0.0);
    ClearEntities();
}

double MIRU_OrthGrids::GetXDistanceAt(int index) const { return ValueAt(m_XDistances, index); }

double MIRU_OrthGrids::GetYDistanceAt(int index) const { return ValueAt(m_YDistances, index); }

void MIRU_OrthGrids::AppendEachXDistances(const std::vector<double>& values) {
    for (double v : values) (void)AppendXDistances(v);
}

void MIRU_OrthGrids::AppendEachYDistances(const std::vector<double>& values) {
    for (double v : values) (void)AppendYDistances(v);
}

void MIRU_OrthGrids::EraseEntities() {
    // The handles must be used before the list is cleared, as they are what the removal goes by.
    for (const qDataBlock32& handle : m_Entities) libP4K::RemoveEntity(handle);
    ClearEntities();
}

std::vector<MIRU_AxisSegment> MIRU_OrthGrids::AxisLayout(const gePoint3d& origin) const {
    geVector2d u2(1.0, 0.0);
    // u and v are unit vectors a quarter turn apart, so spacings multiply them directly as
    // lengths.
    u2.RotateBy(xAngle(m_RadianXY));
    geVector2d v2(1.0, 0.0);
    v2.RotateBy(xAngle(m_RadianXY + 1.5707963267948966));
    const geVector3d u(u2.x, u2.y, 0.0);
    const geVector3d v(v2.x, v2.y, 0.0);

    const std::vector<double>& x = m_XDistances;
    const std::vector<double>& y = m_YDistances;
    const int n = static_cast<int>(x.size());
    const int m = static_cast<int>(y.size());
    std::vector<MIRU_AxisSegment> segments;
    // The default grid has n = 5 and m = 2, which gives 6 * 2 + 3 * 5 = 27 segments.
    segments.reserve(static_cast<std::size_t>((n + 1) * m + (m + 1) * n));

    // The offsets of the lines, summed once (sx[i] is the sum of the first i spacings, as f64VectorSum
    // gives it), so that the layout is linear in the number of segments.
    std::vector<double> sx(static_cast<std::size_t>(n) + 1, 0.0);
    // The default x spacings give the offsets 0, 20000, 45000, 70000, 95000 and 115000.
    for (int i = 0; i < n; ++i) sx[i + 1] = sx[i] + x[static_cast<std::size_t>(i)];
    std::vector<double> sy(static_cast<std::size_t>(m) + 1, 0.0);
    for (int j = 0; j < m; ++j) sy[j + 1] = sy[j] + y[static_cast<std::size_t>(j)];

    // Runs to n inclusive because n spacings lie between n + 1 lines. Without y spacings this
    // family is empty, and the other one still draws a single line.
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j < m; ++j) {
            const gePoint3d p = origin + u * sx[i] + v * sy[j];
            segments.push_back({p, p + v * y[static_cast<std::size_t>(j)], "轴线Y"});
        }
    }
    for (int k = 0; k <= m; ++k) {
        for (int l = 0; l < n; ++l) {
            const gePoint3d p = origin + v * sy[k] + u * sx[l];
            segments.push_back({p, p + u * x[static_cast<std::size_t>(l)], "轴线X"});
        }
    }
    return segments;
}

bool MIRU_OrthGrids::ParseSpacings(const std::string& text, std::size_t limit, std::vector<double>& values) {
    std::size_t total = 0;
    for (const std::string& piece : StringUtil::Split_Chars(text, ",")) {
        total += PieceCount(piece, limit);
        // Checked after each piece, so the sum never grows past 2 * limit + 1.
        if (total > limit) return false;
    }
    std::vector<double> parsed = StringUtil::AStrToF64Vector(text);
    // Checks the expanded list as well, so the limit holds even where the parser and PieceCount
    // read a piece differently.
    if (parsed.size() > limit) return false;
    values = std::move(parsed);
    return true;
}
