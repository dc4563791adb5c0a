// Draws the screen with the video card: images become textures, and drawing calls become batches of
// triangles.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "display/color.h"
#include "display/d3d/d3d_texture_data.h"
#include "display/d3d/polygon_clipper.h"
#include "display/geometry.h"
#include "platform/accelerator.h"

namespace Lark {

class DDInterface;
struct Matrix3;

struct D3DOptions {
    bool batchVertices = true;
    bool wireframe = false;  ///< Each scene starts black and shows only the edges of its triangles.
};

/// It does not recover from a failure: it notes it, and the display turns 3D off at the next frame.
/// Everything but `RemoveMemoryImage` belongs to the main thread. The life cycle and the batch are in
/// d3d_interface.cpp, the drawing calls in d3d_drawing.cpp.
class D3DInterface {
public:
    static constexpr size_t kBatchCapacity = 8192;

    explicit D3DInterface(DDInterface& display) : display(display) {}
    ~D3DInterface() { Cleanup(); }

    /// False, with `errorText` set, when the window offers no usable device.
    bool InitFromDisplay(std::unique_ptr<platform::Accelerator> newDevice);
    /// Images that had only their textures get their pixels back first.
    void Cleanup();

    /// In bytes; 0 without a device.
    [[nodiscard]] int64_t GetVideoMemory() const;

    /// Sends what is batched and ends the scene.
    void Flush();
    bool ReadTarget(const Rect& area, std::span<uint32_t> pixels);
    void WriteTarget(const Rect& area, std::span<const uint32_t> pixels);
    bool Present(const Rect& area, bool waitForRefresh);

    /// The image's up-to-date textures; null when they cannot be made.
    const D3DTextureData* PrepareImageTextures(MemoryImage& image);
    /// Any thread. The textures are destroyed later, on the main one, when no batch needs them any more.
    void RemoveMemoryImage(MemoryImage* image);

    void Blt(MemoryImage& source, PointF at, const Rect& sourceRect, const Color& color, DrawMode mode,
             bool linear);
    void BltFlipped(MemoryImage& source, PointF at, const Rect& sourceRect, const Color& color,
                    DrawMode mode);
    void BltSubpixel(MemoryImage& source, PointF at, const Rect& sourceRect, const Rect& clipRect,
                     const Color& color, DrawMode mode);
    void StretchBlt(MemoryImage& source, const Rect& destRect, const Rect& sourceRect, const Rect& clipRect,
                    const Color& color, DrawMode mode, bool fastStretch, bool mirror);
    void BltWithRotation(MemoryImage& source, PointF at, const Rect& clipRect, const Color& color,
                         DrawMode mode, PointF center, const Rect& sourceRect, double radians);
    /// `centred` puts the middle of the source rectangle at the origin before the matrix applies.
    void BltTransformed(MemoryImage& source, const Rect* clipRect, const Color& color, DrawMode mode,
                        const Rect& sourceRect, const Matrix3& matrix, bool linear, PointF shift = {},
                        bool centred = false);
    void BltTexturedTriangles(MemoryImage& source, std::span<const TexturedTriangle> triangles,
                              const Color& color, DrawMode mode, PointF shift, bool linear);
    void FillRect(const Rect& rect, const Color& color, DrawMode mode);
    void DrawLine(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode);
    void FillPolygon(std::span<const Point> points, const Rect* clipRect, const Color& color, DrawMode mode,
                     Point shift);

    D3DOptions options;
    /// The last call that failed and how; empty while all is well.
    std::string errorText;
    /// The last attempt to begin a scene failed.
    bool renderTargetFailed = false;

private:
    bool BeginDrawing();
    /// True for a failure, which is then reported.
    bool CheckResult(platform::VideoResult result, std::string_view context);
    /// Batches a convex polygon. Another state than the batch's sends the batch first.
    void AddFan(std::span<const D3DVertex> polygon, const platform::DrawState& state);
    void AddClippedFan(std::span<const D3DVertex> polygon, const Rect* clipRect,
                       const platform::DrawState& state);
    void AddTriangleOverPieces(const D3DTextureData& textures, const D3DVertexList& triangle,
                               platform::DrawState state);
    void FlushBatch();
    void DrawBatchAsWireframe();

    DDInterface& display;
    std::unique_ptr<platform::Accelerator> device;
    platform::AcceleratorCaps caps;
    bool inScene = false;
    platform::VideoResult textureFailure = platform::VideoResult::Ok;

    D3DVertexList batch;
    platform::DrawState batchState;

    // Both are guarded by the display lock.
    std::map<MemoryImage*, std::unique_ptr<D3DTextureData>> images;
    std::vector<std::unique_ptr<D3DTextureData>> retired;
};

}  // namespace Lark
