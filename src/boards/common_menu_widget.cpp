#include "boards/common_menu_widget.h"

#include <algorithm>
#include <array>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "services/game_services.h"
#include "services/texts.h"
#include "services/time_step.h"
#include "services/xml_values.h"
#include "story/buttons/four_state_button.h"

namespace {

constexpr std::array<Lark::Point, 4> kSlideDirections{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

}  // namespace

CommonMenuWidget::CommonMenuWidget(GameServices& game)
    : game(game), direction(kSlideDirections[Lark::GameRandBelow(kSlideDirections.size())]) {
    RewindTransition();
}

void CommonMenuWidget::RewindTransition() {
    progress = game.look.windowAnimationTime;
    closing = finished = finishPending = false;
}

void CommonMenuWidget::Update() {
    Invalidate();
    UpdateTransition();
}

void CommonMenuWidget::UpdateTransition() {
    Widget::Update();
    const float duration = game.look.windowAnimationTime;
    progress = closing ? std::min(progress + kTimeStep, duration) : std::max(progress - kTimeStep, 0.0f);
    Resize(x, y, width, height);
    if (closing && progress >= duration) {
        finished = true;
        OnTransitionFinished();
    }
}

void CommonMenuWidget::OnFocusGained() {
    Widget::OnFocusGained();
    if (finishPending) OnTransitionFinished();
}

void CommonMenuWidget::OnFocusLost() {
    Widget::OnFocusLost();
    if (closing) finishPending = true;
}

void CommonMenuWidget::LoadBackground(const std::string& path) {
    background = game.LoadImageForDisplay(path);
}

Lark::Point CommonMenuWidget::GetBackgroundCorner() const {
    Lark::Point centered{width / 2, height / 2};
    if (background) centered -= {background->GetWidth() / 2, background->GetHeight() / 2};

    const float share = progress / game.look.windowAnimationTime;
    const Lark::Point farthest{direction.x * game.GetWidth(), direction.y * game.GetHeight()};
    return anchor.value_or(centered) + ToPoint(ToPointF(farthest) * (share * share));
}

void CommonMenuWidget::PlaceWidget(Lark::Widget* child, int atX, int atY) const {
    const Lark::Point corner = GetBackgroundCorner();
    child->Resize(corner.x + atX, corner.y + atY, child->width, child->height);
}

void CommonMenuWidget::PlaceButton(FourStateButton* button, int atX, int atY) const {
    const Lark::Point corner = GetBackgroundCorner();
    button->PlaceAt(corner.x + atX, corner.y + atY);
}

std::unique_ptr<FourStateButton> CommonMenuWidget::CreateButtonFromXml(std::string_view labelId,
                                                                       Lark::Point& place,
                                                                       const SimpleXml& document,
                                                                       int buttonId,
                                                                       std::string_view elementName) {
    const SimpleXmlNode node = document.GetRoot(elementName);
    place = ReadXmlPoint(node);

    ButtonDesc look = ButtonDesc::InDefaultLook(game.GetTexts().GetText(labelId));
    if (node.HasAttribute("color")) look.color = look.disabledColor = XmlReadColor(node, "color");
    if (node.HasAttribute("font")) look.font = game.GetFont(node.GetString("font"));
    if (node.HasChild("path")) look.LoadPicturePaths(node.GetChild("path"));
    return look.NewButton(buttonId, this);
}
