// The options. Each takes effect at once, and all are stored when the dialog closes.
#pragma once

#include <functional>
#include <vector>

#include "game/screens/menu_screen.h"
#include "ui/widgets/listeners.h"

class OptionsDialog : public MenuScreen, public Lark::SliderListener, public Lark::CheckboxListener {
public:
    explicit OptionsDialog(BaseApp& app);

    void Update() override;
    void OnSliderChanged(int id, double value) override { setters[id](value); }
    void OnCheckboxChecked(int id, bool checked) override { setters[id](checked); }

private:
    using Setter = std::function<void(double)>;

    void AddSlider(const std::string& element, double value, Setter setter);
    void AddCheckbox(const std::string& element, bool checked, Setter setter);
    void AddOption(const std::string& element, std::unique_ptr<Lark::Widget> control, Setter setter);
    ImageHandle LoadControlPicture(const char* attribute);

    ImageHandle track = LoadControlPicture("track");
    ImageHandle thumb = LoadControlPicture("thumb");
    ImageHandle uncheckedBox = LoadControlPicture("unchecked");
    ImageHandle checkedBox = LoadControlPicture("checked");
    std::vector<Setter> setters;
};
