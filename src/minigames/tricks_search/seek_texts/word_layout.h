// Where the words of a wrapped text stand, and how one of them is given a colour of its own.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "display/color.h"
#include "display/geometry.h"

namespace Lark {
class Font;
}

/// The boxes of each word, in reading order. A word is a run of letters and digits, in lower case.
using WordBoxMap = std::map<std::u16string, std::vector<Lark::Rect>>;

/// Wraps as `Graphics::DrawWordWrappedText` does in that rectangle.
[[nodiscard]] WordBoxMap LayOutWords(Lark::Font& font, std::u16string_view text, const Lark::Rect& box,
                                     int justification);

/// Puts colour codes around each whole occurrence of the word, whatever its case.
[[nodiscard]] std::u16string ColourWord(std::u16string_view text, std::u16string_view word,
                                        const Lark::Color& color);
