// The button of the bottom panel: pictures, a label and sparkles, all in the light of the scene.
#pragma once

#include <memory>

#include "graphic/particles/particles_wrapper.h"
#include "story/buttons/picture_button.h"

class IFaceButton : public PictureButton {
public:
    IFaceButton(const SimpleXmlNode& node, Lark::ButtonListener* listener);

    void SetVisible(bool show) override;
    void UpdateFraction(float fraction) override;
    void Draw(Lark::Graphics* g) override;
    // The sparkles are dark while the button slides in, and start once it has arrived.
    void StartHighlight() override;
    void StopHighlight() override;

private:
    void RestartEffect();

    std::unique_ptr<ParticlesAutoStopWrapper> effect;
    Lark::Point effectPlace;  ///< From the button's centre.
};

/// The button that the element describes, with that id, added to the children of `parent`, which hears it.
template <class Parent>
std::unique_ptr<IFaceButton> AddIFaceButton(Parent& parent, const SimpleXmlNode& element, int id) {
    auto button = std::make_unique<IFaceButton>(element, &parent);
    button->id = id;
    parent.AddWidget(button.get());
    return button;
}
