// The game as host of the particle engine. One is made for each load and each draw.
#pragma once

#include "graphic/particles/particle_system_api.h"

namespace Lark {
class Graphics;
}

/// A picture that does not load measures 1 by 1 and draws nothing.
class ParticleRavIveAPI final : public ParticleSystemAPI {
public:
    /// Without a context nothing is drawn. With one, its images are tinted and stretched by the nearest texel
    /// for as long as the host lives; the caller's way of stretching is given back afterwards.
    explicit ParticleRavIveAPI(Lark::Graphics* g = nullptr);
    ~ParticleRavIveAPI() override;

    std::shared_ptr<const Image> LoadImage(const std::string& path) override;
    void SetDrawMode(Lark::DrawMode mode) override;
    void SetColor(const ParticleColor& color) override;
    void FillRect(const Lark::Rect& rect) override;
    void DrawImage(const Image& picture, const Lark::Rect& dest, const Lark::Rect& source) override;
    using ParticleSystemAPI::DrawImageTransformed;
    void DrawImageTransformed(const Image& picture, Lark::Point center, float rotation, float scale,
                              const Lark::Rect& source) override;

private:
    Lark::Graphics* g;
    bool callerStretchesNearest = true;
};
