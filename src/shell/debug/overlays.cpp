#include "shell/debug/overlays.h"

#include <algorithm>

#include "base/text.h"
#include "display/ddraw/dd_image.h"
#include "display/ddraw/dd_interface.h"
#include "display/graphics.h"
#include "ui/fonts/sys_font.h"

namespace Lark {
namespace {

constexpr int kBoxWidth = 50;
constexpr int kPadding = 2;
constexpr double kFrameRatePeriodMs = 1000;

}  // namespace

Overlays::Overlays(DDInterface& owner) : display(owner) {}

Overlays::~Overlays() = default;

void Overlays::Toggle() {
    shown = !shown;
    RestartFrameRate();
}

void Overlays::ShowNextKind() {
    kind = kind == Kind::FrameRate ? Kind::MousePosition : Kind::FrameRate;
    shown = true;
    RestartFrameRate();
}

void Overlays::RestartFrameRate() {
    frameRateTimer.Start();
    frameCount = 0;
    shownFps = 0;
}

int Overlays::CountFrame() {
    ++frameCount;
    if (const double duration = frameRateTimer.GetDuration(); duration >= kFrameRatePeriodMs) {
        const int fps = Trunc(frameCount * 1000 / duration + 0.5);
        RestartFrameRate();
        shownFps = fps;
    }
    return shownFps;
}

bool Overlays::Prepare(Point mouse, const std::optional<std::string>& clockText) {
    bool changed = clockText && Write(clock, *clockText);
    if (shown) {
        changed |= Write(readout, kind == Kind::FrameRate ? FormatString("FPS: %d", CountFrame())
                                                          : FormatString("%d,%d", mouse.x, mouse.y));
    }
    return changed;
}

bool Overlays::Write(Box& box, const std::string& text) {
    if (text == box.text) return false;
    box.text = text;
    if (!font) font = std::make_unique<SysFont>("Tahoma", 8);
    if (!box.image) {
        box.image = std::make_unique<DDImage>(&display);
        // The face that stands in for a missing one may be wider.
        box.image->Create(std::max(kBoxWidth, font->StringWidthA("0000,000") + 2 * kPadding),
                          font->GetHeight() + 2 * kPadding);
        box.image->SetAlphaMode(false, false);
        box.image->SetDrawHint(true);
        box.image->wantsSurface = true;
        box.image->PurgeMemoryBits();
    }

    Graphics g(box.image.get());
    g.SetColor(Color::Black);
    g.FillRect(box.image->GetRect());
    g.SetFont(font.get());
    g.SetColor(Color::White);
    g.DrawString(text, kPadding, font->GetAscent());
    return true;
}

void Overlays::DrawOnScreen(Point corner) const {
    Graphics g(display.GetScreenImage());
    if (DDImage* image = readout.image.get(); image && shown) {
        g.DrawImage(image, corner.x - image->width, corner.y - image->height);
    }
    if (DDImage* image = clock.image.get()) {
        g.DrawImage(image, corner.x - image->width, corner.y - 2 * image->height);
    }
}

}  // namespace Lark
