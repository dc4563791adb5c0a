#include "game/screens/options_dialog.h"

#include <utility>

#include "display/geometry_readers.h"
#include "game/base_app.h"
#include "ui/widgets/checkbox.h"
#include "ui/widgets/slider.h"

OptionsDialog::OptionsDialog(BaseApp& app) : MenuScreen(app, "interface/options.xml", Kind::Overlay) {
    PlayerProfile& player = app.GetProfile();
    AddSlider("music", app.GetMusicVolume(), [&app](double volume) { app.SetMusicVolume(volume); });
    AddSlider("sound", app.GetSfxVolume(), [&app](double volume) { app.SetSfxVolume(volume); });
    AddCheckbox("fullscreen", !app.IsWindowed(), [&app](bool on) { app.SetWindowed(!on); });
    AddCheckbox("relaxed", player.relaxed, [&player](bool on) { player.relaxed = on; });
    AddCheckbox("tips", !player.disableTips, [&player](bool on) { player.disableTips = !on; });
    AddCheckbox("eyecandy", !player.disableEyeCandies,
                [&player](bool on) { player.disableEyeCandies = !on; });
    AddButton("ok", "BUTTON_OK", [this, &app] {
        app.SaveOptions();
        closing = true;
    });
}

void OptionsDialog::Update() {
    // The keyboard can change the mode too, and the screen can refuse it.
    static_cast<Lark::Checkbox*>(FindControl("fullscreen"))->SetChecked(!app.IsWindowed(), false);
    MenuScreen::Update();
}

ImageHandle OptionsDialog::LoadControlPicture(const char* attribute) {
    return app.LoadImageForDisplay(description.GetRoot("Controls").GetString(attribute));
}

void OptionsDialog::AddSlider(const std::string& element, double value, Setter setter) {
    if (!track || !thumb) return;
    auto slider = std::make_unique<Lark::Slider>(track.get(), thumb.get(), setters.size(), this);
    slider->SetValue(value);
    AddOption(element, std::move(slider), std::move(setter));
}

void OptionsDialog::AddCheckbox(const std::string& element, bool checked, Setter setter) {
    auto box = std::make_unique<Lark::Checkbox>(uncheckedBox.get(), setters.size(), this);
    box->checkedImage = checkedBox.get();
    box->SetChecked(checked, false);
    AddOption(element, std::move(box), std::move(setter));
}

void OptionsDialog::AddOption(const std::string& element, std::unique_ptr<Lark::Widget> control,
                              Setter setter) {
    const Lark::Rect rect = ReadXmlRect(description.GetRoot(element));
    control->ResizeTo(rect);
    AddControl(element, std::move(control), {rect.x, rect.y});
    setters.push_back(std::move(setter));
}
