#include "display/geometry_readers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "base/xml/simple_xml.h"
#include "display/transform.h"

using namespace Lark;

TEST(GeometryReaders, NeedEveryItemOfAListButNotEveryAttribute) {
    EXPECT_EQ(ParseIntPair("7"), Point());
    EXPECT_EQ(ParseIntPair("1,2,3"), (Point{1, 2}));
    EXPECT_EQ(ParseFloatPair(".5; 2"), (PointF{0.5F, 2}));
    EXPECT_EQ(ParseIntQuad("1 2 100"), Rect());
    EXPECT_EQ(ParseIntQuad("1;2;3;4"), Rect(1, 2, 3, 4));

    SimpleXml xml;
    xml.Parse("<A x='1.5' w='3' h='4'/>");
    EXPECT_EQ(ReadXmlRect(xml.GetRoot("A")), Rect(1, 0, 3, 4));
    EXPECT_EQ(ReadXmlFloatPoint(xml.GetRoot("A"), "x", "h"), (PointF{1.5F, 4}));
}

TEST(GeometryReaders, HoldHugeNumbersWhereAnOffsetCanBeAdded) {
    SimpleXml xml;
    xml.Parse("<A x='2147483647' y='-2147483648' w='2147483647' h='7'/>");
    const Rect wide = ReadXmlRect(xml.GetRoot("A"));
    constexpr int kMost = std::numeric_limits<int>::max();
    // Still far outside any picture, but with room for a screen's offset on top.
    for (const Point point : {ReadXmlPoint(xml.GetRoot("A")), ParseIntPair("2147483647 -2147483648"),
                              Point{wide.x, wide.y}, Point{wide.width, -wide.width}}) {
        EXPECT_GT(point.x, 1'000'000'000);
        EXPECT_LE(point.x, kMost / 2);
        EXPECT_LT(point.y, -1'000'000'000);
        EXPECT_GE(point.y, -kMost / 2);
    }
    EXPECT_EQ(wide.height, 7);
}

TEST(GeometryReaders, MapAPointBackAndNormalise) {
    Transform2D transform;
    transform.Scale(2, 4);
    transform.RotateDegrees(90);
    transform.Translate(10, 20);
    // (5.5, 3.25) is scaled to (11, 13), turned to (13, -11) and moved to (23, 9).
    EXPECT_EQ(InverseTransformPoint({23, 9}, transform), (Point{5, 3}));
    transform.Scale(0, 0);
    EXPECT_GT(std::abs(InverseTransformPoint({23, 9}, transform).x), 100'000);

    EXPECT_EQ(NormalizeVector({3, 4}), (PointF{0.6F, 0.8F}));
    EXPECT_EQ(NormalizeVector({}), PointF());
}
