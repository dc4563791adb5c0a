// The abstract picture: everything that can be drawn, or drawn into, is an image.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/refs.h"
#include "display/color.h"
#include "display/geometry.h"
#include "display/image_anim_info.h"

namespace Lark {

struct Matrix3;

/// `Graphics` reaches its destination only through the virtual operations here, which in this class
/// draw nothing. An operation that takes no clip rectangle is given coordinates inside the image.
/// Sources are never null, and source rectangles lie inside them.
class Image : public refs::basic_counted {
public:
    Image() = default;
    /// Copies size, cel grid and animation, but neither the path nor the drawn flag.
    Image(const Image& other);
    Image& operator=(const Image&) = delete;

    [[nodiscard]] int GetWidth() const { return width; }
    [[nodiscard]] int GetHeight() const { return height; }
    [[nodiscard]] Rect GetRect() const { return {0, 0, width, height}; }
    /// Empty for a place outside the cel grid.
    [[nodiscard]] Rect GetCelRect(int row, int column) const;
    /// Cels are numbered along the rows.
    [[nodiscard]] Rect GetCelRect(int cel) const;
    /// Takes over the cel grid and the animation.
    void CopyAttributes(const Image& source);

    /// True when drawing into this image goes to the accelerated device.
    [[nodiscard]] virtual bool Is3DRenderTarget() const { return false; }

    /// False when the image cannot fill polygons. `clipRect` may be null.
    virtual bool FillPolygon3D(std::span<const Point> points, const Rect* clipRect, const Color& color,
                               DrawMode mode, int offsetX, int offsetY, bool convex);
    virtual void FillRect(const Rect& rect, const Color& color, DrawMode mode);
    /// The outline includes the far edges: it covers (width + 1) × (height + 1) pixels.
    virtual void DrawRect(const Rect& rect, const Color& color, DrawMode mode);
    virtual void ClearRect(const Rect& rect);
    virtual void DrawLine(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode);
    virtual void DrawLineSmooth(double x1, double y1, double x2, double y2, const Color& color,
                                DrawMode mode);
    virtual void FillSpans(std::span<const Span> spans, const Color& color, DrawMode mode);
    /// `coverage` holds one byte for each pixel of `coverageRect`, which encloses the spans.
    virtual void FillSpansWithCoverage(std::span<const Span> spans, const Color& color, DrawMode mode,
                                       const uint8_t* coverage, const Rect& coverageRect);

    virtual void Blt(Image* source, int x, int y, const Rect& sourceRect, const Color& color, DrawMode mode);
    virtual void BltSubpixel(Image* source, float x, float y, const Rect& sourceRect, const Rect& clipRect,
                             const Color& color, DrawMode mode);
    /// The centre is measured from the corner of `sourceRect`, which lies at (x, y) before it turns.
    virtual void BltWithRotation(Image* source, float x, float y, const Rect& sourceRect,
                                 const Rect& clipRect, const Color& color, DrawMode mode, double radians,
                                 float centerX, float centerY);
    virtual void StretchBlt(Image* source, const Rect& destRect, const Rect& sourceRect, const Rect& clipRect,
                            const Color& color, DrawMode mode, bool fastStretch);
    /// `sourceRect` is centred on the origin, transformed, and then moved by (x, y).
    virtual void BltTransformed(Image* source, float x, float y, const Matrix3& matrix, const Rect& clipRect,
                                const Color& color, DrawMode mode, const Rect& sourceRect, bool linearBlend);
    virtual void BltTexturedTriangles(Image* texture, std::span<const TexturedTriangle> triangles,
                                      const Rect& clipRect, const Color& color, DrawMode mode, float offsetX,
                                      float offsetY, bool linearBlend);
    virtual void BltFlipped(Image* source, int x, int y, const Rect& sourceRect, const Color& color,
                            DrawMode mode);
    virtual void StretchBltFlipped(Image* source, const Rect& destRect, const Rect& sourceRect,
                                   const Rect& clipRect, const Color& color, DrawMode mode, bool fastStretch);

    bool drawn = false;    ///< The image has been the source of a blit.
    std::string filePath;  ///< Where it was loaded from, if it was.
    int width = 0;
    int height = 0;
    int rows = 1;  ///< The cel grid.
    int columns = 1;
    std::optional<ImageAnimInfo> animInfo;
};

}  // namespace Lark
