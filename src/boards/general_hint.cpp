#include "boards/general_hint.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/random.h"
#include "boards/board_handlers.h"
#include "graphic/effectors.h"
#include "services/game_services.h"

namespace {

constexpr uint32_t kShade = 0x77000000;
constexpr float kFadeTime = 0.5f;
constexpr int kHintMargin = 150;
constexpr int kHintScatter = 100;

/// One axis of a hint rectangle: its start and its length.
std::pair<int, int> WidenSpan(int start, int length, int minimum, int screenLength) {
    start += Lark::GameRandBelow(kHintScatter) - kHintScatter / 2 - kHintMargin;
    length += 2 * kHintMargin;
    const int growth = std::max(minimum - length, 0) / 2;
    length += 2 * growth;
    return {std::min(std::max(start - growth, 0), screenLength - length), length};
}

}  // namespace

GeneralHint::GeneralHint(GeneralHintListener& listener, float duration)
    : duration(duration),
      listener(listener),
      canvas(GameServices::Instance().GetWidth(), GameServices::Instance().GetHeight()),
      mask(canvas.image),
      holeEdge(GameServices::Instance().LoadImageForDisplay("interface/tooltip_mask")) {
    particles.Stop();
    mask.SetTopLeft({0, 0});
    mask.SetAlpha(0);
}

void GeneralHint::Show() {
    elapsed = 0;
    shown = true;
    PlaceParticles();
    BuildMask();
    FadeMask(0, 255);
}

void GeneralHint::Hide() {
    if (!std::exchange(shown, false)) return;
    particles.Stop();
    FadeMask(255, 0);
    listener.OnGeneralHintClosed();
}

void GeneralHint::PlaceParticles() {
    particles.SetSpawnPointsOnRectBorders(rectangles);
    if (rectangles.empty()) {
        particles.Stop();
    } else {
        particles.Start();
    }
}

void GeneralHint::BuildMask() {
    Lark::MemoryImage& image = *canvas.image;
    uint32_t* bits = image.GetBits();
    std::fill_n(bits, image.PixelCount(), kShade);
    for (const Lark::Rect& rect : rectangles) {
        const Lark::Rect hole = rect.Intersection({0, 0, image.width, image.height});
        for (int y = hole.y; y < hole.Bottom(); ++y)
            std::fill_n(bits + y * image.width + hole.x, hole.width, 0);
    }
    image.MarkBitsChanged();
    for (const Lark::Rect& rect : rectangles) {
        canvas.graphics.DrawImage(holeEdge.get(), rect.x, rect.y, rect.width, rect.height);
    }
}

void GeneralHint::FadeMask(float from, float to) {
    mask.ClearEffectors();
    mask.Add<graphic::AlphaEffector>({0, kFadeTime}, from, to);
}

void GeneralHint::Update(float seconds) {
    if (shown) {
        elapsed += seconds;
        if (elapsed > duration) Hide();
    }
    particles.Update(seconds);
    mask.UpdateEffectors(seconds);
}

void GeneralHint::Draw(Lark::Graphics* g) {
    if (mask.color.alpha > 0) mask.Draw(g);
    particles.Draw(g);
}

Lark::Rect MakeHintRect(const Lark::Rect& target, int minimumSize) {
    const GameServices& game = GameServices::Instance();
    const auto [x, width] = WidenSpan(target.x, target.width, minimumSize, game.GetWidth());
    const auto [y, height] = WidenSpan(target.y, target.height, minimumSize, game.GetHeight());
    return {x, y, width, height};
}
