// The pen whose strokes grow across the words that have been found in the main text.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "display/transform.h"
#include "graphic/image_canvas.h"

class SimpleXmlNode;

class Highlighter {
public:
    Highlighter();

    /// From a `Selection` element.
    void Load(const SimpleXmlNode& node);
    /// Strikes through the boxes, all in one of its colours. The matrix takes them to the screen.
    void Strike(std::span<const Lark::Rect> boxes, const Lark::Matrix3& toScreen);

    void Update(float seconds);
    void Draw(Lark::Graphics* g) const;
    [[nodiscard]] bool IsBusy() const;

private:
    struct Underline {
        uint32_t color;
        Lark::PointF topLeft, topRight, bottomRight, bottomLeft;
        float elapsed;  ///< Negative until it starts.
        float duration;
    };

    refs::counted_handle<Lark::MemoryImage> texture;
    std::vector<Lark::Color> colors;
    float speed = 0;  ///< In pixels a second; without one a stroke is whole at once.
    float slant = 0;
    float topInset = 0;
    float bottomInset = 0;
    float delay = 0;  ///< Between the strokes of a word; without one they start together, and at once.
    std::vector<Underline> underlines;
};
