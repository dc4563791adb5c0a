#include "boards/effects/zoom_snapshot.h"

#include <algorithm>
#include <utility>

#include "display/graphics.h"
#include "graphic/effector.h"
#include "graphic/geometry_helpers.h"

namespace {

Lark::Rect ZoomedScreen(const Lark::Rect& screen, const Lark::Rect& source, const Lark::Rect& destination) {
    // In floating point, where no file's numbers can overflow; the factors are whole all the same.
    const int wholeX = destination.width / std::max(source.width, 1);
    const int wholeY = destination.height / std::max(source.height, 1);
    const double scaleX = wholeX;
    const double scaleY = wholeY;
    const Lark::Point from = CenterOf(source);
    const Lark::Point to = CenterOf(destination);
    return {to.x - from.x * scaleX, to.y - from.y * scaleY, screen.width * scaleX, screen.height * scaleY};
}

}  // namespace

ZoomSnapshot::ZoomSnapshot(ImageHandle still, const Lark::Rect& source, const Lark::Rect& destination,
                           float zoomTime, float holdTime, ZoomHandler* handler)
    : still(std::move(still)),
      startRect(GameServices::Instance().GetScreenRect()),
      endRect(ZoomedScreen(startRect, source, destination)),
      zoomTime(zoomTime),
      holdTime(holdTime),
      handler(handler) {}

bool ZoomSnapshot::Update(float seconds) {
    if (handler) {
        const ZoomState before = std::exchange(state, handler->UpdateZoom(state, seconds));
        if (state != before && state == ZoomState::ZoomingOut) Enter(state);
    }
    switch (state) {
        case ZoomState::Created:
            if (handler && handler->LocksInput()) inputLock.emplace();
            Announce(ZoomState::ZoomingIn);
            [[fallthrough]];
        case ZoomState::ZoomingIn:
            elapsed += seconds;
            if (elapsed > zoomTime) Enter(ZoomState::Holding);
            break;
        case ZoomState::Holding:
            holdTime -= seconds;
            if (holdTime < 0) Enter(ZoomState::ZoomingOut);
            break;
        case ZoomState::ZoomingOut:
            elapsed -= seconds;
            if (elapsed < 0) Announce(ZoomState::Ended);
            break;
        case ZoomState::Ended: inputLock.reset(); return true;
        case ZoomState::Waiting: break;
    }
    return false;
}

void ZoomSnapshot::Enter(ZoomState next) {
    state = handler ? handler->OnZoomState(next) : next;
}

void ZoomSnapshot::Announce(ZoomState next) {
    state = next;
    if (handler) handler->OnZoomState(next);
}

void ZoomSnapshot::Draw(Lark::Graphics* g) const {
    const float eased = graphic::modifiers::CosEaseFull(FloatRange{0, zoomTime}.Fraction(elapsed));
    const Lark::Rect rect = LerpRect(startRect, endRect, eased);
    g->DrawImage(still.get(), rect.x, rect.y, rect.width, rect.height);
    if (handler) handler->DrawOverZoom(g);
}
