// The overlay between a board and the dialog that pauses it. It shows only once it is sized and made active.
#pragma once

#include <memory>

#include "graphic/graphic.h"
#include "ui/widgets/widget.h"

class PauseWidget : public Lark::Widget {
public:
    /// Reads the darkness of its fill from the game menu's file.
    PauseWidget();

    void BeginFadeOut();

    void Update() override;
    void Draw(Lark::Graphics* g) override;
    void OnMouseDown(int /*x*/, int /*y*/, int /*clicks*/) override {}

    bool active = false;
    std::unique_ptr<graphic::Graphic> picture;  ///< Shown in place of the fill.

private:
    void UpdateFill();

    int alpha = 0;
    int targetAlpha = 0;
    bool fadingOut = false;
};
