#include "boards/dialogs/interface_number.h"

#include <string>

#include "boards/hud/interface_score.h"

InterfaceNumber::InterfaceNumber(const FontStyle& style, Lark::PointF center,
                                 const ParticlesAutoStopWrapper& burstTemplate)
    : text(style.font), burst(burstTemplate) {
    text.SetColor(style.color);
    text.SetPosition(center);
    burst.SetPosition(center);
    burst.Stop();
}

void InterfaceNumber::SetValue(int value) {
    const std::string digits = std::to_string(value);
    if (digits != text.GetText()) text.SetText(digits);
}

void InterfaceNumber::Pulse() {
    AddScalePulse(text, {0, 0.3f}, 1, 2);
    AddScalePulse(text, {0.3f, 0.6f}, 2, 1);
}

void InterfaceNumber::PulseGraphic() {
    AddScalePulse(text, {0, 0.6f}, 3, 1);
    burst.Restart();
}

void InterfaceNumber::Update(float seconds) {
    text.UpdateEffectors(seconds);
    burst.Update(seconds);
}

void InterfaceNumber::Draw(Lark::Graphics* g) {
    text.Draw(g);
    burst.Draw(g);
}
