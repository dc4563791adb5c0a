#include "minigames/puzzles/swap_puzzle/swap_puzzle_drawers.h"

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "graphic/effector.h"
#include "graphic/geometry_helpers.h"
#include "graphic/tint_scope.h"
#include "services/game_services.h"

namespace {

constexpr Lark::Color kAstrayTint{255, 128, 128};

}  // namespace

SwapPuzzleDrawer::SwapPuzzleDrawer(const SimpleXmlNode& node, const SwapPuzzleGrid& grid)
    : grid(grid), picture(GameServices::Instance().LoadImageForDisplay(node.GetString("original_pic"))) {
    if (picture)
        cells = {ReadXmlPoint(node), picture->GetWidth() / grid.width, picture->GetHeight() / grid.height};
}

void SwapPuzzleDrawer::Draw(Lark::Graphics* g) const {
    if (picture) g->DrawImage(picture.get(), cells.origin.x, cells.origin.y);
    const TintScope tint(g, kAstrayTint);
    for (const SwapPuzzleElement* tile : grid.GetElements()) DrawTile(g, *tile, GetCellRect(*tile));
}

void SwapPuzzleDrawer::DrawTile(Lark::Graphics* g, const SwapPuzzleElement& tile,
                                const Lark::Rect& place) const {
    const Lark::Rect source = GetHomeRect(tile).Translated(-cells.origin.x, -cells.origin.y);
    if (picture) g->DrawImage(picture.get(), place.x, place.y, source);
}

void SwapPuzzleRemover::Update(float seconds) {
    std::erase_if(fades, [this](const Fade& fade) { return fade.elapsed >= duration; });
    for (Fade& fade : fades) fade.elapsed += seconds;
}

void SwapPuzzleRemover::Draw(Lark::Graphics* g) const {
    for (const auto& [tile, elapsed] : fades) {
        const float gone =
            graphic::modifiers::CosEase(FloatRange{0, duration}.ClampedFraction(elapsed), 0, kPi / 2);
        const TintScope tint(g, {255, 255, 255, 255 - Lark::Trunc(255 * gone)});
        drawer.DrawTile(g, *tile, drawer.GetCellRect(*tile));
    }
}

SwapPuzzleSwapperDrawer::SwapPuzzleSwapperDrawer(const GridSwapper<SwapPuzzleElement>& swapper,
                                                 const SwapPuzzleDrawer& drawer,
                                                 const std::string& particlePath)
    : swapper(swapper), drawer(drawer), trails(ParticlesWrapperVector(particlePath, 2)) {}

Lark::Rect SwapPuzzleSwapperDrawer::GetMovingRect(const SwapPuzzleElement& tile) const {
    const Lark::Rect from = drawer.GetCellRect(tile);
    const Lark::Rect to = drawer.GetCellRect(&tile == swapper.first ? *swapper.second : *swapper.first);
    const float eased = graphic::modifiers::CosEaseFull(swapper.GetProgress());
    const Lark::Point moved = ToPoint(Lark::ToPointF({to.x - from.x, to.y - from.y}) * (eased * eased));
    return from.Translated(moved.x, moved.y);
}

void SwapPuzzleSwapperDrawer::Update(float seconds) {
    if (swapper.IsRunning()) {
        for (const auto& trail : trails) trail->Start();
        trails[0]->SetPositionInt(CenterOf(GetMovingRect(*swapper.first)));
        trails[1]->SetPositionInt(CenterOf(GetMovingRect(*swapper.second)));
    } else {
        trails.StopAll();
    }
    trails.UpdateAll(seconds);
}

void SwapPuzzleSwapperDrawer::Draw(Lark::Graphics* g) const {
    trails.DrawAll(g);
    if (!swapper.IsRunning()) return;
    for (const SwapPuzzleElement* tile : {swapper.first, swapper.second})
        drawer.DrawTile(g, *tile, GetMovingRect(*tile));
}
