#include "gallery/page.h"

#include "shell/app_base.h"
#include "shell/resources/resource_manager.h"
#include "ui/widgets/button_widget.h"
#include "ui/widgets/checkbox.h"
#include "ui/widgets/slider.h"

namespace gallery {

using namespace Lark;

namespace {

template <class Action>
int Register(std::vector<Action>& actions, Action action) {
    actions.push_back(std::move(action));
    return static_cast<int>(actions.size()) - 1;
}

}  // namespace

void DressButton(ButtonWidget& button, Image* states, Font* font) {
    button.normalImage = states;
    button.normalRect = states->GetCelRect(0);
    button.overRect = states->GetCelRect(1);
    button.downRect = states->GetCelRect(2);
    button.disabledRect = states->GetCelRect(3);
    button.translucent = true;
    button.handCursor = true;
    button.SetFont(font);
    button.SetColor(ButtonWidget::kLabelColor, kCream);
    button.SetColor(ButtonWidget::kLabelOverColor, Color::White);
}

Page::Page(AppBase& application) : app(application) {
    width = kWidth;
    height = kHeight;
    translucent = true;
}

Page::~Page() {
    RemoveAllWidgets();
}

Image* Page::ImageNamed(const std::string& id) const {
    return app.resourceManager->RequireImage(id);
}

Font* Page::FontNamed(const std::string& id) const {
    return app.resourceManager->RequireFont(id);
}

int Page::OnClick(std::function<void()> action) {
    return Register(clickActions, std::move(action));
}

ButtonWidget& Page::AddButton(Point at, std::string label, std::function<void()> action) {
    Image* states = ImageNamed("button");
    auto& button = Add<ButtonWidget>(states->GetCelRect(0).Translated(at.x, at.y), OnClick(std::move(action)),
                                     static_cast<ButtonListener*>(this));
    DressButton(button, states, FontNamed("label"));
    button.label = std::move(label);
    return button;
}

Checkbox& Page::AddCheckbox(Point at, std::string label, std::function<void(bool)> action) {
    Image* states = ImageNamed("checkbox");
    auto& checkbox =
        Add<Checkbox>(states->GetCelRect(0).Translated(at.x, at.y), states,
                      Register(checkActions, std::move(action)), static_cast<CheckboxListener*>(this));
    checkbox.uncheckedRect = states->GetCelRect(0);
    checkbox.checkedRect = states->GetCelRect(1);
    checkbox.translucent = true;
    AddLabel(at + Point{checkbox.width + 10, 22}, std::move(label));
    return checkbox;
}

Slider& Page::AddSlider(Point at, int length, double value, std::function<void(double)> action) {
    Image* thumb = ImageNamed("thumb");
    auto& slider = Add<Slider>({at.x, at.y, length, thumb->GetHeight()}, ImageNamed("track"), thumb,
                               Register(slideActions, std::move(action)), static_cast<SliderListener*>(this));
    slider.translucent = true;
    slider.SetValue(value);
    return slider;
}

void Page::AddHeading(Point at, int ruleLength, std::string text) {
    captions.push_back({at, std::move(text), ruleLength});
}

void Page::AddLabel(Point at, std::string text) {
    captions.push_back({at, std::move(text)});
}

void Page::Write(Graphics* g, Font* font, const Color& color, Point at, std::string_view text) {
    g->SetFont(font);
    g->SetColor(color);
    g->DrawString(text, at.x, at.y);
}

void Page::Draw(Graphics* g) {
    for (const Caption& caption : captions) {
        const bool isHeading = caption.ruleLength > 0;
        Write(g, FontNamed(isHeading ? "heading" : "body"), isHeading ? kWine : kInk, caption.at,
              caption.text);
        g->SetColor(kOak);
        if (isHeading) g->FillRect(caption.at.x, caption.at.y + 10, caption.ruleLength, 1);
    }
}

void Page::OnButtonDepress(int id) {
    clickActions[id]();
}

void Page::OnCheckboxChecked(int id, bool checked) {
    checkActions[id](checked);
}

void Page::OnSliderChanged(int id, double value) {
    slideActions[id](value);
}

}  // namespace gallery
