// The two copies of a surface image's picture, and how they are kept in step.
#include "display/ddraw/dd_image.h"

#include <algorithm>
#include <mutex>
#include <tuple>
#include <utility>

#include "display/d3d/d3d_interface.h"
#include "display/ddraw/dd_interface.h"
#include "display/ddraw/surface_transfer.h"

namespace Lark {

DDImage::DDImage(DDInterface* display) : MemoryImage(&display->host), display(display) {
    display->AddDDImage(this);
}

DDImage::~DDImage() {
    ReleaseSurface();
    display->RemoveDDImage(this);
}

bool DDImage::Is3DRenderTarget() const {
    return display->is3D && surface && surface == display->drawSurface;
}

platform::Surface* DDImage::GetSurface() {
    GenerateDDSurface();
    return surface.get();
}

bool DDImage::GenerateDDSurface() {
    if (surface) return true;
    UpdateAlphaFlags();
    if (hasAlpha) return false;
    wantsSurface = true;
    ReadBits();

    const std::scoped_lock lock(display->critSect);
    const auto memory = videoMemory ? platform::SurfaceMemory::Video : platform::SurfaceMemory::System;
    if (Failed(display->CreateSurface(width, height, memory, surface))) return false;
    if (!StorePixelsInSurface()) surface = nullptr;
    return HasSurface();
}

bool DDImage::StorePixelsInSurface() {
    const std::optional<platform::SurfacePixels> target = surface->Lock();
    if (!target) return false;
    const std::span<const uint32_t> picture(ReadBits(), PixelCount());
    if (hasTransparency && !adopted) surface->SetColorKey(ChooseColorKey(picture, target->format));
    WriteSurface(*target, picture, surface->ColorKey());
    surface->Unlock();
    return true;
}

void DDImage::DeleteDDSurface() {
    if (!surface) return;
    if (!HasPalette() && !GetBits()) return;  // An unreadable surface is still the only copy.
    ReleaseSurface();
}

void DDImage::ReleaseSurface() {
    if (std::exchange(lockedPixels, {}).bytes) surface->Unlock();
    surface = nullptr;
}

void DDImage::SetSurface(std::shared_ptr<platform::Surface> adoptedSurface) {
    ReleaseSurface();
    surface = std::move(adoptedSurface);
    adopted = true;
    surfaceOnly = false;
    width = surface->Width();
    height = surface->Height();
    DeleteMemoryCopies();
}

void DDImage::SetVideoMemory(bool inVideoMemory) {
    if (std::exchange(videoMemory, inVideoMemory) == inVideoMemory || adopted) return;
    DeleteDDSurface();
}

bool DDImage::LockSurface() {
    if (Is3DRenderTarget()) return false;
    // A change of the pixels may have taken the surface from under an outer lock.
    if (!lockedPixels.bytes) {
        const std::optional<platform::SurfacePixels> locked = GetSurface() ? surface->Lock() : std::nullopt;
        if (!locked) return false;
        lockedPixels = *locked;
    }
    ++lockCount;
    return true;
}

bool DDImage::UnlockSurface() {
    if (Is3DRenderTarget() || lockCount == 0) return false;
    if (--lockCount == 0 && std::exchange(lockedPixels, {}).bytes) surface->Unlock();
    return true;
}

void DDImage::DeleteMemoryCopies() {
    if (!surface) return;
    ++changeCount;
    FreePixels();
    FreePalette();
    FreeCaches();
}

void DDImage::Create(int newWidth, int newHeight) {
    ReleaseSurface();
    const auto flags = std::pair(hasTransparency, hasAlpha);
    MemoryImage::Create(newWidth, newHeight);
    std::tie(hasTransparency, hasAlpha) = flags;
}

uint32_t* DDImage::GetBits() {
    if (HasPixels() || !surface) return MemoryImage::GetBits();
    if (Is3DRenderTarget()) {
        const std::span<uint32_t> bits = AllocatePixels();
        if (display->d3dInterface->ReadTarget(GetRect(), bits)) return bits.data();
        FreePixels();
    }
    if (surfaceOnly || !LockSurface()) return nullptr;
    const std::span<uint32_t> bits = AllocatePixels();
    ReadSurface(lockedPixels, bits, surface->ColorKey());
    UnlockSurface();
    return bits.data();
}

bool DDImage::ReadPixels(std::span<uint32_t> argb) {
    if (argb.size() != PixelCount()) return false;
    if (HasPixels() || !surface) {
        const uint32_t* bits = ReadBits();
        if (bits) std::copy_n(bits, argb.size(), argb.begin());
        return bits != nullptr;
    }
    if (Is3DRenderTarget() && display->d3dInterface->ReadTarget(GetRect(), argb)) return true;
    if (surfaceOnly || !LockSurface()) return false;
    ReadSurface(lockedPixels, argb, surface->ColorKey());
    UnlockSurface();
    return true;
}

void DDImage::MarkBitsChanged() {
    MemoryImage::MarkBitsChanged();
    if (!surface || !HasPixels()) return;
    // The display goes on showing the surface that it lent, so that one takes the change over.
    if (!adopted || width != surface->Width() || height != surface->Height()) {
        ReleaseSurface();
    } else if (Is3DRenderTarget()) {
        display->d3dInterface->WriteTarget(GetRect(), {ReadBits(), PixelCount()});
    } else {
        StorePixelsInSurface();
    }
}

void DDImage::UpdateAlphaFlags() {
    if (!surface) MemoryImage::UpdateAlphaFlags();
}

bool DDImage::ConvertToPalette() {
    if (adopted || !MemoryImage::ConvertToPalette()) return false;
    DeleteDDSurface();
    return true;
}

void DDImage::PurgeMemoryBits() {
    if (adopted) return;
    purgeWanted = true;
    UpdateAlphaFlags();
    if (GetHost()->IsHardwareDrawing()) {
        DeleteDDSurface();
    } else if (wantsSurface && GenerateDDSurface()) {
        FreePixels();
        FreePalette();
        return;
    }
    MemoryImage::PurgeMemoryBits();
}

void DDImage::DeleteDisplayCaches() {
    if (adopted) return;
    MemoryImage::DeleteDisplayCaches();
    DeleteDDSurface();
}

void DDImage::DeleteAllCaches() {
    if (adopted) return;
    MemoryImage::DeleteAllCaches();
    DeleteDDSurface();
}

void DDImage::Reinitialize() {
    MemoryImage::Reinitialize();
    if (wantsSurface) GenerateDDSurface();
}

}  // namespace Lark
