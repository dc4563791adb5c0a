// The hint or shuffle button of the timed minigames. It is no widget: its board draws it and hands it the
// mouse.
#pragma once

#include <string_view>

#include "graphic/image_graphic.h"
#include "graphic/text_graphic.h"

class MinigameInterfaceHintHandler;

class MinigameInterfaceHint {
public:
    /// Any kind but "hint" is the shuffle button.
    MinigameInterfaceHint(Lark::Font* font, MinigameInterfaceHintHandler& handler, std::string_view kind);

    /// Shows the present `usesLeft`.
    void RefreshCount();
    [[nodiscard]] bool Contains(int x, int y) const { return normalPicture.GetScreenRect().Contains(x, y); }
    void OnMouseMove(int x, int y);
    void OnClick(int x, int y);
    void Draw(Lark::Graphics* g);
    /// The number of uses left, as it is drawn; empty when none is left.
    [[nodiscard]] const graphic::NonScaledText& GetCount() const { return count; }

    int usesLeft = 0;
    bool disabled = false;  ///< Set by the last use, and by boards while their hint is running.

private:
    MinigameInterfaceHintHandler& handler;
    bool shuffles;
    graphic::ImageGraphic normalPicture;
    graphic::ImageGraphic hoverPicture;
    graphic::ImageGraphic disabledPicture;
    graphic::NonScaledText count;
    bool hovered = false;
};
