// The drawing context's state, fills and lines.
#include "display/graphics.h"

#include <algorithm>
#include <utility>

#include "display/image.h"
#include "display/software/outline.h"

namespace Lark {
namespace {

/// The destination of contexts that have none. Nothing ever writes to it.
Image& EmptyImage() {
    static Image image;
    return image;
}

using Coordinate = double PointD::*;

struct Line {
    PointD from;
    PointD to;

    /// Orders the ends along one coordinate and cuts the line to `size` pixels from `low` on.
    /// False when it lies wholly outside.
    bool Cut(Coordinate along, Coordinate across, int low, int size) {
        if (from.*along > to.*along) std::swap(from, to);
        const double high = static_cast<double>(low) + size;
        if (!(to.*along >= low && from.*along < high)) return false;

        const auto moveTo = [&](PointD& end, double place) {
            const auto [least, most] = std::minmax({from.*across, to.*across});
            const double slope = (to.*across - from.*across) / (to.*along - from.*along);
            end.*across = std::clamp(end.*across + slope * (place - end.*along), least, most);
            end.*along = place;
        };
        if (from.*along < low) moveTo(from, low);
        if (to.*along >= high) moveTo(to, high - 1);
        return true;
    }
};

using LineOperation = void (Image::*)(double, double, double, double, const Color&, DrawMode);

void DrawClippedLine(const Graphics& g, LineOperation operation, double x1, double y1, double x2, double y2) {
    x1 += g.translationX;
    y1 += g.translationY;
    x2 += g.translationX;
    y2 += g.translationY;
    if (g.ClipLine(x1, y1, x2, y2)) (g.destination->*operation)(x1, y1, x2, y2, g.color, g.drawMode);
}

}  // namespace

Graphics::Graphics(Image* destinationImage) {
    destination = destinationImage ? destinationImage : &EmptyImage();
    destinationIs3D = destination->Is3DRenderTarget();
    ResetClipRect();
}

bool Graphics::HasDestination() const {
    return destination != &EmptyImage();
}

void Graphics::PopState() {
    if (savedStates.empty()) return;
    AssignState(savedStates.back());
    savedStates.pop_back();
}

void Graphics::Translate(int dx, int dy) {
    translationX += static_cast<float>(dx);
    translationY += static_cast<float>(dy);
}

void Graphics::ResetClipRect() {
    clipRect = destination->GetRect();
}

void Graphics::SetClipRect(const Rect& rect) {
    clipRect = ToDestination(rect).Intersection(destination->GetRect());
}

void Graphics::IntersectClipRect(const Rect& rect) {
    clipRect = ToDestination(rect).Intersection(clipRect);
}

Rect Graphics::ToDestination(const Rect& rect) const {
    return {static_cast<float>(rect.x) + translationX, static_cast<float>(rect.y) + translationY, rect.width,
            rect.height};
}

void Graphics::FillRect(const Rect& rect) {
    if (color.alpha != 0) destination->FillRect(ToDestination(rect).Intersection(clipRect), color, drawMode);
}

void Graphics::DrawRect(const Rect& rect) {
    if (color.alpha == 0) return;
    const Rect placed = ToDestination(rect);
    if (clipRect.Encloses({placed.x, placed.y, placed.width + 1, placed.height + 1})) {
        destination->DrawRect(placed, color, drawMode);
    } else {
        for (const Rect& side : OutlineSides(rect)) FillRect(side);
    }
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
    DrawClippedLine(*this, &Image::DrawLine, x1, y1, x2, y2);
}

void Graphics::DrawLineSmooth(int x1, int y1, int x2, int y2) {
    DrawClippedLine(*this, &Image::DrawLineSmooth, x1, y1, x2, y2);
}

bool Graphics::ClipLine(double& x1, double& y1, double& x2, double& y2) const {
    Line line{{x1, y1}, {x2, y2}};
    if (clipRect.IsEmpty() || !line.Cut(&PointD::x, &PointD::y, clipRect.x, clipRect.width) ||
        !line.Cut(&PointD::y, &PointD::x, clipRect.y, clipRect.height)) {
        return false;
    }
    x1 = line.from.x;
    y1 = line.from.y;
    x2 = line.to.x;
    y2 = line.to.y;
    return true;
}

}  // namespace Lark
