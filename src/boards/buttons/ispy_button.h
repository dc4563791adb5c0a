// Buttons that a scene draws: each state is one of its layers.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ispy/effects/layer_text.h"
#include "story/buttons/picture_button.h"

namespace ispy {
class Level;
}

/// It must go before its level does. One whose "layer" is not in the level is never hit.
class ISpyButton {
public:
    ISpyButton(Lark::ButtonListener* listener, const SimpleXmlNode& node, ispy::Level& level);
    virtual ~ISpyButton();
    ISpyButton(const ISpyButton&) = delete;
    ISpyButton& operator=(const ISpyButton&) = delete;

    /// True when the pointer is over it.
    virtual bool OnMouseMove(int x, int y);
    virtual void OnMouseEnter() { sounds.PlayHover(); }
    virtual void OnMouseLeave();
    virtual void OnMouseDown();
    virtual void OnMouseUp();
    [[nodiscard]] virtual bool HitTest(int x, int y) const;

    virtual void SetDisabled(bool disable);
    virtual void SetText(const std::string& text);
    [[nodiscard]] virtual std::string GetText() const { return label ? label->GetText() : ""; }
    [[nodiscard]] ispy::Layer* GetShownLayer() const { return shownLayer; }

    int id;

private:
    using State = ISpyLayerTextEffect::State;

    void RefreshLayers();

    Lark::ButtonListener* listener;
    std::array<ispy::Layer*, 4> layers{};  ///< By state. A state without one keeps what was shown before.
    ispy::Layer* shownLayer = nullptr;
    std::unique_ptr<ISpyLayerTextEffect> label;
    ButtonSounds sounds;
    bool disabled = false;
    bool over = false;
    bool pressed = false;
};

/// The buttons of one screen, and the one under the pointer.
class ISpyButtonSet {
public:
    /// With a level, a layer that lies over a button hides it.
    [[nodiscard]] ISpyButton* FindButtonAt(int x, int y) const;
    [[nodiscard]] ISpyButton* FindById(int id) const;

    /// True when a button is under the pointer.
    bool OnMouseMove(int x, int y);
    // These go to that button.
    void OnMouseDown() const;
    void OnMouseUp() const;

    ispy::Level* level = nullptr;
    std::vector<std::unique_ptr<ISpyButton>> buttons;
    ISpyButton* hovered = nullptr;
};
