/*
 * Reads and writes the text form of the lattice column records and does the segment arithmetic.
 * The integer and chord readers parse into locals and assign only once every piece is accepted, so
 * refused text leaves the record unchanged. The taper handles width and height as two independent
 * passes of one routine: it first collects the given sizes as stops, then turns each stretch
 * between stops into an angle, and finally fills the missing sizes bottom up from those angles.
 */
#include "model/MIRU_TrussColumnRecords.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>

#include "core/MIRU_TextCodec.h"
#include "platform.h"

std::string LatticeWebTypes::ToText() const {
    return strFmt("%" PRId64 ",%" PRId64 ",%" PRId64 ",%" PRId64 ",%" PRId64, LeftWebMemberType, RightWebMemberType,
                  FrontWebMemberType, BackWebMemberType, HoriCrossSectionType);
}

bool LatticeWebTypes::FromText(const std::string& text) {
    std::vector<std::string> pieces;
    if (!SplitRecordFields(text, 5, pieces)) return false;
    std::int64_t read[5] = {};
    for (std::size_t i = 0; i < 5; ++i)
        if (!ParseDecimalInteger(pieces[i], INT64_MIN, INT64_MAX, read[i])) return false;
    *this = LatticeWebTypes();
    LeftWebMemberType = read[0];
    RightWebMemberType = read[1];
    FrontWebMemberType = read[2];
    BackWebMemberType = read[3];
    HoriCrossSectionType = read[4];
    return true;
}

std::string ChordSectionRecord::ToText() const {
    std::string text = section.ToAStr();
    for (const double length : lengths) {
        text += strFmt(",%f", length);
    }
    return text;
}

bool ChordSectionRecord::FromText(const std::string& text) {
    const std::vector<std::string> pieces = miru::SplitFields(text, ',');
    KX_ID id;
    if (!TextToId(pieces[0], id)) return false;
    // One slot for each piece after the id; text holding the id alone gives a record without
    // lengths.
    std::vector<double> read(pieces.size() - 1);
    for (std::size_t i = 1; i < pieces.size(); ++i)
        if (!ParseFiniteNumber(pieces[i], read[i - 1])) return false;
    section = id;
    lengths = std::move(read);
    return true;
}

std::string TrussColumnLoadWind::ToText() const {
    return strFmt("%f,%f,%f,%f,%f,%f,%f", ShieldX, ShieldY, ShapeX, ShapeY, Vibration, DiagonalSingle, DiagonalDouble);
}

bool TrussColumnLoadWind::FromText(const std::string& text) {
    return miru::ParseNumberFields(text,
                                   {&ShieldX, &ShieldY, &ShapeX, &ShapeY, &Vibration, &DiagonalSingle, &DiagonalDouble});
}

