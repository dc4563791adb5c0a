#include "boards/minigame_interface_hint.h"

#include <string>

#include "boards/board_handlers.h"
#include "services/game_services.h"
#include "sound/abstract_sound_system.h"

namespace {

constexpr Lark::PointF kButtonCorner{197, 542};
/// The middle of the tab beside the medallion, in which the number stands.
constexpr Lark::PointF kCountCenter{246, 567};
constexpr Lark::Color kCountColor{248, 224, 141};

std::string PicturePath(bool shuffles, const char* state) {
    return std::string(shuffles ? "interface/interface_shuffle" : "interface/interface_general_hint") + state;
}

}  // namespace

MinigameInterfaceHint::MinigameInterfaceHint(Lark::Font* font, MinigameInterfaceHintHandler& handler,
                                             std::string_view kind)
    : handler(handler),
      shuffles(kind != "hint"),
      normalPicture(PicturePath(shuffles, "")),
      hoverPicture(PicturePath(shuffles, "_hover")),
      disabledPicture(PicturePath(shuffles, "_disabled")),
      count(font) {
    // The sound stays registered for good: the next board may be built before this one is deleted.
    AbstractSoundSystem& sounds = GameServices::Instance().GetSoundSystem();
    if (shuffles && !sounds.IsLoaded("shuffle")) sounds.LoadSound("sounds/shuffle.ogg", "shuffle");

    for (auto* picture : {&normalPicture, &hoverPicture, &disabledPicture})
        picture->SetTopLeft(kButtonCorner);
    count.SetColor(kCountColor);
    RefreshCount();
}

void MinigameInterfaceHint::RefreshCount() {
    count.SetText(std::to_string(usesLeft));
    count.SetTopLeft({kCountCenter.x - static_cast<float>(count.GetWidth()) / 2,
                      kCountCenter.y - static_cast<float>(count.GetHeight()) / 2});
}

void MinigameInterfaceHint::OnMouseMove(int x, int y) {
    GameServices& game = GameServices::Instance();
    hovered = normalPicture.GetScreenRect().Contains(x, y);
    game.SetCursorKind(hovered ? Lark::CursorKind::Clickable : Lark::CursorKind::Arrow);
    if (hovered) game.PlaySound("buttonhover");
}

void MinigameInterfaceHint::OnClick(int x, int y) {
    if (disabled || usesLeft <= 0 || !normalPicture.GetScreenRect().Contains(x, y)) return;
    GameServices& game = GameServices::Instance();
    game.SetCursorKind(Lark::CursorKind::Pressed);
    if (!handler.UseHint()) return;

    if (shuffles) game.PlaySound("shuffle");
    if (game.cheatMode) return;
    if (--usesLeft == 0) disabled = true;
    RefreshCount();
}

void MinigameInterfaceHint::Draw(Lark::Graphics* g) {
    if (disabled) {
        disabledPicture.Draw(g);
    } else {
        (hovered ? hoverPicture : normalPicture).Draw(g);
    }
    // What is left shows while a hint runs too.
    count.Draw(g);
}
