#include "graphic/natural_cubic_spline.h"

#include <algorithm>
#include <cmath>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "graphic/geometry_helpers.h"

namespace im {
namespace {

using Lark::Point;
using Lark::PointD;

constexpr const char* kElement = "NaturalCubicSpline";
constexpr int kFinestGranularity = 1000;

template <class T>
PointD Precise(Lark::BasicPoint<T> point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

Point Truncated(PointD point) {
    return {Lark::Trunc(point.x), Lark::Trunc(point.y)};
}

double Length(PointD vector) {
    return std::hypot(vector.x, vector.y);
}

double Dot(PointD a, PointD b) {
    return a.x * b.x + a.y * b.y;
}

PointD Normalized(PointD vector) {
    return vector == PointD{} ? vector : vector / Length(vector);
}

/// The first of the nearest candidates from `first` on; -1 when none is close enough.
int FindNearest(const auto& candidates, Point near, size_t first = 0) {
    double least = 20;
    int found = -1;
    for (size_t index = first; index < candidates.size(); ++index) {
        if (const double distance = Length(Precise(candidates[index]) - Precise(near)); distance < least) {
            least = distance;
            found = static_cast<int>(index);
        }
    }
    return found;
}

// The slopes at the points that make the curve's bend continuous: a tridiagonal system for an open curve,
// and a cyclic one for a closed curve.

std::vector<float> SolveOpen(std::span<const float> x) {
    const size_t n = x.size() - 1;
    std::vector<float> gamma(n + 1);
    std::vector<float> slopes(n + 1);
    gamma[0] = 0.5f;
    slopes[0] = 3 * (x[1] - x[0]) * gamma[0];
    for (size_t i = 1; i <= n; ++i) {
        gamma[i] = 1 / ((i < n ? 4.0f : 2.0f) - gamma[i - 1]);
        slopes[i] = (3 * (x[std::min(i + 1, n)] - x[i - 1]) - slopes[i - 1]) * gamma[i];
    }
    for (size_t i = n; i-- > 0;) slopes[i] -= gamma[i] * slopes[i + 1];
    return slopes;
}

std::vector<float> SolveClosed(std::span<const float> x) {
    const size_t n = x.size() - 1;
    std::vector<float> v(n + 1, 0.25f);
    std::vector<float> w(n + 1, 0.25f);
    std::vector<float> slopes(n + 1);
    slopes[0] = 3 * 0.25f * (x[1] - x[n]);
    float h = 4;
    float f = 3 * (x[0] - x[n - 1]);
    float g = 1;
    for (size_t k = 1; k < n; ++k) {
        const float z = 1 / (4 - v[k]);
        v[k + 1] = z;
        w[k + 1] = -z * w[k];
        slopes[k] = z * (3 * (x[k + 1] - x[k - 1]) - slopes[k - 1]);
        h -= g * w[k];
        f -= g * slopes[k - 1];
        g *= -v[k];
    }
    slopes[n] = (f - (g + 1) * slopes[n - 1]) / (h - (g + 1) * (v[n] + w[n]));
    for (size_t k = n; k-- > 0;) slopes[k] -= v[k + 1] * slopes[k + 1] + w[k + 1] * slopes[n];
    return slopes;
}

}  // namespace

std::vector<NaturalCubicSpline::Cubic> NaturalCubicSpline::Solve(int Point::*coordinate) const {
    std::vector<float> x;
    for (const Point& point : points) x.push_back(static_cast<float>(point.*coordinate));
    const std::vector<float> slopes = closed ? SolveClosed(x) : SolveOpen(x);

    std::vector<Cubic> cubics;
    for (size_t i = 0; i < (closed ? x.size() : x.size() - 1); ++i) {
        const size_t next = (i + 1) % x.size();
        cubics.push_back({x[i], slopes[i], 3 * (x[next] - x[i]) - 2 * slopes[i] - slopes[next],
                          2 * (x[i] - x[next]) + slopes[i] + slopes[next]});
    }
    return cubics;
}

void NaturalCubicSpline::Recompute() {
    segments.clear();
    samples.clear();
    length = 0;
    if (points.size() < 3) return;

    const std::vector<Cubic> xCubics = Solve(&Point::x);
    const std::vector<Cubic> yCubics = Solve(&Point::y);
    samples.push_back(Precise(points.front()));
    for (size_t index = 0; index < xCubics.size(); ++index) {
        Segment segment{xCubics[index], yCubics[index]};
        for (int piece = 1; piece <= granularity; ++piece) {
            const PointD sample = segment.At(static_cast<float>(piece) / static_cast<float>(granularity));
            segment.length += static_cast<float>(Length(sample - samples.back()));
            samples.push_back(sample);
        }
        length += segment.length;
        segments.push_back(segment);
    }
}

Point NaturalCubicSpline::GetPoint(int index) const {
    return HasPoint(index) ? points[index] : Point{};
}

Lark::Rect NaturalCubicSpline::GetBounds() const {
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return {left.x, top.y, 1.0 + right.x - left.x, 1.0 + bottom.y - top.y};
}

void NaturalCubicSpline::AddPoint(Point point, bool recompute, bool atEnd) {
    InsertPoint(point, atEnd ? GetPointCount() : 0, recompute);
}

void NaturalCubicSpline::AppendPoints(std::span<const Point> more, bool recompute) {
    points.insert(points.end(), more.begin(), more.end());
    if (recompute) Recompute();
}

void NaturalCubicSpline::InsertPoint(Point point, int index, bool recompute) {
    if (index < 0 || index > GetPointCount()) return;
    points.insert(points.begin() + index, point);
    if (recompute) Recompute();
}

void NaturalCubicSpline::RemovePoint(int index, bool recompute) {
    if (!HasPoint(index)) return;
    points.erase(points.begin() + index);
    if (recompute) Recompute();
}

void NaturalCubicSpline::SetPoint(int index, Point point) {
    if (!HasPoint(index)) return;
    points[index] = point;
    Recompute();
}

void NaturalCubicSpline::SplitSegment(int segment) {
    if (segment >= 0 && segment < GetSegmentCount())
        InsertPoint(Truncated(segments[segment].At(0.5f)), segment + 1);
}

void NaturalCubicSpline::Translate(Point distance, bool recompute) {
    for (Point& point : points) point = Truncated(Precise(point) + Precise(distance));
    if (recompute) Recompute();
}

void NaturalCubicSpline::ScaleAbout(Point center, Lark::PointF factor, bool recompute) {
    for (Point& point : points) {
        const Lark::PointF arm = ToPointF(point) - ToPointF(center);
        point = ToPoint(Lark::PointF{arm.x * factor.x, arm.y * factor.y} + ToPointF(center));
    }
    if (recompute) Recompute();
}

void NaturalCubicSpline::Clear() {
    points.clear();
    Recompute();
}

void NaturalCubicSpline::SetClosed(bool close) {
    closed = close;
    Recompute();
}

void NaturalCubicSpline::SetGranularity(int pieces) {
    granularity = std::clamp(pieces, 1, kFinestGranularity);
    Recompute();
}

float NaturalCubicSpline::GetLengthOfSegments(int count) const {
    float sum = 0;
    for (int index = 0; index < std::min(count, GetSegmentCount()); ++index) sum += segments[index].length;
    return sum;
}

std::optional<NaturalCubicSpline::Place> NaturalCubicSpline::Locate(float distance) const {
    if (distance < 0 || distance >= length) return {};
    for (const Segment& segment : segments) {
        if (distance < segment.length) return Place{&segment, distance / segment.length};
        distance -= segment.length;
    }
    return {};
}

PointD NaturalCubicSpline::GetPointAtDistance(float distance) const {
    if (const auto place = Locate(distance)) return place->segment->At(place->t);
    return Precise(GetPoint(distance < 0 && !segments.empty() ? 0 : GetPointCount() - 1));
}

Point NaturalCubicSpline::GetIntPointAtDistance(float distance) const {
    return Truncated(GetPointAtDistance(distance));
}

PointD NaturalCubicSpline::GetTangentAtDistance(float distance) const {
    const auto place = Locate(distance);
    if (!place) return {};
    return Normalized({place->segment->x.SlopeAt(place->t), place->segment->y.SlopeAt(place->t)});
}

float NaturalCubicSpline::GetAngleAtPoint(int index) const {
    if (index <= 0 || index >= GetPointCount() - 1) return -1;
    const auto arm = [&](int to) { return Normalized(Precise(points[to]) - Precise(points[index])); };
    return static_cast<float>(std::acos(std::clamp(Dot(arm(index - 1), arm(index + 1)), -1.0, 1.0))) /
           ToRadians(1);
}

int NaturalCubicSpline::FindNearestPoint(Point near) const {
    return FindNearest(points, near);
}

int NaturalCubicSpline::FindNearestSegment(Point near) const {
    const int sample = FindNearest(samples, near);
    return sample < 0 ? -1 : sample / granularity;
}

float NaturalCubicSpline::GetDistanceAtPoint(Point near) const {
    const int end = FindNearest(samples, near, 1);
    if (end < 0) return 0;
    double distance = 0;
    for (int sample = 1; sample < end; ++sample) distance += Length(samples[sample] - samples[sample - 1]);
    const double share = ProjectOnSegment(samples[end - 1], samples[end], near);
    return static_cast<float>(distance + share * Length(samples[end] - samples[end - 1]));
}

double NaturalCubicSpline::ProjectOnSegment(PointD from, PointD to, Point point) {
    return from == to ? 0 : Dot(Precise(point) - from, to - from) / Dot(to - from, to - from);
}

double NaturalCubicSpline::DistanceToSegment(PointD from, PointD to, Point point) {
    return Length(from + (to - from) * ProjectOnSegment(from, to, point) - Precise(point));
}

void NaturalCubicSpline::DebugDraw(Lark::Graphics* g) const {
    g->SetColor({170, 255, 170});
    for (int index = 0; index < GetPointCount(); ++index) DrawControlPoint(g, index, 4);
    g->SetColor({170, 170, 255});
    for (int segment = 0; segment < GetSegmentCount(); ++segment) DrawSegment(g, segment);
    if (points.size() == 2) g->DrawLineSmooth(points[0].x, points[0].y, points[1].x, points[1].y);
}

void NaturalCubicSpline::DrawControlPoint(Lark::Graphics* g, int index, int size) const {
    if (HasPoint(index)) g->FillRect(points[index].x - size / 2, points[index].y - size / 2, size, size);
}

void NaturalCubicSpline::DrawSegment(Lark::Graphics* g, int segment) const {
    if (segment < 0 || segment >= GetSegmentCount()) return;
    for (int sample = segment * granularity; sample < (segment + 1) * granularity; ++sample) {
        const Point from = Truncated(samples[sample]);
        const Point to = Truncated(samples[sample + 1]);
        g->DrawLineSmooth(from.x, from.y, to.x, to.y);
    }
}

void NaturalCubicSpline::LoadFromXml(const SimpleXmlNode& node) {
    Clear();
    if (node.GetName() != kElement) return;
    SetGranularity(node.GetInt("granularity", granularity));
    closed = node.GetBool("isClosed", closed);
    for (const SimpleXmlNode& point : node.Children("Point")) {
        if (point.HasAttribute("x") && point.HasAttribute("y")) points.push_back(ReadXmlPoint(point));
    }
    Recompute();
}

void NaturalCubicSpline::LoadFromFile(const std::string& path) {
    const SimpleXml document(path);
    LoadFromXml(document.IsOk() ? document.GetRoot(kElement) : SimpleXmlNode());
}

void NaturalCubicSpline::SaveToXml(SimpleXml& document, SimpleXmlNode parent) const {
    SimpleXmlNode node = parent ? parent.AddChild(kElement) : document.AddRoot(kElement);
    node.SetBool("isClosed", closed);
    node.SetInt("granularity", granularity);
    for (const Point& point : points) {
        SimpleXmlNode child = node.AddChild("Point");
        child.SetInt("x", point.x);
        child.SetInt("y", point.y);
    }
}

bool NaturalCubicSpline::SaveToFile(const std::string& path) const {
    SimpleXml document;
    SaveToXml(document, {});
    return document.Save(path);
}

}  // namespace im
