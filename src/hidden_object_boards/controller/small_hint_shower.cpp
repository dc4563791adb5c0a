#include "hidden_object_boards/controller/small_hint_shower.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "display/font.h"
#include "graphic/effector.h"
#include "graphic/tint_scope.h"
#include "services/game_services.h"
#include "services/xml_values.h"

namespace ispy {
namespace {

constexpr float kFadeInTime = 0.3f;

int ReadNonZero(const SimpleXmlNode& node, const char* attribute, int fallback) {
    const int value = Lark::Trunc(node.GetInt(attribute));
    return value != 0 ? value : fallback;
}

/// A colour that is missing reads as black.
Lark::Color ReadNonBlack(const SimpleXmlNode& node, const char* attribute, const Lark::Color& fallback) {
    const Lark::Color color = XmlReadColor(node, attribute);
    return color == Lark::Color::Black ? fallback : color;
}

}  // namespace

SmallHintShower::SmallHintShower(const SimpleXmlNode& node)
    : backgroundColor(ReadNonBlack(node, "bg_color", {0, 0, 0, 160})),
      left(node.GetInt("w") != 0 ? ReadNonZero(node, "x", 0) : 50),
      textWidth(ReadNonZero(node, "w", GameServices::Instance().GetWidth() - 100)),
      topMargin(ReadNonZero(node, "top", 10)),
      bottomMargin(ReadNonZero(node, "bottom", 10)),
      hideTime(node.GetFloat("time") != 0 ? node.GetFloat("hide_time") : 3.75f),
      totalTime(node.GetFloat("time") != 0 ? node.GetFloat("time") : 5),
      sound(node.GetString("sound")) {
    const std::string font = node.GetString("font");
    style = {GameServices::Instance().GetFont(font.empty() ? "./fonts/welcome_Roman20Bold.txt" : font),
             ReadNonBlack(node, "color", Lark::Color::White)};
}

void SmallHintShower::Show(const Object* newOwner, const std::string& newText) {
    if (newText.empty()) return;
    owner = newOwner;
    time = text.empty() ? 0 : kFadeInTime;
    if (newText == text) return;
    text = newText;
    if (!sound.empty()) GameServices::Instance().PlaySound(sound);
}

void SmallHintShower::Hide(const Object* asker) {
    if (asker != owner) return;
    owner = nullptr;
    time = std::max(time, hideTime);
}

void SmallHintShower::Update(float seconds) {
    time += seconds;
    if (time > totalTime) text.clear();
}

void SmallHintShower::Draw(Lark::Graphics* g) const {
    if (text.empty()) return;
    float presence = 1;
    if (time < kFadeInTime) {
        presence = time / kFadeInTime;
    } else if (time >= hideTime) {
        presence = 1 - FloatRange{hideTime, totalTime}.ClampedFraction(time);
    }
    g->SetFont(style.font);
    const int textHeight = g->MeasureWordWrappedHeight(text, textWidth);
    const int height = topMargin + textHeight + bottomMargin;
    const int top = Lark::Trunc(static_cast<float>(-height) * (1 - presence));
    g->SetColor(backgroundColor);
    g->FillRect(0, top, GameServices::Instance().GetWidth(), height);

    Lark::Color ink = style.color;
    if (presence < 1) ink.alpha = Lark::Trunc(presence * 255);
    const TintScope tint(g, ink);
    g->DrawWordWrappedText(text, {left, top + topMargin, textWidth, textHeight}, -1, Lark::kJustifyCenter);
}

}  // namespace ispy
