#include "minigames/tricks_search/scene_differences/found_animation.h"

#include <algorithm>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "graphic/geometry_helpers.h"
#include "ispy/layer.h"
#include "services/game_services.h"

namespace {

constexpr float kDefaultScale = 1.2f;
constexpr int kMostCellsEachWay = 4096;

}  // namespace

AnimationSpec AnimationSpec::Load(const SimpleXmlNode& node) {
    AnimationSpec result{.sheet = GameServices::Instance().LoadImageForDisplay(node.GetString("path")),
                         .rows = std::clamp(node.GetInt("rows"), 1, kMostCellsEachWay),
                         .columns = std::clamp(node.GetInt("cols"), 1, kMostCellsEachWay),
                         .frameCount = node.GetInt("frames"),
                         .framesPerSecond = node.GetFloat("fps"),
                         .scale = node.GetFloat("scale", kDefaultScale)};
    const int cells = result.rows * result.columns;
    if (result.frameCount < 1 || result.frameCount > cells) result.frameCount = cells;
    if (result.framesPerSecond > 0)
        result.duration = static_cast<float>(result.frameCount) / result.framesPerSecond;
    return result;
}

Lark::Rect AnimationSpec::GetCellRect(int frame) const {
    if (!sheet) return {};
    const int cell = std::clamp(frame, 0, frameCount - 1);
    const int width = sheet->width / columns;
    const int height = sheet->height / rows;
    return {width * (cell % columns), height * (cell / columns), width, height};
}

FoundAnimation::FoundAnimation(const AnimationSpec& animation, const ParticlesWrapper* burst,
                               const ispy::Layer& layer)
    : animation(&animation), particles(burst ? burst->Clone() : nullptr) {
    const Lark::PointF center = layer.GetPosition();
    if (particles) particles->SetPosition(center);

    const auto stretch = [&animation](int length, int cellLength) {
        return static_cast<float>(length) * animation.scale / static_cast<float>(std::max(cellLength, 1));
    };
    const Lark::Rect cell = animation.GetCellRect(0);
    transform.SwitchToMatrixForm();
    transform.RotateRadians(static_cast<float>(Lark::GameRandBelow(10'000)) * 0.0001f * 2 * kPi);
    transform.Scale(stretch(layer.GetBounds().width, cell.width),
                    stretch(layer.GetBounds().height, cell.height));
    transform.Translate(center.x, center.y);
}

void FoundAnimation::Update(float seconds) {
    elapsed += seconds;
    if (particles) particles->Update(seconds);
}

bool FoundAnimation::IsFinished() const {
    return elapsed > animation->duration && (!particles || particles->IsFinished());
}

void FoundAnimation::Draw(Lark::Graphics* g) const {
    const int frame = elapsed > animation->duration ? animation->frameCount
                                                    : Lark::Trunc(elapsed * animation->framesPerSecond);
    g->DrawImageTransformed(animation->sheet.get(), transform, animation->GetCellRect(frame));
    if (particles) particles->Draw(g);
}
