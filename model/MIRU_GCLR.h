// The base of the ground-wire columns ("地线柱", with or without a lightning rod "避雷针" above): the
// standalone and ground-wire-part flags and the column's own list of hang-line programs, with the rows in
// which the ground-wire column editors exchange programs. Points are in the column's frame, in
// millimetres, origin at the base point, Z up; wire directions are stored in radians and shown in degrees.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "geo/point.h"
#include "kx.h"
#include "model/MIRU_GJBase.h"

// One row of a ground-wire program as an editor shows it: the height of the hang point above the
// column base (mm), the wire direction in plan (degrees), and whether the row is a hang point.
struct GCLRHangLineRow {
    double height = 0.0;
    double angle = 0.0;
    bool used = false;

    GCLRHangLineRow() = default;
    GCLRHangLineRow(double height_, double angle_, bool used_) : height(height_), angle(angle_), used(used_) {}
    friend bool operator==(const GCLRHangLineRow&, const GCLRHangLineRow&) = default;
};

// One program in row form: the id of its MIRU_GroundOneHangLineProgram and its rows.
struct GCLRHangLineProgramRows {
    KX_ID program;
    std::vector<GCLRHangLineRow> rows;

    GCLRHangLineProgramRows() = default;
    GCLRHangLineProgramRows(const KX_ID& program_, std::vector<GCLRHangLineRow> rows_)
        : program(program_), rows(std::move(rows_)) {}
};

// One hang point of a program and its wire direction (radians).
struct GroundHangPoint {
    gePoint3d point;
    double angle = 0.0;

    GroundHangPoint() = default;
    GroundHangPoint(const gePoint3d& point_, double angle_) : point(point_), angle(angle_) {}
};

// The angles (radians) of one program and the Z of each of its points, in list order.
struct GroundHangLineAngleHeights {
    std::vector<double> angles;
    std::vector<double> heights;

    GroundHangLineAngleHeights() = default;
    GroundHangLineAngleHeights(std::vector<double> angles_, std::vector<double> heights_)
        : angles(std::move(angles_)), heights(std::move(heights_)) {}
};

// The plan directions (degrees) that the editors offer as rows, in this order.
inline constexpr std::array<double, 4> StandardHangLineAngles = {0.0, 90.0, 180.0, 270.0};

#define MIRU_GCLR_MEMBERS(M)                                                                                \
    M(VALUE, bool, Single, )                                                                                 \
    M(VALUE, bool, GroundColumnExist, )                                                                      \
    M(LIST, KX_ID, GJHangLineProgram, )

class MIRU_GCLR : public MIRU_GJBase {
    MIRU_OBJECT_CLASS(MIRU_GCLR, MIRU_GJBase, 1012, false)
    MIRU_MEMBERS(MIRU_GCLR_MEMBERS)

public:
    MIRU_GCLR() = default;
    ~MIRU_GCLR() override = default;

    // A program name that no program of this column has (see miru::MakeUniqueProgramName).
    std::string MakeUniqueProgramName(std::string name) const;
    std::vector<std::string> GetProgramNames() const;
    KX_ID FindProgramByName(std::string name) const;
    // The name of the program when the column lists the id; "" otherwise.
    std::string GetProgramName(const KX_ID& id) const;
    // The points of the first ground-wire program of the list with that name, each with its angle;
    // empty when none, or when its point and angle lists differ in count.
    std::vector<GroundHangPoint> GetHangPointsByProgramName(std::string name) const;
    // The angles and point heights of the listed ground-wire program; two empty lists when none.
    GroundHangLineAngleHeights GetHangLinePoints(const KX_ID& id) const;
    // Empties the list and destroys the listed objects that are ground-wire programs.
    void DestroyHangLinePrograms();

    // The base copy that every concrete class runs first: "Copy_" + the source's name made unique among
    // ground-wire columns, the two flags, and programs of its own copied from the source's. Nothing
    // when the source is not a ground-wire column.
    virtual void CopyFrom(const KX_ID& source);
    // FrameName = a name unique among ground-wire columns, from "BLZ_1".
    virtual void SetDefaultName();
    // The programs in row form; none for the base.
    virtual std::vector<GCLRHangLineProgramRows> GetHangLinePrograms() const { return {}; }
    // Stores programs given in row form; nothing for the base.
    virtual void SetHangLinePrograms(std::vector<GCLRHangLineProgramRows> programs) { (void)programs; }

protected:
    // The row rule of the concrete classes: per listed program whose angle and height counts agree, its
    // points as used rows, then an unused row at `defaultHeight` for each standard angle no point uses.
    std::vector<GCLRHangLineProgramRows> ProgramsAsRows(double defaultHeight) const;
    // The rebuild rule: lists again each entry that names a ground-wire program, its points and angles
    // rebuilt from the used rows through `pointAt`(height, angle in degrees); an entry without rows
    // destroys its program; programs the argument leaves out are only unlisted.
    void StoreRowPrograms(const std::vector<GCLRHangLineProgramRows>& programs,
                          const std::function<gePoint3d(double height, double angle)>& pointAt);

    // Creates a ground-wire program owned by the document with a name unique on this column, holding
    // one point and angle (radians), and lists it. The invalid id when there is no document.
    KX_ID AddNewProgram(const std::string& name, const gePoint3d& point, double angle);
};
