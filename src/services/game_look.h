// The fonts and pictures that all screens share. They are loaded once, before the first screen.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/refs.h"
#include "display/color.h"
#include "display/image.h"

class GameServices;
namespace Lark {
class Font;
}

using ImageHandle = refs::counted_handle<Lark::Image>;

struct FontStyle {
    Lark::Font* font = nullptr;  ///< The game's own copy.
    Lark::Color color = Lark::Color::White;
};

/// The entries of "interface/fonts.xml": `<Font id="dialog" path="fonts/ink.txt" color="2A160CFF"/>`.
class Fonts {
public:
    void Load(GameServices& game);
    /// An entry that the file lacks is the default font in white.
    [[nodiscard]] const FontStyle& Get(std::string_view id) const;

private:
    std::map<std::string, FontStyle, std::less<>> styles;
    FontStyle fallback;
};

/// The look of a button that brings none of its own.
struct ButtonParams {
    FontStyle label;
    ImageHandle normal;
    ImageHandle hover;
    ImageHandle pressed;
};

/// The speech bubble of the story's characters.
struct CharDialogImages {
    ImageHandle frame;
    ImageHandle frameFlipped;
    ImageHandle arrowTop;
    ImageHandle arrowBottom;
};

struct GameLook {
    void Load(GameServices& game);

    Fonts fonts;
    ButtonParams buttonParams;
    CharDialogImages charDialogImages;
    ImageHandle dialog;
    ImageHandle tooltipArrow;
    ImageHandle tooltipArrowVertical;
    /// How long a menu takes to slide in or out, in seconds.
    float windowAnimationTime = 0.5f;
};
