#include "display/d3d/d3d_interface.h"

#include <mutex>
#include <utility>

#include "display/ddraw/dd_interface.h"
#include "display/ddraw/error_names.h"
#include "display/ddraw/surface_format.h"

namespace Lark {

using platform::Primitive;
using platform::VideoResult;

bool D3DInterface::CheckResult(VideoResult result, std::string_view context) {
    if (!Failed(result)) return false;
    std::string text = std::string(context) + ": " + GetDirectXErrorName(result);
    if (text != errorText) display.host.OnAcceleratorError(text);
    errorText = std::move(text);
    return true;
}

bool D3DInterface::InitFromDisplay(std::unique_ptr<platform::Accelerator> newDevice) {
    errorText.clear();
    device = std::move(newDevice);
    if (CheckResult(device ? VideoResult::Ok : VideoResult::Unsupported, "QueryInterface IID_IDirect3D7") ||
        CheckResult(device->CreateTarget(display.width, display.height),
                    "CreateDevice IID_IDirect3DHALDevice") ||
        CheckResult(device->BeginScene(), "Query DrawSurface")) {
        device = nullptr;
        return false;
    }
    caps = UsableCaps(device->Caps());
    device->ClearToBlack();
    return true;
}

void D3DInterface::Cleanup() {
    Flush();
    const std::scoped_lock lock(display.critSect);
    for (const auto& [image, textures] : images) {
        if (!image->HasPixels() && !image->HasPalette()) image->GetBits();
        image->textureData = nullptr;
    }
    images.clear();
    retired.clear();
    device = nullptr;
}

bool D3DInterface::BeginDrawing() {
    if (!device || display.host.IsMinimised()) return false;
    if (inScene) return true;
    renderTargetFailed = Failed(device->BeginScene());
    if (renderTargetFailed) return false;
    if (options.wireframe) device->ClearToBlack();
    inScene = true;
    return true;
}

int64_t D3DInterface::GetVideoMemory() const {
    uint64_t bytes = 0;
    return device && !Failed(device->GetVideoMemory(bytes)) ? static_cast<int64_t>(bytes) : 0;
}

void D3DInterface::Flush() {
    FlushBatch();
    inScene = false;
    const std::scoped_lock lock(display.critSect);
    retired.clear();
}

bool D3DInterface::ReadTarget(const Rect& area, std::span<uint32_t> pixels) {
    FlushBatch();
    return device && !CheckResult(device->ReadTarget(ToPixelRect(area), pixels), "Read Target");
}

void D3DInterface::WriteTarget(const Rect& area, std::span<const uint32_t> pixels) {
    FlushBatch();
    if (device) CheckResult(device->WriteTarget(ToPixelRect(area), pixels), "Write Target");
}

bool D3DInterface::Present(const Rect& area, bool waitForRefresh) {
    Flush();
    return device && errorText.empty() && device->Present(ToPixelRect(area), waitForRefresh);
}

const D3DTextureData* D3DInterface::PrepareImageTextures(MemoryImage& image) {
    auto* textures = static_cast<D3DTextureData*>(image.textureData);
    if (textures && textures->IsCurrent(image)) return textures;

    const bool isNew = textures == nullptr;
    if (isNew) {
        const std::scoped_lock lock(display.critSect);
        textures = (images[&image] = std::make_unique<D3DTextureData>(textureFailure)).get();
        textures->changeCount = image.changeCount - 1;
        image.textureData = textures;
    } else {
        FlushBatch();  // What is batched must still show the old picture.
    }
    textures->CreateTextures(image, *device, caps);
    CheckResult(std::exchange(textureFailure, VideoResult::Ok), "Lock Texture");
    if (!textures->IsCurrent(image)) return nullptr;
    if (isNew && image.purgeWanted) image.PurgeMemoryBits();
    return textures;
}

void D3DInterface::RemoveMemoryImage(MemoryImage* image) {
    const std::scoped_lock lock(display.critSect);
    if (auto entry = images.extract(image)) retired.push_back(std::move(entry.mapped()));
    image->textureData = nullptr;
}

void D3DInterface::AddFan(std::span<const D3DVertex> polygon, const platform::DrawState& state) {
    if (polygon.size() < 3) return;
    if (state != batchState || batch.size() + 3 * (polygon.size() - 2) > kBatchCapacity) FlushBatch();
    batchState = state;
    for (size_t index = 1; index + 1 < polygon.size(); ++index) {
        batch.insert(batch.end(), {polygon[0], polygon[index], polygon[index + 1]});
    }
    if (!options.batchVertices) FlushBatch();
}

void D3DInterface::FlushBatch() {
    if (batch.empty()) return;
    if (options.wireframe) {
        DrawBatchAsWireframe();
    } else {
        CheckResult(device->Draw(Primitive::TriangleList, batch, batchState), "DrawPrimitive");
    }
    batch.clear();
}

void D3DInterface::DrawBatchAsWireframe() {
    for (size_t first = 0; first < batch.size(); first += 3) {
        const D3DVertex outline[] = {batch[first], batch[first + 1], batch[first + 2], batch[first]};
        device->Draw(Primitive::LineStrip, outline, {.blend = batchState.blend});
    }
}

}  // namespace Lark
