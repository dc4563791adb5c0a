#include "graphic/animated_image_graphic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/diag/warning.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "display/transform.h"
#include "graphic/draw_image_at.h"
#include "graphic/geometry_helpers.h"
#include "graphic/tint_scope.h"
#include "services/game_services.h"

namespace graphic {
namespace {

/// The sheet lies beside its description or, when that has no folder, in a folder of the same name.
std::string SheetPath(const std::string& description, const std::string& name) {
    const std::string stem = description.substr(0, description.rfind(".xml"));
    return stem.substr(0, stem.rfind('/')) + "/" + name;
}

}  // namespace

void AnimatedImageGraphic::AddFrame(ImageHandle image) {
    if (image) frames.push_back(std::move(image));
}

void AnimatedImageGraphic::ReverseFrames() {
    std::ranges::reverse(frames);
}

void AnimatedImageGraphic::PlayAnimation() {
    time = 0;
    stopped = false;
}

void AnimatedImageGraphic::Update(float seconds) {
    if (!stopped && !frames.empty()) {
        time += seconds;
        OnTimeAdvanced();
        if (const float total = GetTotalDuration(); total < time) {
            if (playOnce) {
                stopped = true;
            } else {
                time = total > 0 ? std::fmod(time, total) : 0;
            }
        }
    }
    UpdateEffectors(seconds);
}

int AnimatedImageGraphic::GetCurrentFrameIndex() const {
    return std::max(0, std::min(Lark::Trunc(time / GetFrameDuration()), GetFrameCount() - 1));
}

Lark::Image* AnimatedImageGraphic::GetCurrentFrameImage() const {
    return frames.empty() ? nullptr : frames[GetCurrentFrameIndex()].get();
}

int AnimatedImageGraphic::GetWidth() const {
    return frames.empty() ? 1 : GetCurrentFrameImage()->GetWidth();
}

int AnimatedImageGraphic::GetHeight() const {
    return frames.empty() ? 1 : GetCurrentFrameImage()->GetHeight();
}

AnimatedImageGraphic::BlendFrames AnimatedImageGraphic::GetBlendFrames() const {
    const int last = GetFrameCount() - 1;
    const int current = GetCurrentFrameIndex();
    const int afterLast = playOnce ? last : 0;
    return {.previous = current > 0 ? current - 1 : last,
            .current = current,
            .next = current < last ? current + 1 : afterLast,
            .fraction = std::clamp(time / GetFrameDuration() - static_cast<float>(current), 0.0f, 1.0f)};
}

void AnimatedImageGraphic::Draw(Lark::Graphics* g) {
    if (frames.empty()) return;
    const BlendFrames blend = GetBlendFrames();
    if (blendMode != FrameBlend::CrossFade && blendMode != FrameBlend::Triple) {
        DrawFrame(g, blend.current, 1, -0.5f);
        return;
    }
    if (blendMode == FrameBlend::Triple) DrawFrame(g, blend.previous, 1 - blend.fraction, 0);
    DrawFrame(g, blend.current, 1, 0);
    DrawFrame(g, blend.next, blend.fraction, 0);
}

void AnimatedImageGraphic::DrawFrame(Lark::Graphics* g, int index, float opacity, float nudge) const {
    const int alpha = Lark::Trunc(static_cast<float>(color.alpha) * opacity);
    const TintScope tint(g, {color.red, color.green, color.blue, alpha});
    if (alpha <= 0) return;  // The context is left as a drawing would leave it.
    if (IsTransformed()) {
        g->DrawImageTransformedSubpixel(frames[index].get(), BuildTransform(), nudge, nudge);
    } else {
        DrawImageAt(g, frames[index].get(), GetDrawPosition());
    }
}

void AnimatedImageGraphicEx::LoadFromXml(const std::string& path) {
    const SimpleXml xml(path);
    if (!xml.IsOk()) return;
    const SimpleXmlNode sequence = xml.GetRoot("sequence");
    const SimpleXmlNode sheet = sequence.GetChild("img");
    AddFrame(GameServices::Instance().LoadImageForDisplay(SheetPath(path, sheet.GetString("name"))));
    for (const SimpleXmlNode& frame : sequence.GetChild("framelist").Children("frame")) {
        cells.push_back({ReadXmlRect(frame), ReadXmlPoint(frame, "regx", "regy")});
    }
    if (cells.empty()) return Lark::WarnAboutFile(path, "the sprite sheet lists no frames");
    MeasureBounds(ReadXmlPoint(sheet, "regx", "regy"));
}

void AnimatedImageGraphicEx::MeasureBounds(Lark::Point sheetRegistration) {
    constexpr float kFar = std::numeric_limits<float>::max();
    Lark::PointF least{kFar, kFar};
    Lark::PointF most{-kFar, -kFar};
    for (const Cell& cell : cells) {
        const Lark::PointF start = ToPointF(sheetRegistration) - ToPointF(cell.registration);
        const Lark::PointF end = start + Lark::ToPointF({cell.source.width, cell.source.height});
        least = {std::min(least.x, start.x), std::min(least.y, start.y)};
        most = {std::max(most.x, end.x), std::max(most.y, end.y)};
    }
    bounds = {least.x, least.y, most.x - least.x, most.y - least.y};
}

void AnimatedImageGraphicEx::ReverseFrames() {
    std::ranges::reverse(cells);
}

Lark::Image* AnimatedImageGraphicEx::GetCurrentFrameImage() const {
    return frames.empty() ? nullptr : frames.front().get();
}

void AnimatedImageGraphicEx::Draw(Lark::Graphics* g) {
    if (frames.empty() || cells.empty()) return;
    const TintScope tint(g, color);
    if (IsClear()) return;
    const Cell& cell = cells[updatedFrameIndex];
    const Lark::PointF anchor = ToPointF(cell.registration) + ToPointF(CenterOf(bounds));
    if (IsTransformed()) {
        const Lark::PointF shift = Lark::ToPointF({cell.source.width, cell.source.height}) * 0.5f - anchor;
        g->DrawImageTransformedSubpixel(GetImage(), BuildTransformShifted(shift), cell.source, -0.5f, -0.5f);
    } else {
        const Lark::PointF corner = GetCenterWithOffset() - anchor;
        DrawImageAt(g, GetImage(), corner, cell.source);
    }
}

}  // namespace graphic
