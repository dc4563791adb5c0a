#include "game/cursor_widget.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "boards/base_board.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "graphic/geometry_helpers.h"
#include "graphic/image_graphic.h"
#include "services/game_services.h"
#include "services/time_step.h"

namespace {

constexpr float kGlideSeconds = 0.3f;

}  // namespace

CursorWidget::CursorWidget(GameServices& game)
    : game(game), transferPicture(game.LoadImageForDisplay("interface/cursor_transfer")) {
    hitTestable = false;
    translucent = true;
    hasTransparencies = true;
    zOrder = std::numeric_limits<int>::max();
    priority = std::numeric_limits<int>::max();
    ResizeTo(game.GetScreenRect());
}

void CursorWidget::SetImage(std::optional<Lark::Point> start, ImageHandle image) {
    picture = std::move(image);
    glideStart = start.value_or(Lark::Point{});
    glide = start ? 0 : 1;
    Invalidate();
}

void CursorWidget::Update() {
    Widget::Update();
    glide = std::min(glide + kTimeStep / kGlideSeconds, 1.0f);
    if (picture || transferring) Invalidate();
}

void CursorWidget::Draw(Lark::Graphics* g) {
    if (auto* board = dynamic_cast<BaseBoard*>(game.GetCurrentScreen())) board->DrawUnderCursor(g);
    const Lark::Point pointer = game.GetCursorPosition();
    DrawImageCentered(g, picture.get(),
                      ToPoint(LerpIntPoint(glideStart, pointer, graphic::modifiers::CosEaseFull(glide))));
    if (transferring) DrawImageCentered(g, transferPicture.get(), pointer);
}