namespace miru {

namespace {

// One dimension of the taper. `size` reads and writes that dimension of a segment.
template <class Size>
void TaperDimension(std::vector<TrussSegmentSize>& segments, double base, TaperAngles& tapers, Size size) {
    tapers.clear();
    // Stops: the given sizes, each with the height of the stretch from the previous stop (or the base).
    std::vector<std::pair<int, double>> stops;
    // Height gathered since the last stop. It includes the given segment's own length, because a
    // size applies at the top of its segment, and restarts at 0 after each stop.
    double run = 0.0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        run += segments[i].length;
        if (size(segments[i]) > 0.0) {
            stops.emplace_back(static_cast<int>(i), run);
            run = 0.0;
        }
    }
    for (std::size_t k = 0; k < stops.size(); ++k) {
        const auto [index, stretch] = stops[k];
        const double top = size(segments[static_cast<std::size_t>(index)]);
        // The first stretch starts from the base size, each later one from the size of the stop
        // below it.
        const double bottom = k == 0 ? base : size(segments[static_cast<std::size_t>(stops[k - 1].first)]);
        // A stretch without positive height has no slope to speak of: dividing by it would give NaN.
        double angle = stretch > 0.0 ? std::atan(((bottom - top) * 0.5) / stretch) : 0.0;
        if (!std::isfinite(angle)) angle = 0.0;
        tapers.emplace_back(index, angle);
    }
    // No size was given, so there is nothing to slope towards and the dimension stays constant at
    // the base size.
    if (tapers.empty()) {
        for (TrussSegmentSize& segment : segments) size(segment) = base;
        return;
    }
    std::size_t first = 0;
    for (const auto& [index, angle] : tapers) {
        // Both faces lean in, so the size changes by twice the tangent per unit of height. From
        // base 2200 to 1200 at segment 10 with lengths of 1200, the stretch is 13200 and the slope
        // 1000 / 13200, about 0.0758: segment 0 gets about 2109.1 and segment 9 about 1290.9.
        const double slope = 2.0 * std::tan(angle);
        for (std::size_t j = first; j < static_cast<std::size_t>(index); ++j) {
            const double below = j == 0 ? base : size(segments[j - 1]);
            // Bottom up order matters, as each size builds on the one just filled in below. At
            // angle 0 the size is passed on directly, since a zero slope times an infinite length
            // would give NaN.
            size(segments[j]) = angle == 0.0 ? below : below - slope * segments[j].length;
        }
        // Skips the stop itself, so a given size is kept exactly and not recomputed.
        first = static_cast<std::size_t>(index) + 1;
    }
    const double last = size(segments[static_cast<std::size_t>(tapers.back().first)]);
    for (std::size_t j = first; j < segments.size(); ++j) size(segments[j]) = last;
}

} // namespace

std::vector<TrussSegmentSize> ComputeLatticeTaper(std::vector<TrussSegmentSize> segments, double baseWidth,
                                                  double baseHeight, TaperAngles& widthTapers,
                                                  TaperAngles& heightTapers) {
    TaperDimension(segments, baseWidth, widthTapers, [](TrussSegmentSize& s) -> double& { return s.width; });
    TaperDimension(segments, baseHeight, heightTapers, [](TrussSegmentSize& s) -> double& { return s.height; });
    return segments;
}

std::vector<TrussSegmentSize> ZipSegments(const std::vector<double>& lengths, const std::vector<double>& widths,
                                          const std::vector<double>& heights) {
    std::vector<TrussSegmentSize> segments;
    // Lists of unequal length cannot be paired up by index, so the result is empty instead of cut
    // to the shortest.
    if (lengths.size() != widths.size() || lengths.size() != heights.size()) return segments;
    for (std::size_t i = 0; i < lengths.size(); ++i) segments.emplace_back(lengths[i], widths[i], heights[i]);
    return segments;
}

void UnzipSegments(const std::vector<TrussSegmentSize>& segments, std::vector<double>& lengths,
                   std::vector<double>& widths, std::vector<double>& heights) {
    lengths.clear();
    widths.clear();
    heights.clear();
    for (const TrussSegmentSize& segment : segments) {
        lengths.push_back(segment.length);
        widths.push_back(segment.width);
        heights.push_back(segment.height);
    }
}

std::vector<ChordSectionRecord> SplitChordRecords(int count, double length, const KX_ID& lower, const KX_ID& upper) {
    std::vector<ChordSectionRecord> records;
    ChordSectionRecord record;
    for (int j = 0; j < count; ++j) {
        record.lengths.push_back(length);
        // Tested before the last-segment case, so the lower section wins when both hold: a count
        // of 1 or 2 gives a single lower record. A count of 3 gives two lower lengths and one
        // upper.
        if (j == count / 2) {
            record.section = lower;
            records.push_back(record);
            // Starts the upper record without the lengths already handed to the lower one.
            record = ChordSectionRecord();
        } else if (j == count - 1) {
            record.section = upper;
            records.push_back(record);
        }
    }
    return records;
}

double SumLengths(const std::vector<double>& lengths) {
    double sum = 0.0;
    for (const double length : lengths) sum += length;
    return sum;
}

} // namespace miru
