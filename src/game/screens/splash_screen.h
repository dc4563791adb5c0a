// The title, which fades in and out and then gives way to the main menu. A click cuts it short.
#pragma once

#include "game/screens/menu_screen.h"

class SplashScreen : public MenuScreen {
public:
    explicit SplashScreen(BaseApp& app);

    void Update() override;
    void OnMouseDown(int atX, int atY, int clicks) override;

protected:
    void DrawContent(Lark::Graphics* g) override;

private:
    float duration;
    float elapsed = 0;
};
