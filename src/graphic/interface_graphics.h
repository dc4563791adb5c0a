// A drawing context whose colours are multiplied by the interface's tint, so that the heads-up display takes
// on the light of the scene.
#pragma once

#include "display/graphics.h"
#include "services/game_services.h"

class InterfaceGraphics : public Lark::Graphics {
public:
    explicit InterfaceGraphics(const Lark::Graphics& g) : Graphics(g) {
        InterfaceGraphics::SetColor(Lark::Color::White);
    }

    void SetColor(const Lark::Color& newColor) override {
        const Lark::Color& tint = GameServices::Instance().interfaceTint;
        asked = newColor;
        color = {asked.red * tint.red >> 8, asked.green * tint.green >> 8, asked.blue * tint.blue >> 8,
                 asked.alpha * tint.alpha >> 8};
        tintImages = true;
    }
    [[nodiscard]] const Lark::Color& GetColor() const override { return asked; }

private:
    Lark::Color asked;
};
