// The drawing context's ways of drawing an image.
#include <array>
#include <cmath>

#include "display/graphics.h"
#include "display/image.h"
#include "display/transform.h"

namespace Lark {
namespace {

Rect WholeOf(const Image* image) {
    return image ? image->GetRect() : Rect();
}

bool CanDraw(const Image* image, const Rect& sourceRect) {
    return image && !sourceRect.IsEmpty() && image->GetRect().Encloses(sourceRect);
}

/// One column or row of a box: the part of the source that is tiled over a part of the destination.
struct Band {
    int sourceStart;
    int sourceSize;
    int destStart;
    int destSize;
};

/// The two borders and then the middle, which takes the remainder of the thirds.
std::array<Band, 3> BoxBands(int sourceStart, int sourceSize, int destStart, int destSize) {
    const int border = sourceSize / 3;
    return {{{sourceStart, border, destStart, border},
             {sourceStart + sourceSize - border, border, destStart + destSize - border, border},
             {sourceStart + border, sourceSize - 2 * border, destStart + border, destSize - 2 * border}}};
}

void Tile(const Graphics& g, Image* image, const Band& column, const Band& row) {
    const Rect tile(column.sourceStart, row.sourceStart, column.sourceSize, row.sourceSize);
    const Rect area(column.destStart, row.destStart, column.destSize, row.destSize);
    if (tile.IsEmpty()) return;
    Graphics clipped(g);
    if (area.width != tile.width || area.height != tile.height) clipped.IntersectClipRect(area);
    for (int x = area.x; x < area.Right(); x += tile.width) {
        for (int y = area.y; y < area.Bottom(); y += tile.height) clipped.DrawImage(image, x, y, tile);
    }
}

}  // namespace

void Graphics::DrawImage(Image* image, int x, int y) {
    DrawImage(image, x, y, WholeOf(image));
}

void Graphics::DrawImage(Image* image, int x, int y, const Rect& sourceRect) {
    if (!CanDraw(image, sourceRect)) return;
    const Rect placed = ToDestination({x, y, sourceRect.width, sourceRect.height});
    if (scaleX != 1 || scaleY != 1) {
        const auto scaled = [](int at, float origin, float scale) {
            return std::floor((static_cast<float>(at) - origin) * scale) + origin;
        };
        const Rect destRect(scaled(placed.x, scaleOriginX, scaleX), scaled(placed.y, scaleOriginY, scaleY),
                            std::ceil(static_cast<float>(placed.width) * scaleX),
                            std::ceil(static_cast<float>(placed.height) * scaleY));
        destination->StretchBlt(image, destRect, sourceRect, clipRect, Tint(), drawMode, fastStretch);
        return;
    }
    const Rect visible = placed.Intersection(clipRect);
    if (visible.IsEmpty()) return;
    const Rect part = visible.Translated(sourceRect.x - placed.x, sourceRect.y - placed.y);
    destination->Blt(image, visible.x, visible.y, part, Tint(), drawMode);
}

void Graphics::DrawImage(Image* image, int x, int y, int width, int height) {
    DrawImage(image, Rect(x, y, width, height), WholeOf(image));
}

void Graphics::DrawImage(Image* image, const Rect& destRect, const Rect& sourceRect) {
    DrawImageFlipped(image, destRect, sourceRect, false);
}

void Graphics::DrawImageFlipped(Image* image, int x, int y) {
    DrawImageFlipped(image, x, y, WholeOf(image));
}

void Graphics::DrawImageFlipped(Image* image, int x, int y, const Rect& sourceRect) {
    if (!CanDraw(image, sourceRect)) return;
    const Rect placed = ToDestination({x, y, sourceRect.width, sourceRect.height});
    const Rect visible = placed.Intersection(clipRect);
    if (visible.IsEmpty()) return;
    // Columns cut off on one side of the destination are missing from the other side of the source.
    const Rect part(sourceRect.x + placed.Right() - visible.Right(), sourceRect.y + visible.y - placed.y,
                    visible.width, visible.height);
    destination->BltFlipped(image, visible.x, visible.y, part, Tint(), drawMode);
}

void Graphics::DrawImageFlipped(Image* image, const Rect& destRect, const Rect& sourceRect, bool mirror) {
    if (!CanDraw(image, sourceRect)) return;
    const auto stretch = mirror ? &Image::StretchBltFlipped : &Image::StretchBlt;
    (destination->*stretch)(image, ToDestination(destRect), sourceRect, clipRect, Tint(), drawMode,
                            fastStretch);
}

void Graphics::DrawImageSubpixel(Image* image, float x, float y) {
    DrawImageSubpixel(image, x, y, WholeOf(image));
}

void Graphics::DrawImageSubpixel(Image* image, float x, float y, const Rect& sourceRect) {
    if (!CanDraw(image, sourceRect)) return;
    destination->BltSubpixel(image, x + translationX, y + translationY, sourceRect, clipRect, Tint(),
                             drawMode);
}

void Graphics::DrawImageRotated(Image* image, int x, int y, double radians) {
    const Rect whole = WholeOf(image);
    DrawImageRotated(image, x, y, radians, whole.width / 2, whole.height / 2);
}

void Graphics::DrawImageRotated(Image* image, float x, float y, double radians) {
    const Rect whole = WholeOf(image);
    const PointF center = ToPointF({whole.width, whole.height}) / 2;
    DrawImageRotatedSubpixel(image, x, y, radians, center.x, center.y);
}

void Graphics::DrawImageRotated(Image* image, int x, int y, double radians, int centerX, int centerY,
                                const Rect* sourceRect) {
    const PointF at = ToPointF({x, y});
    const PointF center = ToPointF({centerX, centerY});
    DrawImageRotatedSubpixel(image, at.x, at.y, radians, center.x, center.y, sourceRect);
}

void Graphics::DrawImageRotatedSubpixel(Image* image, float x, float y, double radians, float centerX,
                                        float centerY, const Rect* sourceRect) {
    const Rect part = sourceRect ? *sourceRect : WholeOf(image);
    if (!CanDraw(image, part)) return;
    destination->BltWithRotation(image, x + translationX, y + translationY, part, clipRect, Tint(), drawMode,
                                 radians, centerX, centerY);
}

void Graphics::DrawImageWithMatrix(Image* image, const Matrix3& matrix, const Rect& sourceRect, float x,
                                   float y) {
    if (!CanDraw(image, sourceRect)) return;
    destination->BltTransformed(image, x + translationX, y + translationY, matrix, clipRect, Tint(), drawMode,
                                sourceRect, linearBlend);
}

void Graphics::DrawImageTransformed(Image* image, const Transform2D& transform, float x, float y) {
    DrawImageTransformedCore(image, transform, WholeOf(image), x, y, false);
}

void Graphics::DrawImageTransformed(Image* image, const Transform2D& transform, const Rect& sourceRect,
                                    float x, float y) {
    DrawImageTransformedCore(image, transform, sourceRect, x, y, false);
}

void Graphics::DrawImageTransformedSubpixel(Image* image, const Transform2D& transform, float x, float y) {
    DrawImageTransformedCore(image, transform, WholeOf(image), x, y, true);
}

void Graphics::DrawImageTransformedSubpixel(Image* image, const Transform2D& transform,
                                            const Rect& sourceRect, float x, float y) {
    DrawImageTransformedCore(image, transform, sourceRect, x, y, true);
}

void Graphics::DrawImageTransformedCore(Image* image, const Transform2D& transform, const Rect& sourceRect,
                                        float x, float y, bool subpixel) {
    const Transform2D::SimpleForm* simple = transform.GetSimpleForm();
    if (!simple || (destinationIs3D && subpixel)) {
        DrawImageWithMatrix(image, transform.GetMatrix(), sourceRect, x, y);
        return;
    }

    constexpr PointF kRounding{0.5f, 0.5f};
    const PointF half = ToPointF({sourceRect.width, sourceRect.height}) / 2;
    const PointF origin = PointF{x, y} + simple->secondTranslation;
    const PointF corner =
        simple->firstTranslation + PointF{x, y} + simple->secondTranslation - half + kRounding;

    if (simple->hasRotation) {
        PointF center = half - simple->firstTranslation;
        PointF at = origin - center + kRounding;
        if (!subpixel) {
            center = ToPointF(ToPoint(center));
            at = ToPointF(ToPoint(at));
        }
        DrawImageRotatedSubpixel(image, at.x, at.y, simple->rotation, center.x, center.y, &sourceRect);
    } else if (simple->hasScale && simple->scale == PointF{-1, 1}) {
        DrawImageFlipped(image, Trunc(corner.x), Trunc(corner.y), sourceRect);
    } else if (simple->hasScale) {
        const PointF reach{std::abs(simple->scale.x) * half.x, simple->scale.y * half.y};
        const Rect destRect(origin.x - reach.x, origin.y - reach.y, 2 * reach.x, 2 * reach.y);
        DrawImageFlipped(image, destRect, sourceRect, simple->scale.x < 0);
    } else if (subpixel) {
        DrawImageSubpixel(image, corner.x, corner.y, sourceRect);
    } else {
        DrawImage(image, Trunc(corner.x), Trunc(corner.y), sourceRect);
    }
}

void Graphics::DrawTexturedTriangle(Image* texture, const TexturedVertex& first, const TexturedVertex& second,
                                    const TexturedVertex& third) {
    const TexturedTriangle triangle{first, second, third};
    DrawTexturedTriangles(texture, {&triangle, 1});
}

void Graphics::DrawTexturedTriangles(Image* texture, std::span<const TexturedTriangle> triangles) {
    if (!texture) return;
    destination->BltTexturedTriangles(texture, triangles, clipRect, Tint(), drawMode, translationX,
                                      translationY, linearBlend);
}

void Graphics::DrawBoxFromImage(const Rect& destRect, Image* image) {
    DrawBoxFromImage(destRect, WholeOf(image), image);
}

void Graphics::DrawBoxFromImage(const Rect& destRect, const Rect& sourceRect, Image* image) {
    if (sourceRect.IsEmpty()) return;
    const auto [left, right, across] = BoxBands(sourceRect.x, sourceRect.width, destRect.x, destRect.width);
    const auto [top, bottom, down] = BoxBands(sourceRect.y, sourceRect.height, destRect.y, destRect.height);
    for (const Band& row : {top, bottom}) {
        for (const Band& column : {left, right}) Tile(*this, image, column, row);
    }
    for (const Band& row : {top, bottom}) Tile(*this, image, across, row);
    for (const Band& column : {left, right}) Tile(*this, image, column, down);
    Tile(*this, image, across, down);
}

void Graphics::DrawImageFrame(Image* image, int x, int y, int cel) {
    if (image) DrawImage(image, x, y, image->GetCelRect(cel));
}

void Graphics::DrawImageFrame(Image* image, int x, int y, int row, int column) {
    if (image) DrawImage(image, x, y, image->GetCelRect(row, column));
}

void Graphics::DrawImageFrame(const Rect& destRect, Image* image, int cel) {
    if (image) DrawImage(image, destRect, image->GetCelRect(cel));
}

void Graphics::DrawImageFrame(const Rect& destRect, Image* image, int row, int column) {
    if (image) DrawImage(image, destRect, image->GetCelRect(row, column));
}

}  // namespace Lark
