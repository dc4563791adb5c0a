#include "display/geometry_readers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/numbers.h"
#include "base/xml/simple_xml.h"
#include "display/transform.h"

using Lark::Point;
using Lark::PointF;
using Lark::Rect;

namespace {

/// Data may hold any number; a coordinate is held to the range in which adding another cannot overflow.
int Coordinate(int number) {
    return Lark::Trunc(number);
}

}  // namespace

Point ParseIntPair(std::string_view text) {
    const auto items = ParseIntList(text);
    return items.size() >= 2 ? Point{Coordinate(items[0]), Coordinate(items[1])} : Point{};
}

PointF ParseFloatPair(std::string_view text) {
    const auto items = ParseFloatList(text);
    return items.size() >= 2 ? PointF{items[0], items[1]} : PointF{};
}

Rect ParseIntQuad(std::string_view text) {
    const auto items = ParseIntList(text);
    return items.size() >= 4
               ? Rect(Coordinate(items[0]), Coordinate(items[1]), Coordinate(items[2]), Coordinate(items[3]))
               : Rect();
}

Point ReadXmlPoint(const SimpleXmlNode& node, std::string_view x, std::string_view y) {
    return {Coordinate(node.GetInt(x)), Coordinate(node.GetInt(y))};
}

PointF ReadXmlFloatPoint(const SimpleXmlNode& node, std::string_view x, std::string_view y) {
    return {node.GetFloat(x), node.GetFloat(y)};
}

Rect ReadXmlRect(const SimpleXmlNode& node, std::string_view x, std::string_view y, std::string_view width,
                 std::string_view height) {
    return {Coordinate(node.GetInt(x)), Coordinate(node.GetInt(y)), Coordinate(node.GetInt(width)),
            Coordinate(node.GetInt(height))};
}

Point InverseTransformPoint(Point point, const Lark::Transform2D& transform) {
    std::array<double, 9> m{};
    std::ranges::copy(transform.GetMatrix().m, m.begin());
    const auto cross = [&m](int a, int b, int c, int d) { return m[a] * m[b] - m[c] * m[d]; };

    const double determinant = m[0] * cross(4, 8, 5, 7) + m[1] * cross(5, 6, 3, 8) + m[2] * cross(3, 7, 4, 6);
    const double x = cross(4, 8, 5, 7) * point.x + cross(2, 7, 1, 8) * point.y + cross(1, 5, 2, 4);
    const double y = cross(5, 6, 3, 8) * point.x + cross(0, 8, 2, 6) * point.y + cross(2, 3, 0, 5);
    return {Lark::Trunc(x / determinant), Lark::Trunc(y / determinant)};
}

PointF NormalizeVector(PointF vector) {
    const float length = std::hypot(vector.x, vector.y);
    return length > 0 ? vector / length : vector;
}
