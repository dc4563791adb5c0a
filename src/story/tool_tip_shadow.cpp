#include "story/tool_tip_shadow.h"

#include <cmath>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "graphic/geometry_helpers.h"
#include "graphic/modifiers.h"
#include "services/game_services.h"
#include "services/time_step.h"

namespace {

float Setting(const SimpleXml& settings, const char* name) {
    return settings.GetRoot("spotlight").GetFloat(name);
}

}  // namespace

ToolTipShadowWidget::ToolTipShadowWidget(Lark::Widget* clickOwner)
    : ToolTipShadowWidget(clickOwner, SimpleXml("interface/tutorial.xml")) {}

ToolTipShadowWidget::ToolTipShadowWidget(Lark::Widget* clickOwner, const SimpleXml& settings)
    : mask(settings.GetRoot("spotlight").GetString("image"), Setting(settings, "real_w"),
           Setting(settings, "real_h")),
      shadowColor(mask.GetCornerColor()),
      moveTime(Setting(settings, "anim_time")),
      pulseTime(Setting(settings, "pulse_time")),
      pulseScale(Setting(settings, "pulse_scale")),
      particlePulseScale(Setting(settings, "particle_pulse_scale")),
      clickPicture(GameServices::Instance().LoadImageForDisplay(
          settings.GetRoot("click_anywhere").GetString("image"))),
      clickPlace(ReadXmlPoint(settings.GetRoot("click_anywhere"))) {
    owner = clickOwner;
    outline.LoadFromXml(settings.GetRoot("particles_highlight"));
    ResizeTo(GameServices::Instance().GetScreenRect());
}

void ToolTipShadowWidget::MoveSpotTo(const Lark::Rect& spot) {
    from = std::exchange(to, spot);
    time = 0;
    outline.wrapper.Extinguish();
}

void ToolTipShadowWidget::OpenSpotAt(const Lark::Rect& spot) {
    MoveSpotTo(spot);
    from = GameServices::Instance().GetScreenRect();
}

Lark::Rect ToolTipShadowWidget::GetSpotRect() const {
    if (IsMoving()) return LerpRect(from, to, graphic::modifiers::SinExpand().Apply(time / moveTime));
    if (pulseTime <= 0) return to;
    const float swell = 1 - std::abs(std::fmod((time - moveTime) / pulseTime, 2.0f) - 1);
    const float factor = Lerp(1, pulseScale, swell);
    return ScaleRectAboutCenter(to, factor, factor);
}

void ToolTipShadowWidget::Update() {
    time += kTimeStep;
    if (!IsMoving() && outline.wrapper.IsStopped()) {
        const float factor = particlePulseScale * pulseScale;
        outline.ShowAroundRect(ScaleRectAboutCenter(GetSpotRect(), factor, factor));
    }
    outline.wrapper.Update(kTimeStep);
}

void ToolTipShadowWidget::Draw(Lark::Graphics* g) {
    const Lark::Rect spot = GetSpotRect();
    const Lark::Rect covered = mask.GetDrawnRect(spot);
    g->SetColor(shadowColor);
    g->FillRect(0, 0, width, covered.y);
    g->FillRect(0, covered.Bottom(), width, height - covered.Bottom());
    g->FillRect(0, covered.y, covered.x, covered.height);
    g->FillRect(covered.Right(), covered.y, width - covered.Right(), covered.height);
    mask.Draw(g, spot);
    outline.wrapper.Draw(g);
    if (showClickPicture) g->DrawImage(clickPicture.get(), clickPlace.x, clickPlace.y);
}
