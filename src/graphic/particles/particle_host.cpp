#include "graphic/particles/particle_host.h"

#include <algorithm>
#include <utility>

#include "base/diag/warning.h"
#include "display/graphics.h"
#include "display/imagelib/image_lib.h"
#include "display/shared_image.h"
#include "display/transform.h"
#include "services/game_services.h"

namespace {

struct RavIveImage final : ParticleSystemAPI::Image {
    explicit RavIveImage(std::string file) : path(std::move(file)) {
        if (path.empty()) return;
        handle = GameServices::Instance().GetSharedImage(path);
        picture = handle.GetImage();
        if (!picture) Lark::WarnAboutFile(path, "the picture is missing or damaged");
    }

    [[nodiscard]] int GetWidth() const override { return picture ? picture->width : 1; }
    [[nodiscard]] int GetHeight() const override { return picture ? picture->height : 1; }
    [[nodiscard]] std::string GetFileName() const override { return path; }

    /// Another thread may be drawing the shared picture, so its file is read afresh.
    [[nodiscard]] std::vector<uint32_t> GetPixels() const override {
        const auto file = picture ? ImageLib::GetImage(path) : nullptr;
        if (!file || file->width != GetWidth() || file->height != GetHeight()) return {};
        return {file->pixels.begin(), file->pixels.end()};
    }

    std::string path;
    Lark::SharedImageHandle handle;
    Lark::Image* picture = nullptr;
};

Lark::Image* PictureOf(const ParticleSystemAPI::Image& image) {
    return static_cast<const RavIveImage&>(image).picture;
}

}  // namespace

ParticleRavIveAPI::ParticleRavIveAPI(Lark::Graphics* g) : g(g) {
    if (!g) return;
    callerStretchesNearest = g->GetNearestStretch();
    g->SetTintImages(true);
    g->SetNearestStretch(true);
}

ParticleRavIveAPI::~ParticleRavIveAPI() {
    if (!g) return;
    g->SetTintImages(false);
    g->SetNearestStretch(callerStretchesNearest);
}

std::shared_ptr<const ParticleSystemAPI::Image> ParticleRavIveAPI::LoadImage(const std::string& path) {
    return std::make_shared<RavIveImage>(path);
}

void ParticleRavIveAPI::SetDrawMode(Lark::DrawMode mode) {
    if (g) g->SetDrawMode(mode);
}

void ParticleRavIveAPI::SetColor(const ParticleColor& color) {
    const auto channel = [&](int index) {
        return std::clamp(ParticleRoundToInt(color[index] * 255), 0, 255);
    };
    if (g) g->SetColor({channel(0), channel(1), channel(2), channel(3)});
}

void ParticleRavIveAPI::FillRect(const Lark::Rect& rect) {
    if (g) g->FillRect(rect);
}

void ParticleRavIveAPI::DrawImage(const Image& picture, const Lark::Rect& dest, const Lark::Rect& source) {
    if (g) g->DrawImage(PictureOf(picture), dest, source);
}

void ParticleRavIveAPI::DrawImageTransformed(const Image& picture, Lark::Point center, float rotation,
                                             float scale, const Lark::Rect& source) {
    Lark::Transform2D transform;
    transform.RotateRadians(rotation);
    transform.Scale(scale, scale);
    if (g)
        g->DrawImageTransformed(PictureOf(picture), transform, source, ToPointF(center).x,
                                ToPointF(center).y);
}
