// The screen, frozen, blurred and darkened, to lie behind a dialog.
#pragma once

#include "graphic/graphic.h"
#include "services/game_look.h"

namespace Lark {
class MemoryImage;
}

namespace graphic {

/// It captures what has been drawn so far when it is first drawn, and lets go of that once it has faded out.
/// It always covers the screen, wherever it is placed.
class ScreenshotImage : public Graphic {
public:
    /// Colours are divided by `darkening`, which is at least 1; the radius lies between 1 and 10.
    ScreenshotImage(int darkening, int blurRadius);

    virtual void Capture();
    void DropCapture() { capture.Release(); }

    void Draw(Lark::Graphics* g) override;
    [[nodiscard]] Lark::Image* GetImage() const override { return capture.get(); }
    [[nodiscard]] bool HasImage() const override { return true; }
    [[nodiscard]] int GetWidth() const override { return capturedSize.x; }
    [[nodiscard]] int GetHeight() const override { return capturedSize.y; }

private:
    void Blur(Lark::MemoryImage& picture) const;

    int darkening;
    int blurRadius;
    Lark::Point capturedSize;
    ImageHandle capture;
};

}  // namespace graphic
