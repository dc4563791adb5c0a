#include "graphic/text_graphic.h"

#include <string_view>

#include "display/font.h"
#include "display/transform.h"
#include "graphic/draw_image_at.h"
#include "graphic/image_canvas.h"
#include "graphic/tint_scope.h"

namespace graphic {
namespace {

std::string WithoutColorCodes(std::string_view text) {
    constexpr size_t kCodeLength = 8;
    std::string plain;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '^' && at + 1 < text.size() && text[at + 1] != '^') {
            at += kCodeLength;
        } else {
            plain += text[at++];
        }
    }
    return plain;
}

int OrDefaultWidth(int width) {
    return width > 0 ? width : ScaledMultilineImageText::kDefaultWrapWidth;
}

}  // namespace

TextGraphic::TextGraphic(Lark::Font* font) : font(font), height(font->GetHeight()) {}

void TextGraphic::Measure() {
    width = font->StringWidthA(WithoutColorCodes(text));
    height = font->GetHeight();
}

void NonScaledText::SetText(const std::string& newText) {
    text = newText;
    Measure();
    UpdateTopLeft();
}

void NonScaledText::Draw(Lark::Graphics* g) {
    g->SetFont(font);
    g->SetColor(color);
    g->DrawJustifiedText(text, Lark::Trunc(GetCenterWithOffset().x),
                         Lark::Trunc(GetDrawPosition().y) + font->GetAscent());
}

ScaledImageText::ScaledImageText(Lark::Font* font) : TextGraphic(font) {
    ScaledImageText::Render();
}

ScaledImageText::~ScaledImageText() = default;

void ScaledImageText::SetText(const std::string& newText) {
    if (newText == text) return;
    text = newText;
    Measure();
    Render();
    UpdateTopLeft();
}

Lark::Image* ScaledImageText::GetImage() const {
    return canvas->image.get();
}

Lark::Graphics& ScaledImageText::BeginCanvas(int canvasWidth, const Lark::Color& ink) {
    canvas = std::make_unique<ImageCanvas>(canvasWidth, height);
    canvas->graphics.SetFont(font);
    canvas->graphics.SetColor(ink);
    return canvas->graphics;
}

void ScaledImageText::Render() {
    BeginCanvas(width + font->CharWidth(u' '), color).DrawJustifiedText(text, width / 2, font->GetAscent());
}

void ScaledImageText::Draw(Lark::Graphics* g) {
    const TintScope tint(g, {255, 255, 255, color.alpha});
    if (IsClear()) return;
    if (!IsTransformed()) {
        DrawImageAt(g, GetImage(), GetDrawPosition());
        return;
    }
    Lark::Transform2D transform;
    transform.Scale(scale.x, scale.y);
    g->DrawImageTransformedSubpixel(GetImage(), transform, GetCenterWithOffset().x, GetCenterWithOffset().y);
}

int ScaledMultilineImageText::MeasureLines() {
    Lark::Graphics ruler;
    ruler.SetFont(font);
    int widest = 0;
    height = ruler.MeasureWordWrappedHeight(text, OrDefaultWidth(wrapWidth), lineSpacing, &widest);
    return widest;
}

void ScaledMultilineImageText::FitLayout() {
    if (width > 0) layout = {0, 0, width, height};
}

void ScaledMultilineImageText::Measure() {
    width = MeasureLines();
    FitLayout();
    if (justification == Lark::kJustifyCenter) {
        SetPosition(GetCenterWithOffset());
    } else {
        SetTopLeft(GetDrawPosition());
    }
}

void ScaledMultilineImageText::Render() {
    BeginCanvas(width, tintAtDraw ? Lark::Color::White : color)
        .DrawWordWrappedText(text, layout, lineSpacing, justification);
}

void ScaledMultilineImageText::Draw(Lark::Graphics* g) {
    if (IsTransformed()) {
        const TintScope tint(g, tintAtDraw ? color : Lark::Color(255, 255, 255, color.alpha));
        if (IsClear()) return;
        g->DrawImageTransformedSubpixel(GetImage(), BuildTransform());
        return;
    }
    const TintScope tint(g, color);
    const Lark::PointF corner = GetDrawPosition();
    g->SetFont(font);
    g->DrawWordWrappedText(text, {corner.x, corner.y, layout.width, layout.height}, lineSpacing,
                           justification);
}

void ScaledMultilineImageTextFixedWidth::Measure() {
    MeasureLines();
    width = wrapWidth;
    FitLayout();
    SetTopLeft(GetDrawPosition());
}

}  // namespace graphic

std::unique_ptr<graphic::NonScaledText> CreateNonScaledText(Lark::Font* font) {
    return std::make_unique<graphic::NonScaledText>(font);
}

std::unique_ptr<graphic::ScaledImageText> CreateScaledText(Lark::Font* font) {
    return std::make_unique<graphic::ScaledImageText>(font);
}
