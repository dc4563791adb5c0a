// Points and rectangles as data files spell them, and two small sums on them that the game shares.
#pragma once

#include <string_view>

#include "display/geometry.h"

class SimpleXmlNode;
namespace Lark {
class Transform2D;
}

/// From a number list such as "10, 20". All zero when it has too few items. Each number is held to the
/// range of `Lark::Trunc`, so that a damaged file cannot make a sum of two coordinates overflow.
Lark::Point ParseIntPair(std::string_view text);
Lark::PointF ParseFloatPair(std::string_view text);
Lark::Rect ParseIntQuad(std::string_view text);

/// From the attributes of these names; one that is missing reads as 0.
Lark::Point ReadXmlPoint(const SimpleXmlNode& node, std::string_view x = "x", std::string_view y = "y");
Lark::PointF ReadXmlFloatPoint(const SimpleXmlNode& node, std::string_view x = "x", std::string_view y = "y");
Lark::Rect ReadXmlRect(const SimpleXmlNode& node, std::string_view x = "x", std::string_view y = "y",
                       std::string_view width = "w", std::string_view height = "h");

/// The point that the transform maps to `point`, truncated toward zero. A transform without an
/// inverse gives a point far outside any picture.
Lark::Point InverseTransformPoint(Lark::Point point, const Lark::Transform2D& transform);
/// The vector at length 1; one of length 0 stays as it is.
Lark::PointF NormalizeVector(Lark::PointF vector);
