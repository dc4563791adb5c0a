// The base of the gallery's pages: it owns its widgets and gives them the gallery's look.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/graphics.h"
#include "ui/widgets/listeners.h"
#include "ui/widgets/widget.h"

namespace Lark {
class AppBase;
class ButtonWidget;
class Checkbox;
class Slider;
}  // namespace Lark

namespace gallery {

constexpr Lark::Color kInk{42, 22, 12};
constexpr Lark::Color kWine{110, 30, 38};
constexpr Lark::Color kOak{125, 80, 41};
constexpr Lark::Color kCream{255, 243, 214};

class Page : public Lark::Widget,
             protected Lark::ButtonListener,
             private Lark::CheckboxListener,
             private Lark::SliderListener {
public:
    static constexpr int kWidth = 880;
    static constexpr int kHeight = 590;

    explicit Page(Lark::AppBase& application);
    ~Page() override;

    /// Draws the captions.
    void Draw(Lark::Graphics* g) override;

protected:
    template <class WidgetType, class... Arguments>
    WidgetType& Add(const Lark::Rect& place, Arguments&&... arguments) {
        auto widget = std::make_unique<WidgetType>(std::forward<Arguments>(arguments)...);
        WidgetType& added = *widget;
        added.ResizeTo(place);
        AddWidget(&added);
        widgets.push_back(std::move(widget));
        return added;
    }

    /// A button id whose click runs the action.
    int OnClick(std::function<void()> action);
    Lark::ButtonWidget& AddButton(Lark::Point at, std::string label, std::function<void()> action);
    Lark::Checkbox& AddCheckbox(Lark::Point at, std::string label, std::function<void(bool)> action);
    Lark::Slider& AddSlider(Lark::Point at, int length, double value, std::function<void(double)> action);
    /// `at` is the left end of the baseline. A heading has a rule of that length under it.
    void AddHeading(Lark::Point at, int ruleLength, std::string text);
    void AddLabel(Lark::Point at, std::string text);

    /// By their ids in resources.xml.
    [[nodiscard]] Lark::Image* ImageNamed(const std::string& id) const;
    [[nodiscard]] Lark::Font* FontNamed(const std::string& id) const;
    static void Write(Lark::Graphics* g, Lark::Font* font, const Lark::Color& color, Lark::Point at,
                      std::string_view text);

    Lark::AppBase& app;

private:
    struct Caption {
        Lark::Point at;
        std::string text;
        int ruleLength = 0;
    };

    void OnButtonDepress(int id) override;
    void OnCheckboxChecked(int id, bool checked) override;
    void OnSliderChanged(int id, double value) override;

    std::vector<std::unique_ptr<Lark::Widget>> widgets;
    std::vector<Caption> captions;
    // A widget's id is its place in one of these.
    std::vector<std::function<void()>> clickActions;
    std::vector<std::function<void(bool)>> checkActions;
    std::vector<std::function<void(double)>> slideActions;
};

/// Gives a button the look of a strip of its four states: normal, hover, pressed and disabled.
void DressButton(Lark::ButtonWidget& button, Lark::Image* states, Lark::Font* font);

}  // namespace gallery
