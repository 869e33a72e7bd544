// The host's steel-section library: the standard steel sections (hot-rolled angles and pipes, round bars,
// rectangular and square pipes), each one entry with its name, its shape and its standard dimensions.
//
// Names follow the library's naming: "L70X6" (equal-leg angle: leg width, thickness), "D325X16.0" (circular
// pipe: outer diameter, wall), "D20" (round bar: diameter), "B200X100X6" (rectangular or square pipe: width,
// height, wall).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// One library entry.
class PIVE_Object {
public:
    enum class Shape { L, CirclePipe, Circle, RectanglePipe, Rectangle };

    PIVE_Object(std::string name, Shape shape, std::vector<double> dimensions)
        : m_name(std::move(name)), m_shape(shape), m_dimensions(std::move(dimensions)) {}

    std::string GetName() const { return m_name; }
    Shape GetShape() const { return m_shape; }
    // The standard dimensions in millimetres, in the order of the name: angle leg width and thickness;
    // pipe outer diameter and wall; round bar diameter; box width, height and wall.
    const std::vector<double>& GetDimensions() const { return m_dimensions; }

    bool IsShape_L() const { return m_shape == Shape::L; }
    bool IsShape_CirclePipe() const { return m_shape == Shape::CirclePipe; }
    bool IsShape_Circle() const { return m_shape == Shape::Circle; }
    bool IsShape_RectanglePipe() const { return m_shape == Shape::RectanglePipe; }
    bool IsShape_Rectangle() const { return m_shape == Shape::Rectangle; }

private:
    std::string m_name;
    Shape m_shape;
    std::vector<double> m_dimensions;
};

// A counted handle of one entry; copyable. An empty handle tests false.
class PIVE {
public:
    PIVE() = default;
    explicit PIVE(std::shared_ptr<const PIVE_Object> entry) : m_entry(std::move(entry)) {}

    explicit operator bool() const { return m_entry != nullptr; }
    const PIVE_Object* get() const { return m_entry.get(); }
    const PIVE_Object* operator->() const { return m_entry.get(); }
    const PIVE_Object& operator*() const { return *m_entry; }

private:
    std::shared_ptr<const PIVE_Object> m_entry;
};

// The library's lists, one kind each, in the library's order.
namespace PIVE_Data {
const std::vector<PIVE>& CirclePipe_HotRolled();   // hot-rolled seamless circular pipes
const std::vector<PIVE>& Circle_Normal();          // round bars
const std::vector<PIVE>& L_HotRolledEquilateral(); // hot-rolled equal-leg angles
const std::vector<PIVE>& RectanglePipe_Normal();   // rectangular pipes
const std::vector<PIVE>& RectanglePipe_Square();   // square pipes
} // namespace PIVE_Data

namespace PIVE_Query {
// The entry of exactly that name (byte for byte) from any list; an empty handle when there is none.
PIVE GetPIVE(const std::string& name);
} // namespace PIVE_Query
