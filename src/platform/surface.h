// Surfaces: pictures in the screen's own pixel format that can be locked for drawing and copied
// onto one another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

enum class PixelFormat {
    Xrgb8888,  ///< 32 bits; the top byte means nothing.
    Rgb565,
    Rgb555,
    Rgb888,  ///< 24 bits. A desktop may have it, but no surface can be made in it.
};

struct PixelLayout {
    int bitsPerPixel;
    uint32_t redMask, greenMask, blueMask;
};

constexpr PixelLayout LayoutOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::Rgb565: return {16, 0xF800, 0x07E0, 0x001F};
        case PixelFormat::Rgb555: return {16, 0x7C00, 0x03E0, 0x001F};
        case PixelFormat::Rgb888: return {24, 0xFF0000, 0x00FF00, 0x0000FF};
        case PixelFormat::Xrgb8888: break;
    }
    return {32, 0xFF0000, 0x00FF00, 0x0000FF};
}

/// How a video call ended. The numbers appear in error texts; every failure has the top bit set.
enum class VideoResult : uint32_t {
    Ok = 0,
    Unsupported = 0x80004001,
    NotInitialized = 0x800401F0,
    OutOfMemory = 0x8007000E,
    InvalidParams = 0x80070057,
    InvalidPixelFormat = 0x88760091,
    SurfaceLost = 0x887601C2,
    // The results below are known by name only, so their numbers are ours.
    InvalidRect = 0xA0000001,
    OutOfVideoMemory,
    NoExclusiveMode,
    UnsupportedMode,
};

constexpr bool Failed(VideoResult result) {
    return static_cast<int32_t>(result) < 0;
}

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// The memory of a locked surface.
struct SurfacePixels {
    std::byte* bytes = nullptr;
    int pitch = 0;  ///< Bytes from one row to the next.
    int width = 0, height = 0;
    PixelFormat format = PixelFormat::Xrgb8888;

    template <class Pixel>
    [[nodiscard]] Pixel* Row(int y) const {
        return reinterpret_cast<Pixel*>(bytes + std::ptrdiff_t{y} * pitch);
    }
};

enum class SurfaceMemory { System, Video };

/// Whether a blit leaves out the source pixels that equal the source's colour key.
enum class Keying { CopyAll, SkipColorKey };

/// One surface. It has no lock against other threads: its users take turns.
class Surface {
public:
    struct Description {
        int width = 0, height = 0;
        PixelFormat format = PixelFormat::Xrgb8888;
        SurfaceMemory memory = SurfaceMemory::System;
    };

    /// Makes a black surface. On failure `surface` becomes null.
    static VideoResult Create(const Description& description, std::shared_ptr<Surface>& surface);

    [[nodiscard]] int Width() const { return description.width; }
    [[nodiscard]] int Height() const { return description.height; }
    [[nodiscard]] PixelFormat Format() const { return description.format; }
    [[nodiscard]] SurfaceMemory Memory() const { return description.memory; }
    [[nodiscard]] PixelRect Bounds() const { return {0, 0, Width(), Height()}; }

    /// Gives access to the pixels until the matching `Unlock`. Blits work on a locked surface too.
    [[nodiscard]] std::optional<SurfacePixels> Lock();
    void Unlock() { --lockCount; }
    [[nodiscard]] bool IsLocked() const { return lockCount > 0; }

    /// The pixels for reading only, as whoever shows the surface needs them.
    [[nodiscard]] const std::byte* Bytes() const { return bytes.data(); }
    [[nodiscard]] int Pitch() const { return pitch; }

    void SetColorKey(uint32_t key) { colorKey = key; }
    [[nodiscard]] std::optional<uint32_t> ColorKey() const { return colorKey; }

    /// Copies `from` of `source`, which may be this surface, to `to`. When the sizes differ the
    /// nearest pixels are taken. Both rectangles must be inside their surfaces and not empty.
    VideoResult Blit(const PixelRect& to, const Surface& source, const PixelRect& from,
                     Keying keying = Keying::CopyAll);

private:
    explicit Surface(const Description& description);

    template <class Pixel>
    void Copy(const PixelRect& to, const Surface& source, const PixelRect& from, const uint32_t* key);

    Description description;
    int pitch;
    std::vector<std::byte> bytes;
    std::optional<uint32_t> colorKey;
    int lockCount = 0;
};

enum class SurfaceCall { Create, Lock, Blit };

/// For tests: after `successes` more calls of this kind, on any surface, one fails with `result`.
void InjectSurfaceFailure(SurfaceCall call, VideoResult result, int successes = 0);

}  // namespace platform
