// The small boxes in the screen's lower right corner: frame rate or mouse position, and a demo's clock.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/diag/performance_timer.h"
#include "display/geometry.h"

namespace Lark {

class DDImage;
class DDInterface;
class Font;

class Overlays {
public:
    enum class Kind { FrameRate, MousePosition };

    explicit Overlays(DDInterface& owner);
    ~Overlays();

    void Toggle();
    void ShowNextKind();

    /// Once for every draw. True when a box now says something else.
    bool Prepare(Point mouse, const std::optional<std::string>& clockText);
    /// `corner` is the lower right one of the play area.
    void DrawOnScreen(Point corner) const;

    bool shown = false;
    Kind kind = Kind::FrameRate;

private:
    struct Box {
        std::unique_ptr<DDImage> image;
        std::string text;
    };

    void RestartFrameRate();
    int CountFrame();
    bool Write(Box& box, const std::string& text);

    DDInterface& display;
    std::unique_ptr<Font> font;
    Box readout;
    Box clock;
    PerformanceTimer frameRateTimer;
    int frameCount = 0;
    int shownFps = 0;
};

}  // namespace Lark
