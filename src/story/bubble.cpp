#include "story/bubble.h"

#include <algorithm>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "graphic/effector.h"
#include "graphic/geometry_helpers.h"
#include "graphic/tint_scope.h"
#include "services/game_services.h"
#include "services/time_step.h"

namespace {

int CountVisible(const std::string& text) {
    constexpr size_t kColorCodeLength = 8;
    int count = 0;
    for (size_t at = 0; at < text.size(); at += text[at] == '^' ? kColorCodeLength : 1)
        count += text[at] != '^';
    return count;
}

Lark::Color Faded(float share) {
    return {255, 255, 255, Lark::Trunc(255 * share)};
}

}  // namespace

BubbleStyle BubbleStyle::Load(const SimpleXmlNode& node) {
    const auto inset = [&node](const char* side) { return std::clamp(node.GetInt(side), 0, 1024); };
    return {node.GetFloat("anim_time"),
            node.GetFloat("char_delay"),
            {inset("left"), inset("top"), inset("right"), inset("bottom")}};
}

void ForwardingWidget::OnMouseMove(int atX, int atY) {
    if (owner) owner->OnMouseMove(atX + x, atY + y);
}

void ForwardingWidget::OnMouseDown(int atX, int atY, int clicks) {
    if (owner) owner->OnMouseDown(atX + x, atY + y, clicks);
}

Bubble::Bubble(ImageHandle picture, const FontStyle& lettering, const BubbleStyle& style, std::string text,
               Lark::Point anchor)
    : style(style), anchor(anchor), picture(std::move(picture)), lettering(lettering), text(std::move(text)) {
    if (this->picture) seedSize = {this->picture->width / 3 * 2, this->picture->height / 3 * 2};
    clipEnabled = false;
}

bool Bubble::IsTyping() const {
    const int length = CountVisible(text);
    return length > 0 && time < style.appearTime + static_cast<float>(length) * style.charDelay;
}

void Bubble::FinishTyping() {
    time = std::max(time, style.appearTime + static_cast<float>(text.size()) * style.charDelay);
}

void Bubble::PlayTypingSound() {
    if (!IsTyping() || updatesSinceKey++ < Lark::GameRandBelow(6) + 3) return;
    GameServices::Instance().PlaySound("char_type");
    updatesSinceKey = 0;
}

void Bubble::Update() {
    GameWidget::Update();
    time += kTimeStep;
}

void Bubble::OnMouseDown(int atX, int atY, int clicks) {
    if (owner) return ForwardingWidget::OnMouseDown(atX, atY, clicks);
    if (IsTyping()) FinishTyping();
}

Lark::Point Bubble::Measure(int bubbleWidth) const {
    const Lark::Point margins{style.insets.left + style.insets.right, style.insets.top + style.insets.bottom};
    Lark::Graphics ruler;
    ruler.SetFont(lettering.font);
    Lark::Point size;
    size.y = ruler.MeasureWordWrappedHeight(text, bubbleWidth - margins.x - 4, -1, &size.x);
    return size + margins;
}

void Bubble::FitText(int extraHeight, bool keepTop) {
    const int newHeight = std::max(height, Measure(width).y + extraHeight);
    const int top =
        std::min(std::max(y + height - newHeight, 0), GameServices::Instance().GetHeight() - newHeight);
    Resize(x, keepTop ? y : top, width, newHeight);
}

void Bubble::Draw(Lark::Graphics* g) {
    const float grown = FloatRange{0, style.appearTime}.ClampedFraction(time);
    const Lark::Rect box(0, 0, width, height);
    Lark::Rect shown = LerpRect({0, 0, seedSize.x, seedSize.y}, box, grown);
    shown =
        FitRectInside(shown.Translated(anchor.x - x - shown.width / 2, anchor.y - y - shown.height / 2), box);
    {
        const TintScope tint(g, Faded(grown));
        g->DrawBoxFromImage(shown, picture.get());
    }
    if (!HasGrown()) return;
    const Lark::Rect lines = style.insets.Shrink(box);
    g->SetFont(lettering.font);
    g->SetColor(Lark::Color::WithFullAlpha(lettering.color));
    g->DrawWordWrappedText(text, {lines.x + textMargin, lines.y, lines.width - 2 * textMargin, lines.height});
}

void BubbleArrow::Show(ImageHandle newPicture, Lark::Point corner, Turn newTurn, float appearTime) {
    picture = std::move(newPicture);
    turn = newTurn;
    fadeTime = appearTime;
    time = 0;
    Resize(corner.x, corner.y, picture ? picture->width : 0, picture ? picture->height : 0);
    // One arrow serves every tip: shown anew, it shows, though a menu hid it from an earlier tip.
    SetVisible(true);
}

void BubbleArrow::Update() {
    GameWidget::Update();
    time += kTimeStep;
}

void BubbleArrow::Draw(Lark::Graphics* g) {
    const TintScope tint(g, Faded(FloatRange{0, fadeTime}.ClampedFraction(time)));
    switch (turn) {
        case Turn::None: return g->DrawImage(picture.get(), 0, 0);
        case Turn::Mirrored: return g->DrawImageFlipped(picture.get(), 0, 0);
        case Turn::UpsideDown: return g->DrawImageRotated(picture.get(), 0, 0, kPi);
    }
}
