// An application for the shell's tests: one widget fills it and notes all that reaches it.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "display/graphics.h"
#include "shell/app_base.h"
#include "support/app_driver.h"
#include "ui/widgets/widget.h"
#include "ui/widgets/widget_manager.h"

namespace test {

/// Blending may take the last bit off a channel.
MATCHER_P(LooksLike, color, "") {
    return ((arg ^ color) & 0xFEFEFEFE) == 0;
}

class Probe : public Lark::Widget {
public:
    Probe() { acceptsFocus = true; }

    void Update() override {
        Widget::Update();
        ++updatesSinceDraw;
        if (animated) Invalidate();
    }
    void UpdateFraction(float fraction) override { fractions.push_back(fraction); }
    void Draw(Lark::Graphics* g) override {
        ++draws;
        mostUpdatesPerDraw = std::max(mostUpdatesPerDraw, std::exchange(updatesSinceDraw, 0));
        g->SetColor(fill);
        g->FillRect(0, 0, width, height);
    }
    void OnMouseDown(int atX, int atY, int clicks) override {
        heard.push_back(Lark::FormatString("down %d at %d,%d", clicks, atX, atY));
    }
    void OnMouseUp(int, int, int clicks) override { heard.push_back(Lark::FormatString("up %d", clicks)); }
    void OnMouseLeave() override { heard.emplace_back("leave"); }
    void OnMouseWheel(int delta) override { heard.push_back(Lark::FormatString("wheel %d", delta)); }
    void OnKeyDown(int key) override { heard.push_back(Lark::FormatString("key %d", key)); }
    void OnKeyChar(char character) override {
        heard.push_back(Lark::FormatString("char %d", static_cast<unsigned char>(character)));
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    Lark::Color fill{0, 0, 255};
    bool animated = false;
    int draws = 0;
    int updatesSinceDraw = 0;
    int mostUpdatesPerDraw = 0;
    std::vector<float> fractions;
    std::vector<std::string> heard;
};

class ProbeApp : public Lark::AppBase {
public:
    ProbeApp() {
        companyName = "Maker";
        productName = "Probe";
        registryKey = "Maker\\Probe";
        width = 320;
        height = 240;
    }
    ~ProbeApp() override { widgetManager->RemoveWidget(&probe); }

    void OnButtonDepress(int id) override { buttons.push_back(id); }

    Probe probe;
    std::vector<int> buttons;
    std::function<void()> loadingWork = [] {};

protected:
    void LoadingThreadEntry() override { loadingWork(); }
    void OnLoadingThreadDone() override {
        probe.Resize(0, 0, width, height);
        widgetManager->AddWidget(&probe);
        widgetManager->SetFocus(&probe);
    }
};

/// Has made the application but not started it.
class ProbeAppTest : public testing::Test {
protected:
    static constexpr const char* kSettingsPath = "Maker/Probe/settings.ini";

    /// The status with which starting the application ends the process, or -1.
    int ExitStatusOfStart() {
        try {
            driver.Start();
        } catch (const ProcessExit& exit) {
            return exit.status;
        }
        return -1;
    }

    AppDriver driver;
    platform::HeadlessDesktop& desktop = driver.desktop;
    ProbeApp& app = driver.Create<ProbeApp>();
    Probe& probe = app.probe;
};

}  // namespace test
