// The video card: it draws triangles and lines into a target that lasts from one frame to the next.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/surface.h"

namespace platform {

/// Each is a bit, so that they can form a set.
enum class TextureFormat : unsigned { None = 0, Argb8888 = 1, Argb4444 = 2, Rgb565 = 4, Palette8 = 8 };

constexpr int BytesPerTexel(TextureFormat format) {
    return format == TextureFormat::Argb8888 ? 4 : (format == TextureFormat::Palette8 ? 1 : 2);
}

struct AdapterInfo {
    std::string driverPath;
    std::string description;
    std::array<uint8_t, 16> id{};  ///< The same for as long as card and driver are.
    bool emulated = false;         ///< The processor does the drawing.
};

struct AcceleratorCaps {
    [[nodiscard]] bool Supports(TextureFormat format) const {
        return (formats & static_cast<unsigned>(format)) != 0;
    }

    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;  ///< 0 when the card does not tell its limits.
    int maxHeight = 0;
    int maxAspectRatio = 0;  ///< 0 for no limit.
    unsigned formats = 0;
    bool alphaInPalettes = false;
};

/// Whole coordinates are the centres of pixels.
struct Vertex {
    float x = 0;
    float y = 0;
    uint32_t color = 0;  ///< 0xAARRGGBB; it multiplies the texture.
    float u = 0;
    float v = 0;
};

enum class Primitive { TriangleList, LineStrip };

enum class Blend {
    Alpha,     ///< source × alpha + target × (1 − alpha)
    AlphaAdd,  ///< source × alpha + target
    Add,       ///< source + target
};

/// It must not outlive its accelerator. Texels go row after row, without gaps.
class Texture {
public:
    virtual ~Texture() = default;
    virtual VideoResult Write(std::span<const std::byte> texels) = 0;
    virtual VideoResult Read(std::span<std::byte> texels) = 0;
    /// 256 colours, 0xAARRGGBB.
    virtual VideoResult SetPalette(std::span<const uint32_t> /*colors*/) { return VideoResult::Unsupported; }
};

struct DrawState {
    Texture* texture = nullptr;
    Blend blend = Blend::Alpha;
    bool linear = false;
    bool operator==(const DrawState&) const = default;
};

/// Only the main thread may use one, and it must not outlive its window.
class Accelerator {
public:
    virtual ~Accelerator() = default;

    [[nodiscard]] virtual AdapterInfo Adapter() const = 0;
    [[nodiscard]] virtual AcceleratorCaps Caps() const = 0;
    virtual VideoResult GetVideoMemory(uint64_t& bytes) const = 0;

    /// Replaces the target by one of that size.
    virtual VideoResult CreateTarget(int width, int height) = 0;
    /// Null when it cannot be made.
    virtual std::unique_ptr<Texture> CreateTexture(int width, int height, TextureFormat format) = 0;

    /// Directs drawing at the target; needed again after each `Present`.
    virtual VideoResult BeginScene() = 0;
    virtual VideoResult ClearToBlack() = 0;
    virtual VideoResult Draw(Primitive primitive, std::span<const Vertex> vertices,
                             const DrawState& state) = 0;

    /// Pixels are opaque 0xAARRGGBB.
    virtual VideoResult ReadTarget(const PixelRect& area, std::span<uint32_t> pixels) = 0;
    virtual VideoResult WriteTarget(const PixelRect& area, std::span<const uint32_t> pixels) = 0;
    /// Shows the target on `area` of the window, as `Window::Present` shows a frame.
    virtual bool Present(const PixelRect& area, bool waitForRefresh) = 0;
};

}  // namespace platform
