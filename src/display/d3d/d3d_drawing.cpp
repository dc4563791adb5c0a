// Each drawing call as polygons. Whole coordinates are the centres of pixels, so edges lie at halves.

#include <algorithm>
#include <array>
#include <cmath>

#include "display/d3d/d3d_interface.h"
#include "display/transform.h"

namespace Lark {
namespace {

constexpr PointF kHalfPixel{0.5f, 0.5f};

platform::Blend BlendOf(DrawMode mode) {
    return mode == DrawMode::Normal ? platform::Blend::Alpha : platform::Blend::AlphaAdd;
}

std::array<PointF, 4> CornersOf(const Rect& rect) {
    return {ToPointF({rect.x, rect.y}), ToPointF({rect.x, rect.Bottom()}),
            ToPointF({rect.Right(), rect.Bottom()}), ToPointF({rect.Right(), rect.y})};
}

D3DVertexList ClipToBox(std::span<const D3DVertex> polygon, VertexCoord across, VertexCoord down,
                        const Rect& box) {
    const auto corners = CornersOf(box);
    D3DVertexList kept = ClipPolygonMin(polygon, across, corners[0].x);
    kept = ClipPolygonMin(kept, down, corners[0].y);
    kept = ClipPolygonMax(kept, across, corners[2].x);
    return ClipPolygonMax(kept, down, corners[2].y);
}

Matrix3 TranslationBy(PointF distance) {
    Matrix3 matrix;
    matrix.Translate(distance.x, distance.y);
    return matrix;
}

}  // namespace

void D3DInterface::AddClippedFan(std::span<const D3DVertex> polygon, const Rect* clipRect,
                                 const platform::DrawState& state) {
    const auto inside = [clipRect](const D3DVertex& vertex) {
        return RectD(*clipRect).Contains(vertex.x, vertex.y);
    };
    if (!clipRect || std::ranges::all_of(polygon, inside)) return AddFan(polygon, state);
    AddFan(ClipToBox(polygon, &D3DVertex::x, &D3DVertex::y, *clipRect), state);
}

void D3DInterface::BltTransformed(MemoryImage& source, const Rect* clipRect, const Color& color,
                                  DrawMode mode, const Rect& sourceRect, const Matrix3& matrix, bool linear,
                                  PointF shift, bool centred) {
    if (sourceRect.IsEmpty() || color.alpha == 0 || !BeginDrawing()) return;
    const D3DTextureData* textures = PrepareImageTextures(source);
    if (!textures) return;

    PointF origin = ToPointF({sourceRect.x, sourceRect.y});
    if (centred) {
        origin += ToPointF({sourceRect.width, sourceRect.height}) / 2;
    } else {
        shift -= kHalfPixel;
    }
    for (int row = 0; row < textures->rows; ++row) {
        for (int column = 0; column < textures->columns; ++column) {
            const D3DTextureData::Piece& piece = textures->GetPiece(column, row);
            const Rect part = piece.area.Intersection(sourceRect);
            if (part.IsEmpty()) continue;
            std::array<D3DVertex, 4> quad;
            std::ranges::transform(CornersOf(part), quad.begin(), [&](PointF corner) {
                const PointF at = matrix.TransformPoint(corner - origin) + shift;
                const PointF texel = corner - ToPointF({piece.area.x, piece.area.y});
                const PointF size = ToPointF(piece.size);
                return D3DVertex{at.x, at.y, color.ToInt(), texel.x / size.x, texel.y / size.y};
            });
            AddClippedFan(quad, clipRect, {piece.texture.get(), BlendOf(mode), linear});
        }
    }
}

void D3DInterface::Blt(MemoryImage& source, PointF at, const Rect& sourceRect, const Color& color,
                       DrawMode mode, bool linear) {
    BltTransformed(source, nullptr, color, mode, sourceRect, TranslationBy(at), linear);
}

void D3DInterface::BltFlipped(MemoryImage& source, PointF at, const Rect& sourceRect, const Color& color,
                              DrawMode mode) {
    Matrix3 matrix = TranslationBy({-static_cast<float>(sourceRect.width), 0});
    matrix.Scale(-1, 1);
    BltTransformed(source, nullptr, color, mode, sourceRect, matrix, false, at);
}

void D3DInterface::BltSubpixel(MemoryImage& source, PointF at, const Rect& sourceRect, const Rect& clipRect,
                               const Color& color, DrawMode mode) {
    const RectD dest(at.x, at.y, sourceRect.width, sourceRect.height);
    if (RectD(clipRect).Encloses(dest)) return Blt(source, at, sourceRect, color, mode, true);
    if (dest.Intersects(RectD(clipRect)))
        BltTransformed(source, &clipRect, color, mode, sourceRect, TranslationBy(at), true);
}

void D3DInterface::StretchBlt(MemoryImage& source, const Rect& destRect, const Rect& sourceRect,
                              const Rect& clipRect, const Color& color, DrawMode mode, bool fastStretch,
                              bool mirror) {
    const PointF from = ToPointF({sourceRect.width, sourceRect.height});
    const PointF to = ToPointF({destRect.width, destRect.height});
    Matrix3 matrix = TranslationBy({mirror ? -from.x : 0, 0});
    matrix.Scale((mirror ? -to.x : to.x) / from.x, to.y / from.y);
    BltTransformed(source, &clipRect, color, mode, sourceRect, matrix, !fastStretch,
                   ToPointF({destRect.x, destRect.y}));
}

void D3DInterface::BltWithRotation(MemoryImage& source, PointF at, const Rect& clipRect, const Color& color,
                                   DrawMode mode, PointF center, const Rect& sourceRect, double radians) {
    Matrix3 matrix = TranslationBy(center * -1);
    matrix.Rotate(static_cast<float>(radians));
    BltTransformed(source, &clipRect, color, mode, sourceRect, matrix, true, at + center);
}

void D3DInterface::FillRect(const Rect& rect, const Color& color, DrawMode mode) {
    if (color.alpha == 0 || !BeginDrawing()) return;
    std::array<D3DVertex, 4> quad;
    std::ranges::transform(CornersOf(rect), quad.begin(), [&](PointF corner) {
        return D3DVertex{corner.x - kHalfPixel.x, corner.y - kHalfPixel.y, color.ToInt()};
    });
    AddFan(quad, {.blend = BlendOf(mode)});
}

void D3DInterface::DrawLine(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode) {
    if (!BeginDrawing()) return;
    const auto vertex = [&](double x, double y) {
        return D3DVertex{static_cast<float>(x), static_cast<float>(y), color.ToInt()};
    };
    const D3DVertex strip[] = {vertex(x1, y1), vertex(x2, y2)};
    FlushBatch();
    device->Draw(platform::Primitive::LineStrip, strip, {.blend = BlendOf(mode)});
}

void D3DInterface::FillPolygon(std::span<const Point> points, const Rect* clipRect, const Color& color,
                               DrawMode mode, Point shift) {
    if (color.alpha == 0 || !BeginDrawing()) return;
    D3DVertexList polygon;
    for (const Point point : points) {
        const PointF at = ToPointF(point + shift);
        polygon.push_back({at.x, at.y, color.ToInt()});
    }
    AddClippedFan(polygon, clipRect, {.blend = BlendOf(mode)});
}

void D3DInterface::BltTexturedTriangles(MemoryImage& source, std::span<const TexturedTriangle> triangles,
                                        const Color& color, DrawMode mode, PointF shift, bool linear) {
    const D3DTextureData* textures = BeginDrawing() ? PrepareImageTextures(source) : nullptr;
    if (!textures) return;
    const PointF size = ToPointF(textures->imageSize);
    D3DVertexList inTexels;
    for (const TexturedTriangle& triangle : triangles) {
        inTexels.clear();
        for (const TexturedVertex& corner : triangle) {
            inTexels.push_back({corner.x + shift.x, corner.y + shift.y,
                                corner.color != 0 ? corner.color : color.ToInt(), corner.u * size.x,
                                corner.v * size.y});
        }
        AddTriangleOverPieces(*textures, inTexels, {nullptr, BlendOf(mode), linear});
    }
}

/// The triangle's texture coordinates count texels of the whole image.
void D3DInterface::AddTriangleOverPieces(const D3DTextureData& textures, const D3DVertexList& triangle,
                                         platform::DrawState state) {
    const bool isOnePiece = textures.columns == 1 && textures.rows == 1;
    for (int row = 0; row < textures.rows; ++row) {
        for (int column = 0; column < textures.columns; ++column) {
            const D3DTextureData::Piece& piece = textures.GetPiece(column, row);
            D3DVertexList part =
                isOnePiece ? triangle : ClipToBox(triangle, &D3DVertex::u, &D3DVertex::v, piece.area);
            for (D3DVertex& vertex : part) {
                vertex.u = (vertex.u - static_cast<float>(piece.area.x)) / static_cast<float>(piece.size.x);
                vertex.v = (vertex.v - static_cast<float>(piece.area.y)) / static_cast<float>(piece.size.y);
            }
            state.texture = piece.texture.get();
            AddFan(part, state);
        }
    }
}

}  // namespace Lark
