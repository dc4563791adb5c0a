#include "game/screens/splash_screen.h"

#include <algorithm>

#include "display/graphics.h"
#include "game/base_app.h"
#include "services/time_step.h"

SplashScreen::SplashScreen(BaseApp& app)
    : MenuScreen(app, "splash.xml", Kind::Screen), duration(description.GetRoot("Screen").GetFloat("time")) {}

void SplashScreen::Update() {
    MenuScreen::Update();
    elapsed += kTimeStep;
    if (elapsed >= duration) app.GotoMainMenu();
}

void SplashScreen::OnMouseDown(int /*atX*/, int /*atY*/, int /*clicks*/) {
    app.GotoMainMenu();
}

void SplashScreen::DrawContent(Lark::Graphics* g) {
    constexpr float kFadeSeconds = 0.7f;
    const float brightness = std::clamp(std::min(elapsed, duration - elapsed) / kFadeSeconds, 0.0f, 1.0f);
    g->SetColor({0, 0, 0, Lark::Trunc(255 * (1 - brightness))});
    g->FillRect(0, 0, width, height);
}
