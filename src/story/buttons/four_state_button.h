// The plain button of menus, dialogs and boards, and its description in a data file.
#pragma once

#include <memory>
#include <string>

#include "story/buttons/picture_button.h"

class ParticlesWrapper;

class FourStateButton : public PictureButton {
public:
    FourStateButton(int id, Lark::ButtonListener* listener, const Lark::Color& labelColor,
                    const Lark::Color& disabledLabelColor);
    ~FourStateButton() override;

    /// They are centred on the button, and may spread beyond it.
    void SetParticles(std::unique_ptr<ParticlesWrapper> newParticles);
    [[nodiscard]] ParticlesWrapper* GetParticles() const { return particles.get(); }

    void Update() override;
    void Draw(Lark::Graphics* g) override;

private:
    Lark::Color labelColor;
    Lark::Color disabledLabelColor;
    std::unique_ptr<ParticlesWrapper> particles;
};

struct ButtonDesc {
    static ButtonDesc LoadFromXml(const SimpleXmlNode& node);
    /// The game's default look with that label.
    static ButtonDesc InDefaultLook(std::string label);

    [[nodiscard]] std::unique_ptr<FourStateButton> NewButton(int id, Lark::ButtonListener* listener) const;
    /// A new button that is also sized and placed.
    [[nodiscard]] std::unique_ptr<FourStateButton> CreateButton(int id, Lark::ButtonListener* listener) const;
    /// From the attributes "normal", "hover", "pressed" and "disabled" of a `path` element.
    void LoadPicturePaths(const SimpleXmlNode& paths);

    ButtonPictures pictures;
    Lark::Font* font = nullptr;
    std::string text;
    Lark::Color color;
    Lark::Color disabledColor;
    Lark::Point offset;  ///< Of the label.
    Lark::Point position;
};
