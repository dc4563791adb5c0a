// The drawing operations of a surface image. The video card takes those on the screen while it draws;
// the others ask `ChooseRoute` where they are to be carried out.
#include <algorithm>
#include <vector>

#include "display/d3d/d3d_interface.h"
#include "display/ddraw/dd_image.h"
#include "display/ddraw/dd_interface.h"
#include "display/ddraw/surface_blits.h"
#include "display/ddraw/surface_format.h"
#include "display/ddraw/surface_shapes.h"
#include "display/software/line_walk.h"
#include "display/software/texel_view.h"
#include "display/software/triangle_blit.h"

namespace Lark {
namespace {

using platform::SurfacePixels;

/// A memory image cannot mirror what it draws, so it is given the source's rectangle ready mirrored.
class MirroredImage : public MemoryImage {
public:
    MirroredImage(MemoryImage& source, const Rect& sourceRect) : MemoryImage(source.GetHost()) {
        Create(sourceRect.width, sourceRect.height);
        const TexelView texels = source.GetTexels();
        if (!texels.Bounds().Encloses(sourceRect)) return;
        std::vector<uint32_t> scratch;
        uint32_t* out = GetBits();
        for (int y = sourceRect.y; y < sourceRect.Bottom(); ++y) {
            out = std::ranges::reverse_copy(texels.Row(sourceRect.x, y, width, scratch), out).out;
        }
        MarkBitsChanged();
    }
};

/// The video card knows nothing of coverage, so it is given the filled spans as a picture.
void FillSpansThroughImage(MemoryImage& target, std::span<const Span> spans, const Color& color,
                           DrawMode mode, const uint8_t* coverage, const Rect& coverageRect) {
    std::vector<Span> shifted;
    for (const Span& span : spans) {
        shifted.push_back({span.y - coverageRect.y, span.x - coverageRect.x, span.width});
    }
    MemoryImage picture(target.GetHost());
    picture.Create(coverageRect.width, coverageRect.height);
    picture.FillSpansWithCoverage(shifted, color, mode, coverage, picture.GetRect());
    target.Blt(&picture, coverageRect.x, coverageRect.y, picture.GetRect(), Color::White, mode);
}

PixelFormatCode FormatCodeOf(const SurfacePixels& target) {
    switch (target.format) {
        case platform::PixelFormat::Rgb565: return PixelFormatCode::Rgb565;
        case platform::PixelFormat::Rgb555: return PixelFormatCode::Rgb555;
        default: return PixelFormatCode::Rgb888;
    }
}

RasterTarget RasterTargetOf(const SurfacePixels& target, const Rect& clipRect) {
    return {target.bytes, target.pitch, FormatCodeOf(target), clipRect.Intersection(BoundsOf(target))};
}

/// The whole texels of an area; at least one, however far a stretch magnifies.
Rect TexelsOf(const RectD& area) {
    const int left = Trunc(area.x);
    const int top = Trunc(area.y);
    return {left, top, std::max(Trunc(area.Right()) - left, 1), std::max(Trunc(area.Bottom()) - top, 1)};
}

}  // namespace

/// A surface has no alpha to blend into, so only an opaque picture is drawn on there.
DDImage::Route DDImage::ChooseRoute(RouteIn3D routeIn3D) {
    if (adopted && surface) return Route::Surface;
    UpdateAlphaFlags();
    if (hasAlpha || hasTransparency) return Route::Memory;
    if (display->is3D && routeIn3D == Route::Memory) return Route::Memory;
    return GenerateDDSurface() ? Route::Surface : Route::Memory;
}

D3DInterface* DDImage::DrawnByCard() {
    if (!Is3DRenderTarget()) return nullptr;
    DeleteMemoryCopies();
    return display->d3dInterface.get();
}

template <class Draw>
void DDImage::DrawOnSurface(Draw draw) {
    if (!LockSurface()) return;
    draw(lockedPixels);
    UnlockSurface();
    DeleteMemoryCopies();
}

bool DDImage::FillPolygon3D(std::span<const Point> points, const Rect* clipRect, const Color& color,
                            DrawMode mode, int offsetX, int offsetY, bool /*convex*/) {
    D3DInterface* card = DrawnByCard();
    if (card) card->FillPolygon(points, clipRect, color, mode, {offsetX, offsetY});
    return card != nullptr;
}

void DDImage::FillRect(const Rect& rect, const Color& color, DrawMode mode) {
    if (auto* card = DrawnByCard()) return card->FillRect(rect, color, mode);
    if (ChooseRoute(RouteIn3D::Memory) == Route::Memory) return MemoryImage::FillRect(rect, color, mode);
    if (surfaceOnly) return;
    DrawOnSurface([&](const SurfacePixels& target) { SurfaceFillRect(target, rect, color, mode); });
}

void DDImage::DrawLine(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode) {
    if (auto* card = DrawnByCard()) return card->DrawLine(x1, y1, x2, y2, color, mode);
    if (ChooseRoute(RouteIn3D::Memory) == Route::Memory)
        return MemoryImage::DrawLine(x1, y1, x2, y2, color, mode);
    if (const auto rect = StraightLineRect(x1, y1, x2, y2)) return FillRect(*rect, color, mode);
    if (surfaceOnly) return;
    DrawOnSurface([&](const SurfacePixels& target) { SurfaceDrawLine(target, x1, y1, x2, y2, color, mode); });
}

void DDImage::DrawLineSmooth(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode) {
    if (auto* card = DrawnByCard()) return card->DrawLine(x1, y1, x2, y2, color, mode);
    const bool isSmoothed = mode == DrawMode::Normal && !StraightLineRect(x1, y1, x2, y2) &&
                            ChooseRoute(RouteIn3D::Memory) == Route::Surface;
    if (!isSmoothed) return DrawLine(x1, y1, x2, y2, color, mode);
    if (surfaceOnly) return;
    DrawOnSurface([&](const SurfacePixels& target) { SurfaceDrawLineAA(target, x1, y1, x2, y2, color); });
}

void DDImage::FillSpansWithCoverage(std::span<const Span> spans, const Color& color, DrawMode mode,
                                    const uint8_t* coverage, const Rect& coverageRect) {
    if (spans.empty()) return;
    if (Is3DRenderTarget()) return FillSpansThroughImage(*this, spans, color, mode, coverage, coverageRect);
    if (ChooseRoute(RouteIn3D::Surface) == Route::Memory) {
        return MemoryImage::FillSpansWithCoverage(spans, color, mode, coverage, coverageRect);
    }
    DrawOnSurface([&](const SurfacePixels& target) {
        SurfaceFillCoverage(target, spans, color, coverage, coverageRect);
    });
}

void DDImage::Blt(Image* source, int x, int y, const Rect& sourceRect, const Color& color, DrawMode mode) {
    MemoryImage* picture = UseAsSource(source);
    if (!picture || sourceRect.IsEmpty()) return;
    if (auto* card = DrawnByCard())
        return card->Blt(*picture, ToPointF({x, y}), sourceRect, color, mode, false);
    if (ChooseRoute(RouteIn3D::Memory) == Route::Memory)
        return MemoryImage::Blt(source, x, y, sourceRect, color, mode);

    picture->UpdateAlphaFlags();
    const bool isPlain = mode == DrawMode::Normal && color == Color::White;
    auto* other = dynamic_cast<DDImage*>(picture);
    const bool inSurface = other && other->surface;
    if (isPlain && inSurface && (videoMemory || !other->videoMemory) &&
        CopyFromSurface(*other, {x, y, sourceRect.width, sourceRect.height}, sourceRect)) {
        return;
    }
    if (surfaceOnly) return;
    DrawOnSurface([&](const SurfacePixels& target) {
        if (isPlain && picture->drawHint && !inSurface) {
            SurfaceBltRaw(target, *picture, {x, y}, sourceRect);
        } else {
            SurfaceBlt(target, *picture, {x, y}, sourceRect, color, mode);
        }
    });
}

/// False when the source has no surface that can simply be copied.
bool DDImage::CopyFromSurface(DDImage& source, const Rect& destRect, const Rect& sourceRect) {
    if (source.hasAlpha || source.Is3DRenderTarget() || !source.GenerateDDSurface()) return false;
    const auto keying = source.hasTransparency ? platform::Keying::SkipColorKey : platform::Keying::CopyAll;
    if (Failed(surface->Blit(ToPixelRect(destRect), *source.surface, ToPixelRect(sourceRect), keying)))
        return false;
    DeleteMemoryCopies();
    return true;
}

void DDImage::BltFlipped(Image* source, int x, int y, const Rect& sourceRect, const Color& color,
                         DrawMode mode) {
    MemoryImage* picture = UseAsSource(source);
    if (!picture || sourceRect.IsEmpty() || surfaceOnly) return;
    if (auto* card = DrawnByCard())
        return card->BltFlipped(*picture, ToPointF({x, y}), sourceRect, color, mode);
    if (ChooseRoute(RouteIn3D::Surface) == Route::Memory) {
        MirroredImage mirrored(*picture, sourceRect);
        return MemoryImage::Blt(&mirrored, x, y, mirrored.GetRect(), color, mode);
    }
    DrawOnSurface([&](const SurfacePixels& target) {
        SurfaceBltMirror(target, *picture, {x, y}, sourceRect, color, mode);
    });
}

void DDImage::BltSubpixel(Image* source, float x, float y, const Rect& sourceRect, const Rect& clipRect,
                          const Color& color, DrawMode mode) {
    MemoryImage* picture = UseAsSource(source);
    if (!picture) return;
    if (auto* card = DrawnByCard())
        return card->BltSubpixel(*picture, {x, y}, sourceRect, clipRect, color, mode);
    BltWithRotation(source, x, y, sourceRect, clipRect, color, mode, 0.0, 0, 0);
}

void DDImage::BltWithRotation(Image* source, float x, float y, const Rect& sourceRect, const Rect& clipRect,
                              const Color& color, DrawMode mode, double radians, float centerX,
                              float centerY) {
    MemoryImage* picture = UseAsSource(source);
    if (!picture || surfaceOnly) return;
    if (auto* card = DrawnByCard())
        return card->BltWithRotation(*picture, {x, y}, clipRect, color, mode, {centerX, centerY}, sourceRect,
                                     radians);
    if (ChooseRoute(RouteIn3D::Memory) == Route::Memory) {
        return MemoryImage::BltWithRotation(source, x, y, sourceRect, clipRect, color, mode, radians, centerX,
                                            centerY);
    }
    const Rotation rotation{sourceRect, {x, y}, {centerX, centerY}, radians};
    const std::optional<RectD> bounds = GetRotatedBltBounds(rotation, clipRect.Intersection(GetRect()));
    if (!bounds) return;
    DrawOnSurface([&](const SurfacePixels& target) {
        SurfaceBltRotated(target, *picture, rotation, *bounds, color, mode);
    });
}

void DDImage::StretchBlt(Image* source, const Rect& destRect, const Rect& sourceRect, const Rect& clipRect,
                         const Color& color, DrawMode mode, bool fastStretch) {
    MemoryImage* picture = UseAsSource(source);
    const auto stretch = GetStretchSourceRect(destRect, clipRect.Intersection(GetRect()), sourceRect);
    if (!picture || !stretch) return;
    if (auto* card = DrawnByCard())
        return card->StretchBlt(*picture, destRect, sourceRect, clipRect, color, mode, fastStretch, false);
    if (ChooseRoute(fastStretch ? RouteIn3D::Surface : RouteIn3D::Memory) == Route::Memory) {
        return MemoryImage::StretchBlt(source, destRect, sourceRect, clipRect, color, mode, fastStretch);
    }

    const Rect& visible = stretch->destRect;
    if (!fastStretch) {
        MemoryImage stretched(GetHost());
        stretched.Create(visible.width, visible.height);
        stretched.StretchBltSmooth(*picture, stretched.GetRect(), stretch->sourceArea);
        return Blt(&stretched, visible.x, visible.y, stretched.GetRect(), color, mode);
    }
    auto* other = dynamic_cast<DDImage*>(picture);
    if (other && mode == DrawMode::Normal && color == Color::White &&
        CopyFromSurface(*other, visible, TexelsOf(stretch->sourceArea))) {
        return;
    }
    DrawOnSurface([&](const SurfacePixels& target) {
        SurfaceStretch(target, *picture, *stretch, color, mode, Mirroring::None);
    });
}

void DDImage::StretchBltFlipped(Image* source, const Rect& destRect, const Rect& sourceRect,
                                const Rect& clipRect, const Color& color, DrawMode mode, bool fastStretch) {
    MemoryImage* picture = UseAsSource(source);
    const auto stretch = GetStretchSourceRectMirrored(destRect, clipRect.Intersection(GetRect()), sourceRect);
    if (!picture || !stretch) return;
    if (auto* card = DrawnByCard())
        return card->StretchBlt(*picture, destRect, sourceRect, clipRect, color, mode, fastStretch, true);
    if (ChooseRoute(RouteIn3D::Surface) == Route::Memory) {
        MirroredImage mirrored(*picture, sourceRect);
        return MemoryImage::StretchBlt(&mirrored, destRect, mirrored.GetRect(), clipRect, color, mode, true);
    }
    DrawOnSurface([&](const SurfacePixels& target) {
        SurfaceStretch(target, *picture, *stretch, color, mode, Mirroring::LeftToRight);
    });
}

void DDImage::BltTransformed(Image* source, float x, float y, const Matrix3& matrix, const Rect& clipRect,
                             const Color& color, DrawMode mode, const Rect& sourceRect, bool linearBlend) {
    MemoryImage* picture = UseAsSource(source);
    if (!picture) return;
    if (auto* card = DrawnByCard())
        return card->BltTransformed(*picture, &clipRect, color, mode, sourceRect, matrix, linearBlend, {x, y},
                                    true);
    if (ChooseRoute(RouteIn3D::Surface) == Route::Memory) {
        return MemoryImage::BltTransformed(source, x, y, matrix, clipRect, color, mode, sourceRect,
                                           linearBlend);
    }
    DrawOnSurface([&](const SurfacePixels& target) {
        SoftwareBltMatrix(RasterTargetOf(target, clipRect), *picture, sourceRect, matrix, {x, y}, color,
                          linearBlend);
    });
}

void DDImage::BltTexturedTriangles(Image* texture, std::span<const TexturedTriangle> triangles,
                                   const Rect& clipRect, const Color& color, DrawMode mode, float offsetX,
                                   float offsetY, bool linearBlend) {
    MemoryImage* picture = UseAsSource(texture);
    if (!picture) return;
    if (auto* card = DrawnByCard())
        return card->BltTexturedTriangles(*picture, triangles, color, mode, {offsetX, offsetY}, linearBlend);
    if (ChooseRoute(RouteIn3D::Surface) == Route::Memory) {
        return MemoryImage::BltTexturedTriangles(texture, triangles, clipRect, color, mode, offsetX, offsetY,
                                                 linearBlend);
    }
    DrawOnSurface([&](const SurfacePixels& target) {
        SoftwareBltTriangles(RasterTargetOf(target, clipRect), *picture, triangles, {offsetX, offsetY}, color,
                             linearBlend);
    });
}

}  // namespace Lark
