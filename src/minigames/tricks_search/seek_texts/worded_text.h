// A wrapped text on the screen that knows where its words are.
#pragma once

#include <memory>
#include <string>

#include "display/transform.h"
#include "graphic/text_graphic.h"
#include "minigames/tricks_search/seek_texts/word_layout.h"

class SimpleXmlNode;

struct WordedText {
    /// From "font", "x", "y", "w", "h", "color" and "text".
    WordedText(const SimpleXmlNode& node, int justification);

    /// Shows the word in that colour, and takes it off the list.
    void Retire(const std::u16string& word, const Lark::Color& color);
    /// Takes a point of a word's box to the screen.
    [[nodiscard]] Lark::Matrix3 GetMatrix() const;

    Lark::Rect box;
    std::unique_ptr<graphic::ScaledMultilineImageTextFixedWidth> picture;
    WordBoxMap words;  ///< Measured from the box's corner, before the text is turned.
};
