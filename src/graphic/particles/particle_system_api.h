// All that the particle engine needs of the world: pictures, and somewhere to draw them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/color.h"
#include "display/geometry.h"

/// Red, green, blue and alpha, each from 0 to 1.
using ParticleColor = std::array<float, 4>;

/// Halves go away from zero.
constexpr int ParticleRoundToInt(float value) {
    return Lark::Trunc(static_cast<double>(value) + (value < 0 ? -0.5 : 0.5));
}

class ParticleSystemAPI {
public:
    class Image {
    public:
        virtual ~Image() = default;
        [[nodiscard]] virtual int GetWidth() const = 0;
        [[nodiscard]] virtual int GetHeight() const = 0;
        [[nodiscard]] Lark::Rect GetRect() const { return {0, 0, GetWidth(), GetHeight()}; }
        /// 0xAARRGGBB, row after row; empty when they cannot be read.
        [[nodiscard]] virtual std::vector<uint32_t> GetPixels() const = 0;
        [[nodiscard]] virtual std::string GetFileName() const = 0;
    };

    virtual ~ParticleSystemAPI() = default;

    /// Null from a host that has no pictures; particles are then squares.
    virtual std::shared_ptr<const Image> LoadImage(const std::string& path) = 0;
    virtual void SetDrawMode(Lark::DrawMode mode) = 0;
    virtual void SetColor(const ParticleColor& color) = 0;
    virtual void FillRect(const Lark::Rect& rect) = 0;
    virtual void DrawImage(const Image& picture, const Lark::Rect& dest, const Lark::Rect& source) = 0;
    virtual void DrawImageTransformed(const Image& picture, Lark::Point center, float rotation, float scale,
                                      const Lark::Rect& source) = 0;

    // The same with the whole picture.
    void DrawImageStretched(const Image& picture, const Lark::Rect& dest) {
        DrawImage(picture, dest, picture.GetRect());
    }
    void DrawImageTransformed(const Image& picture, Lark::Point center, float rotation, float scale) {
        DrawImageTransformed(picture, center, rotation, scale, picture.GetRect());
    }
};
