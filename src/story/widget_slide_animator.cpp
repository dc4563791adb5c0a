#include "story/widget_slide_animator.h"

#include <algorithm>

#include "graphic/geometry_helpers.h"
#include "graphic/modifiers.h"
#include "services/game_services.h"
#include "services/game_widget.h"
#include "ui/widgets/button_widget.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr float kSlideSeconds = 1;

}  // namespace

void WidgetSlideAnimator::Slide(Lark::ButtonWidget* button, bool in, bool manage) {
    const Lark::Point here{button->x, button->y};
    Lark::Point home = here;
    if (const auto running = std::ranges::find(entries, button, &Entry::button); running != entries.end()) {
        if (running->in == in) return;
        home = running->home;
        entries.erase(running);
    }
    GameServices& game = GameServices::Instance();
    if (manage) {
        game.GetWidgetManager()->AddWidget(button);
        game.GetWidgetManager()->RaiseToTop(button);
    }
    const Lark::Point edge{game.GetWidth(), here.y};
    entries.push_back({button, in ? edge : here, in ? home : edge, home, in, manage});
    if (!in) return;
    button->Move(edge.x, edge.y);
    button->SetVisible(true);
    button->StartHighlight();
}

void WidgetSlideAnimator::Update(float seconds) {
    for (Entry& entry : entries) {
        entry.time += seconds;
        const Lark::Point at = ToPoint(LerpIntPoint(
            entry.start, entry.target, graphic::modifiers::CosEaseFull(entry.time / kSlideSeconds)));
        entry.button->Move(at.x, at.y);
        if (entry.time >= kSlideSeconds) Finish(entry);
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.time >= kSlideSeconds; });
}

void WidgetSlideAnimator::Finish(const Entry& entry) {
    if (entry.in) return entry.button->StopHighlight();
    if (entry.manage) Detach(*entry.button);
    entry.button->SetVisible(false);
    entry.button->Move(entry.home.x, entry.home.y);
}

void WidgetSlideAnimator::Forget(const Lark::ButtonWidget* button) {
    std::erase_if(entries, [button](const Entry& entry) { return entry.button == button; });
}
