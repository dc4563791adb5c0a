// Texts that can be placed, tinted and moved like pictures.
#pragma once

#include <memory>
#include <string>

#include "graphic/graphic.h"

struct ImageCanvas;
namespace Lark {
class Font;
}

namespace graphic {

/// The font is borrowed and must outlive the graphic; those of `GameServices::GetFont` always do.
class TextGraphic : public Graphic {
public:
    using Graphic::SetText;
    [[nodiscard]] std::string GetText() const override { return text; }
    [[nodiscard]] int GetWidth() const override { return width; }
    [[nodiscard]] int GetHeight() const override { return height; }
    [[nodiscard]] Lark::Font* GetFont() const { return font; }

    virtual void Measure();

protected:
    explicit TextGraphic(Lark::Font* font);

    std::string text;
    Lark::Font* font;
    int width = 0;
    int height = 0;
};

/// One line, drawn afresh in every frame and never scaled or turned.
class NonScaledText : public TextGraphic {
public:
    explicit NonScaledText(Lark::Font* font) : TextGraphic(font) {}

    using Graphic::SetText;
    void SetText(const std::string& newText) override;
    void Draw(Lark::Graphics* g) override;
};

/// One line, rendered into a picture when the text changes. It has the colour that was set by then; only its
/// alpha and scale change afterwards.
class ScaledImageText : public TextGraphic {
public:
    explicit ScaledImageText(Lark::Font* font);
    ~ScaledImageText() override;

    using Graphic::SetText;
    void SetText(const std::string& newText) override;
    void Draw(Lark::Graphics* g) override;
    [[nodiscard]] Lark::Image* GetImage() const override;

    virtual void Render();

protected:
    /// A new, clear canvas with the font set.
    Lark::Graphics& BeginCanvas(int canvasWidth, const Lark::Color& ink);

private:
    std::unique_ptr<ImageCanvas> canvas;
};

/// Word-wrapped. Its settings take effect when it is next measured and rendered.
class ScaledMultilineImageText : public ScaledImageText {
public:
    static constexpr int kDefaultWrapWidth = 1024;

    using ScaledImageText::ScaledImageText;
    void Draw(Lark::Graphics* g) override;
    /// A centred text keeps its centre and any other its corner; the draw offset is added to that.
    void Measure() override;
    void Render() override;

    int justification = 0;
    int lineSpacing = -1;  ///< -1 is the font's own.
    int wrapWidth = kDefaultWrapWidth;
    bool tintAtDraw = false;  ///< Rendered in white, so that the colour can change later.

protected:
    /// Sets the height and returns the width of the widest line.
    int MeasureLines();
    void FitLayout();

private:
    Lark::Rect layout{0, 0, kDefaultWrapWidth, 0};
};

/// As wide as its wrap width, whatever the text.
class ScaledMultilineImageTextFixedWidth : public ScaledMultilineImageText {
public:
    using ScaledMultilineImageText::ScaledMultilineImageText;
    void Measure() override;
};

}  // namespace graphic

std::unique_ptr<graphic::NonScaledText> CreateNonScaledText(Lark::Font* font);
std::unique_ptr<graphic::ScaledImageText> CreateScaledText(Lark::Font* font);
