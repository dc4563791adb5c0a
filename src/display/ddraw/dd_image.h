// The display's image: a memory image that can hold its picture in a surface too, and that chooses
// for every drawing call where it is carried out.
#pragma once

#include <memory>
#include <optional>

#include "display/memory_image.h"
#include "platform/surface.h"

namespace Lark {

class D3DInterface;
class DDInterface;

/// Pixels and surface never show different pictures: drawing on one drops the other. Only a picture
/// without partial alpha can have a surface, where a colour key stands for its transparent pixels.
class DDImage : public MemoryImage {
public:
    explicit DDImage(DDInterface* display);
    DDImage(const DDImage&) = delete;
    ~DDImage() override;

    [[nodiscard]] bool Is3DRenderTarget() const override;

    [[nodiscard]] bool HasSurface() const { return surface != nullptr; }
    /// Makes the surface when there is none; null when that fails.
    platform::Surface* GetSurface();
    bool GenerateDDSurface();
    /// Drops the surface; the picture is kept in memory.
    void DeleteDDSurface();
    /// Makes this the image of one of the display's surfaces, for the rest of its life.
    void SetSurface(std::shared_ptr<platform::Surface> adoptedSurface);
    void SetVideoMemory(bool inVideoMemory);

    /// Locks nest. False, and no unlock is due, when there is no surface or it cannot be locked.
    bool LockSurface();
    bool UnlockSurface();
    /// Notes that the surface was drawn on: that counts as a change, and it is now the only copy.
    void DeleteMemoryCopies();

    void Create(int newWidth, int newHeight) override;
    /// Null when the picture is in a surface that cannot be read.
    uint32_t* GetBits() override;
    /// Reads the picture as ARGB into `argb`, which holds one word for each pixel, and keeps no copy of it.
    /// False when the picture cannot be read.
    bool ReadPixels(std::span<uint32_t> argb);
    void MarkBitsChanged() override;
    void UpdateAlphaFlags() override;
    bool ConvertToPalette() override;
    void PurgeMemoryBits() override;
    void DeleteDisplayCaches() override;
    void DeleteAllCaches() override;
    void Reinitialize() override;

    bool FillPolygon3D(std::span<const Point> points, const Rect* clipRect, const Color& color, DrawMode mode,
                       int offsetX, int offsetY, bool convex) override;
    void FillRect(const Rect& rect, const Color& color, DrawMode mode) override;
    void DrawLine(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode) override;
    void DrawLineSmooth(double x1, double y1, double x2, double y2, const Color& color,
                        DrawMode mode) override;
    void FillSpansWithCoverage(std::span<const Span> spans, const Color& color, DrawMode mode,
                               const uint8_t* coverage, const Rect& coverageRect) override;
    void Blt(Image* source, int x, int y, const Rect& sourceRect, const Color& color, DrawMode mode) override;
    void BltFlipped(Image* source, int x, int y, const Rect& sourceRect, const Color& color,
                    DrawMode mode) override;
    void BltSubpixel(Image* source, float x, float y, const Rect& sourceRect, const Rect& clipRect,
                     const Color& color, DrawMode mode) override;
    void BltWithRotation(Image* source, float x, float y, const Rect& sourceRect, const Rect& clipRect,
                         const Color& color, DrawMode mode, double radians, float centerX,
                         float centerY) override;
    void StretchBlt(Image* source, const Rect& destRect, const Rect& sourceRect, const Rect& clipRect,
                    const Color& color, DrawMode mode, bool fastStretch) override;
    /// In software this always takes the nearest texel.
    void StretchBltFlipped(Image* source, const Rect& destRect, const Rect& sourceRect, const Rect& clipRect,
                           const Color& color, DrawMode mode, bool fastStretch) override;
    void BltTransformed(Image* source, float x, float y, const Matrix3& matrix, const Rect& clipRect,
                        const Color& color, DrawMode mode, const Rect& sourceRect, bool linearBlend) override;
    void BltTexturedTriangles(Image* texture, std::span<const TexturedTriangle> triangles,
                              const Rect& clipRect, const Color& color, DrawMode mode, float offsetX,
                              float offsetY, bool linearBlend) override;

    /// Purging and re-initialising put the picture into a surface.
    bool wantsSurface = false;
    /// The surface is not to be read or drawn on in software.
    bool surfaceOnly = false;

private:
    /// Where a drawing call is carried out.
    enum class Route { Surface, Memory };
    /// Where a kind of call goes, on an image that could take either, while the display draws in 3D.
    using RouteIn3D = Route;

    /// The video card when it draws this image, which then counts as changed; otherwise null.
    D3DInterface* DrawnByCard();
    Route ChooseRoute(RouteIn3D routeIn3D);
    template <class Draw>
    void DrawOnSurface(Draw draw);
    bool CopyFromSurface(DDImage& source, const Rect& destRect, const Rect& sourceRect);
    bool StorePixelsInSurface();
    void ReleaseSurface();

    DDInterface* display;
    std::shared_ptr<platform::Surface> surface;
    bool adopted = false;
    bool videoMemory = false;
    int lockCount = 0;
    platform::SurfacePixels lockedPixels;
};

}  // namespace Lark
