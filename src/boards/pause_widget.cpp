#include "boards/pause_widget.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "display/graphics.h"
#include "graphic/effectors.h"
#include "services/game_services.h"
#include "services/time_step.h"

namespace {

constexpr int kFadeOutStep = 5;

}  // namespace

PauseWidget::PauseWidget() {
    translucent = true;
    const SimpleXml settings("interface/game_menu.xml");
    if (settings.HasRoot("Pause")) targetAlpha = std::min(settings.GetRoot("Other").GetInt("alpha"), 255);
}

void PauseWidget::BeginFadeOut() {
    fadingOut = true;
    if (!picture) return;
    picture->ClearEffectors();
    picture->Add<graphic::ColorizeEffector>({0, GameServices::Instance().look.windowAnimationTime},
                                            Lark::Color::White, Lark::Color(0, 0, 0, 0));
}

void PauseWidget::Update() {
    if (!active) return;
    if (!picture) return UpdateFill();
    if (fadingOut && picture->AreEffectorsDone()) active = fadingOut = false;
    picture->UpdateEffectors(kTimeStep);
}

void PauseWidget::UpdateFill() {
    if (!fadingOut) {
        if (alpha < targetAlpha) ++alpha;
    } else if (alpha > 0) {
        alpha = std::max(alpha - kFadeOutStep, 0);
    } else {
        Resize(0, 0, 0, 0);
        active = fadingOut = false;
    }
}

void PauseWidget::Draw(Lark::Graphics* g) {
    if (!active) return;
    if (picture) return picture->Draw(g);
    g->SetColor({0, 0, 0, alpha});
    g->FillRect(0, 0, width, height);
}
