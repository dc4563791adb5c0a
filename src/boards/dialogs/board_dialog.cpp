#include "boards/dialogs/board_dialog.h"

#include <algorithm>
#include <utility>

#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "services/game_services.h"
#include "services/game_widget.h"
#include "services/xml_values.h"
#include "story/buttons/four_state_button.h"
#include "ui/widgets/widget_manager.h"

DialogText::DialogText(const SimpleXmlNode& node, std::string text)
    : style{GameServices::Instance().GetFont(node.GetString("font")), XmlReadColor(node, "color")},
      box(ReadXmlRect(node)),
      justification(node.GetInt("justify", Lark::kJustifyLeft)),
      text(std::move(text)) {}

void DialogText::Draw(Lark::Graphics* g) const {
    g->SetFont(style.font);
    g->SetColor(style.color);
    g->DrawWordWrappedText(text, box, -1, justification);
}

std::vector<std::string> BoardDialog::ListPictures(const std::string& path,
                                                   std::span<const char* const> buttons) {
    const SimpleXml description(path);
    std::vector<std::string> paths{description.GetRoot("Screen").GetString("background")};
    for (const char* button : buttons) {
        const SimpleXmlNode look = description.GetRoot(button).GetChild("path");
        for (const char* state : {"normal", "hover", "pressed", "disabled"})
            paths.push_back(look.GetString(state));
    }
    std::erase_if(paths, [](const std::string& picture) { return picture.empty(); });
    return paths;
}

BoardDialog::BoardDialog(GameServices& game, const std::string& path, bool controlsAtRestOnly)
    : CommonMenuWidget(game),
      description(path),
      shade(std::clamp(description.GetRoot("Screen").GetInt("shade"), 0, 255)),
      controlsAtRestOnly(controlsAtRestOnly) {
    translucent = true;
    LoadBackground(description.GetRoot("Screen").GetString("background"));
    for (SimpleXmlNode node = description.GetRoot("Text"); node; node.Next()) {
        texts.emplace_back(node, XmlReadLocalizedText(node, "id"));
    }
}

BoardDialog::~BoardDialog() {
    Withdraw();
    RemoveAllWidgets();
}

void BoardDialog::Open() {
    RewindTransition();
    settled = false;
    ResizeTo(game.GetScreenRect());
    game.SetCursorKind(Lark::CursorKind::Arrow);
    game.GetWidgetManager()->AddWidget(this);
}

void BoardDialog::Withdraw() {
    Detach(*this);
}

void BoardDialog::OnTransitionFinished() {
    if (!IsOpen()) return;
    Withdraw();
    OnClosed();
}

Lark::Widget* BoardDialog::FindControl(std::string_view element) const {
    const auto found = std::ranges::find(controls, element, &Control::element);
    return found == controls.end() ? nullptr : found->widget.get();
}

void BoardDialog::AddButton(const std::string& element, std::string_view labelId,
                            std::function<void()> action) {
    Lark::Point place;
    auto button =
        CreateButtonFromXml(labelId, place, description, static_cast<int>(controls.size()), element);
    PlaceButton(button.get(), place.x, place.y);
    AddControl(element, std::move(button), place);
    controls.back().action = std::move(action);
}

void BoardDialog::AddControl(const std::string& element, std::unique_ptr<Lark::Widget> widget,
                             Lark::Point place) {
    AddWidget(widget.get());
    controls.push_back({element, std::move(widget), place, {}});
}

void BoardDialog::OnButtonDepress(int id) {
    if (!IsTransitionActive() && !closing && !settled) controls[id].action();
}

void BoardDialog::Resize(int newX, int newY, int newWidth, int newHeight) {
    CommonMenuWidget::Resize(newX, newY, newWidth, newHeight);
    const bool arriving = controlsAtRestOnly && IsTransitionActive() && !closing;
    for (Control& control : controls) {
        PlaceWidget(control.widget.get(), control.place.x, control.place.y);
        if (arriving && control.widget->visible) {
            control.heldBack = true;
            control.widget->SetVisible(false);
        } else if (!arriving && std::exchange(control.heldBack, false)) {
            control.widget->SetVisible(true);
        }
    }
}

void BoardDialog::Draw(Lark::Graphics* g) {
    const float presence = 1 - progress / game.look.windowAnimationTime;
    g->SetColor({0, 0, 0, Lark::Trunc(static_cast<float>(shade) * presence)});
    g->FillRect(0, 0, width, height);

    Lark::Graphics content(*g);
    const Lark::Point corner = GetBackgroundCorner();
    content.Translate(corner.x, corner.y);
    content.DrawImage(background.get(), 0, 0);
    DrawPictures(&content);
    for (const DialogText& text : texts) text.Draw(&content);
    DrawContent(&content);
}
