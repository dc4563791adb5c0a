#include "ispy/effects/zoom_action_handler.h"

#include <vector>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/particles/particles_wrapper.h"
#include "ispy/effects/special_click_widget.h"
#include "services/game_services.h"

namespace ispy {
namespace {

std::vector<Lark::Point> PixelsOf(const Lark::Rect& rect) {
    std::vector<Lark::Point> pixels;
    for (int y = rect.y; y < rect.Bottom(); ++y) {
        for (int x = rect.x; x < rect.Right(); ++x) pixels.push_back({x, y});
    }
    return pixels;
}

}  // namespace

ISpyZoomActionHandler::ISpyZoomActionHandler(Object& owner, const SimpleXmlNode& node)
    : owner(owner),
      zoomOutSound(node.GetString("sound_zoom_out")),
      clickParticles(CreateParticlesWrapperFromXml(node.GetChild("Click"))) {
    // The element's own "action" attribute, if it has one, names this very zoom.
    LoadChildActions(owner, node, actions);
    if (const SimpleXmlNode click = node.GetChild("Click")) LoadClick(click);
}

ISpyZoomActionHandler::~ISpyZoomActionHandler() {
    WithdrawClickWidget();
}

void ISpyZoomActionHandler::LoadClick(const SimpleXmlNode& node) {
    const Lark::Rect target =
        ParseIntQuad(node.GetString("rect")).Intersection(GameServices::Instance().GetScreenRect());
    for (ParticleEmitter& emitter : clickParticles->system.emitters) {
        emitter.typeResp = BirthArea::Points;
        emitter.spawnPoints = PixelsOf(target);
    }
    clickParticles->Extinguish();
    // To wait for a click that cannot be made would stop the game.
    if (!target.IsEmpty()) clickWidget = std::make_unique<SpecialClickWidget>(target, *this);
}

ZoomState ISpyZoomActionHandler::OnZoomState(ZoomState state) {
    if (state == ZoomState::Holding && AwaitClick()) return ZoomState::Waiting;
    if (state == ZoomState::ZoomingOut && !zoomOutSound.empty())
        GameServices::Instance().PlaySound(zoomOutSound);
    if (state == ZoomState::Ended) RunActions(actions, owner);
    return state;
}

bool ISpyZoomActionHandler::AwaitClick() {
    GameServices& game = GameServices::Instance();
    Lark::Widget* board = game.GetCurrentScreen();
    if (!clickWidget || !board) return false;
    board->AddWidget(clickWidget.get());
    // The zoom's lock is lifted until the click comes.
    game.UnlockInput();
    clickParticles->Restart();
    clicked = false;
    return true;
}

void ISpyZoomActionHandler::OnButtonDepress(int id) {
    if (id != SpecialClickWidget::kButtonId) return;
    WithdrawClickWidget();
    clicked = true;
    clickParticles->Stop();
    GameServices::Instance().LockInput();
}

void ISpyZoomActionHandler::WithdrawClickWidget() {
    if (clickWidget && clickWidget->parent) clickWidget->parent->RemoveWidget(clickWidget.get());
}

ZoomState ISpyZoomActionHandler::UpdateZoom(ZoomState state, float seconds) {
    clickParticles->Update(seconds);
    return state == ZoomState::Waiting && clicked ? ZoomState::ZoomingOut : state;
}

void ISpyZoomActionHandler::DrawOverZoom(Lark::Graphics* g) {
    if (!clicked) clickParticles->Draw(g);
}

}  // namespace ispy
