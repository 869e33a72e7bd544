// The parameters behind the axis-grid dialog: the four field texts and the insertion point, with the
// rules that turn them into the grid's values. The dialog only moves texts between its edits and this
// struct; tests drive the struct without a window.
#pragma once

#include <string>
#include <vector>

#include "geo/point.h"

class MIRU_OrthGrids;

enum class MIRU_GridAxis { X, Y };

struct MIRU_OrthGridParams {
    // Field texts (UTF-8): spacings along x and y in the compact list form, angle in degrees, and the
    // insertion point as "x,y".
    std::string xDistances;
    std::string yDistances;
    std::string angle;
    std::string origin;

    // The insertion point the dialog writes to the grid. It starts as the grid's own origin and changes
    // only when a typed origin text gives exactly two numbers (x and y; z is kept).
    gePoint3d originPnt;

    // What the grid showed when loaded: an angle or origin text that is still the loaded one keeps the
    // grid's exact value instead of its rounded text.
    std::string loadedAngle;
    std::string loadedOrigin;
    double loadedRadian = 0.0;
    gePoint3d loadedOriginPnt;

    // The texts of a grid: spacings as compact lists, angle "%.1f" degrees, origin "%.1f,%.1f".
    static MIRU_OrthGridParams FromObject(const MIRU_OrthGrids& grid);

    // The text a spacing field is reset to after a refused entry.
    static const char* DefaultSpacingText(MIRU_GridAxis axis);

    // The origin field changed: exactly two numbers move the insertion point, anything else leaves it.
    // The loaded text itself stands for the grid's own origin, exactly, whatever was typed before it.
    void SetOriginText(const std::string& text);
    // What OK checks before it writes: an origin text that is not the loaded one must be two typed numbers
    // ("x,y"), an angle text that is not the loaded one a typed number within ±180°.
    bool FieldsAcceptable() const;

    // Parses a spacing text. False (nothing parsed) when it stands for more than 1000 values (the count
    // is taken before anything is expanded), or when a piece is not a number "v" or "v*n" (n a whole
    // count of at least 1) or gives a spacing the grid refuses (zero or less, or 1000000 mm and more).
    [[nodiscard]] static bool ParseSpacings(const std::string& text, std::vector<double>& values);

    // A spacing field changed: on an accepted text, the grid's list becomes its values. False, and the
    // grid untouched, when ParseSpacings refuses the text.
    [[nodiscard]] static bool ApplySpacings(MIRU_OrthGrids& grid, MIRU_GridAxis axis, const std::string& text);

    // Writes everything to the grid through its setters: both spacing lists (a refused text leaves its
    // list), the angle (beyond ±180° it is refused and the old angle stays) and the insertion point.
    // False when some part was refused.
    bool SaveToObject(MIRU_OrthGrids& grid) const;
};
