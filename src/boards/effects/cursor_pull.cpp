#include "boards/effects/cursor_pull.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "graphic/geometry_helpers.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr float kDuration = 1.5f;
constexpr int kTargetScatter = 100;
constexpr int kLeastAmplitude = 50;
constexpr float kFewestTurns = 2;
constexpr float kMostTurns = 4;
constexpr int kTurnChoices = 10000;

int Scatter() {
    return Lark::GameRandBelow(2 * kTargetScatter) - kTargetScatter;
}

}  // namespace

void CursorPull::Start() {
    if (IsRunning()) return;
    const GameServices& game = GameServices::Instance();
    from = current = game.GetCursorPosition();
    target = CenterOf(game.GetScreenRect()) + Lark::Point{Scatter(), Scatter()};
    amplitude = static_cast<float>(kLeastAmplitude + Lark::GameRandBelow(kLeastAmplitude));
    const float share = static_cast<float>(Lark::GameRandBelow(kTurnChoices)) / kTurnChoices;
    span = Lerp(kFewestTurns, kMostTurns, share) * 2 * kPi;
    elapsed = 0;
    inputLock.emplace();
}

void CursorPull::Update(float seconds) {
    if (!IsRunning()) return;
    GameServices& game = GameServices::Instance();
    elapsed += seconds;
    if (elapsed > kDuration) {
        inputLock.reset();
        // The widgets have not heard where the pointer went.
        game.GetWidgetManager()->MouseMoveInput(current.x, current.y);
        return;
    }
    current = PointAt(elapsed / kDuration);
    if (!game.IsWindowed()) {
        current = {std::clamp(current.x, 0, game.GetWidth() - 1),
                   std::clamp(current.y, 0, game.GetHeight() - 1)};
    }
    game.SetCursorPosition(current);
}

Lark::Point CursorPull::PointAt(float t) const {
    const float radius = std::sin(t * kPi) * amplitude;
    const Lark::PointF around{std::cos(span * t), std::sin(span * t)};
    return ToPoint(LerpIntPoint(from, target, t) + around * radius);
}
