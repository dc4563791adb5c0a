// A smooth curve through whole-numbered points, asked about by the distance along it: a flight path.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "display/geometry.h"

class SimpleXml;
class SimpleXmlNode;
namespace Lark {
class Graphics;
}

namespace im {

/// It has no segments with fewer than three points. An index outside the points is ignored. Whoever makes
/// many changes passes false for `recompute` and calls `Recompute` once.
class NaturalCubicSpline {
public:
    // ---- Control points

    [[nodiscard]] const std::vector<Lark::Point>& GetControlPoints() const { return points; }
    [[nodiscard]] int GetPointCount() const { return static_cast<int>(points.size()); }
    [[nodiscard]] Lark::Point GetPoint(int index) const;
    /// Both ends count, so one point measures 1 by 1.
    [[nodiscard]] Lark::Rect GetBounds() const;

    void AddPoint(Lark::Point point, bool recompute = true, bool atEnd = true);
    void AppendPoints(std::span<const Lark::Point> more, bool recompute = true);
    void InsertPoint(Lark::Point point, int index, bool recompute = true);
    void RemovePoint(int index, bool recompute = true);
    void SetPoint(int index, Lark::Point point);
    /// Makes the segment's middle a control point.
    void SplitSegment(int segment);
    void Translate(Lark::Point distance, bool recompute = true);
    void ScaleAbout(Lark::Point center, Lark::PointF factor, bool recompute = true);
    void Clear();

    [[nodiscard]] bool IsClosed() const { return closed; }
    void SetClosed(bool close);
    /// The number of straight pieces by which a segment is measured.
    [[nodiscard]] int GetGranularity() const { return granularity; }
    void SetGranularity(int pieces);
    void Recompute();

    // ---- The curve

    [[nodiscard]] int GetSegmentCount() const { return static_cast<int>(segments.size()); }
    [[nodiscard]] float GetLength() const { return length; }
    [[nodiscard]] float GetLengthOfSegments(int count) const;
    /// Before the start it is the first control point, and from the end on the last.
    [[nodiscard]] Lark::PointD GetPointAtDistance(float distance) const;
    [[nodiscard]] Lark::Point GetIntPointAtDistance(float distance) const;
    /// Of length 1; zero off the curve.
    [[nodiscard]] Lark::PointD GetTangentAtDistance(float distance) const;
    /// In degrees, 180 on a straight line; -1 at the ends.
    [[nodiscard]] float GetAngleAtPoint(int index) const;

    // These look less than 20 pixels around the point.
    [[nodiscard]] int FindNearestPoint(Lark::Point near) const;      ///< -1 for none.
    [[nodiscard]] int FindNearestSegment(Lark::Point near) const;    ///< -1 for none.
    [[nodiscard]] float GetDistanceAtPoint(Lark::Point near) const;  ///< 0 for none.

    /// Where the point falls on the line: 0 at `from`, 1 at `to`.
    static double ProjectOnSegment(Lark::PointD from, Lark::PointD to, Lark::Point point);
    static double DistanceToSegment(Lark::PointD from, Lark::PointD to, Lark::Point point);

    void DebugDraw(Lark::Graphics* g) const;
    void DrawControlPoint(Lark::Graphics* g, int index, int size) const;
    void DrawSegment(Lark::Graphics* g, int segment) const;

    // ---- The element "NaturalCubicSpline"

    void LoadFromXml(const SimpleXmlNode& node);
    void LoadFromFile(const std::string& path);
    /// Under `parent` or, when that is invalid, at the top of the document.
    void SaveToXml(SimpleXml& document, SimpleXmlNode parent) const;
    [[nodiscard]] bool SaveToFile(const std::string& path) const;

private:
    struct Cubic {
        [[nodiscard]] float At(float t) const { return ((a3 * t + a2) * t + a1) * t + a0; }
        [[nodiscard]] float SlopeAt(float t) const { return (3 * a3 * t + 2 * a2) * t + a1; }
        float a0, a1, a2, a3;
    };
    struct Segment {
        [[nodiscard]] Lark::PointD At(float t) const { return {x.At(t), y.At(t)}; }
        Cubic x;
        Cubic y;
        float length = 0;
    };
    struct Place {
        const Segment* segment;
        float t;
    };

    [[nodiscard]] std::vector<Cubic> Solve(int Lark::Point::*coordinate) const;
    [[nodiscard]] std::optional<Place> Locate(float distance) const;
    [[nodiscard]] bool HasPoint(int index) const { return index >= 0 && index < GetPointCount(); }

    std::vector<Lark::Point> points;
    std::vector<Segment> segments;
    std::vector<Lark::PointD> samples;
    float length = 0;
    int granularity = 24;
    bool closed = false;
};

}  // namespace im
