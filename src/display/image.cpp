#include "display/image.h"

#include "display/software/outline.h"

namespace Lark {

Image::Image(const Image& other) : basic_counted(other), width(other.width), height(other.height) {
    CopyAttributes(other);
}

Rect Image::GetCelRect(int row, int column) const {
    if (row < 0 || column < 0 || row >= rows || column >= columns) return {};
    const int celWidth = width / columns;
    const int celHeight = height / rows;
    return {column * celWidth, row * celHeight, celWidth, celHeight};
}

Rect Image::GetCelRect(int cel) const {
    return columns > 0 ? GetCelRect(cel / columns, cel % columns) : Rect();
}

void Image::CopyAttributes(const Image& source) {
    rows = source.rows;
    columns = source.columns;
    animInfo = source.animInfo;
}

void Image::DrawRect(const Rect& rect, const Color& color, DrawMode mode) {
    for (const Rect& side : OutlineSides(rect)) FillRect(side, color, mode);
}

void Image::FillSpans(std::span<const Span> spans, const Color& color, DrawMode mode) {
    for (const Span& span : spans) FillRect({span.x, span.y, span.width, 1}, color, mode);
}

bool Image::FillPolygon3D(std::span<const Point>, const Rect*, const Color&, DrawMode, int, int, bool) {
    return false;
}

void Image::FillRect(const Rect&, const Color&, DrawMode) {}
void Image::ClearRect(const Rect&) {}
void Image::DrawLine(double, double, double, double, const Color&, DrawMode) {}
void Image::DrawLineSmooth(double, double, double, double, const Color&, DrawMode) {}
void Image::FillSpansWithCoverage(std::span<const Span>, const Color&, DrawMode, const uint8_t*,
                                  const Rect&) {}
void Image::Blt(Image*, int, int, const Rect&, const Color&, DrawMode) {}
void Image::BltSubpixel(Image*, float, float, const Rect&, const Rect&, const Color&, DrawMode) {}
void Image::BltWithRotation(Image*, float, float, const Rect&, const Rect&, const Color&, DrawMode, double,
                            float, float) {}
void Image::StretchBlt(Image*, const Rect&, const Rect&, const Rect&, const Color&, DrawMode, bool) {}
void Image::BltTransformed(Image*, float, float, const Matrix3&, const Rect&, const Color&, DrawMode,
                           const Rect&, bool) {}
void Image::BltTexturedTriangles(Image*, std::span<const TexturedTriangle>, const Rect&, const Color&,
                                 DrawMode, float, float, bool) {}
void Image::BltFlipped(Image*, int, int, const Rect&, const Color&, DrawMode) {}
void Image::StretchBltFlipped(Image*, const Rect&, const Rect&, const Rect&, const Color&, DrawMode, bool) {}

}  // namespace Lark
