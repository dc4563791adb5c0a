// The screen, frozen, blurred and darkened, to lie behind a dialog.
#pragma once

#include "base/refs.h"
#include "display/memory_image.h"
#include "graphic/graphic.h"
#include "platform/thread.h"

namespace graphic {

/// It captures what has been drawn so far when it is first drawn, and lets go of that once it has faded out.
/// A first draw that would show it only faintly, as a fade in begins, captures it ahead (`CaptureAhead`)
/// and draws nothing, so that the frame does not wait for the blur. It always covers the screen, wherever it
/// is placed. The memory of a capture is kept for the next one.
class ScreenshotImage : public Graphic {
public:
    /// Colours are divided by `darkening`, which is at least 1; the radius lies between 1 and 10.
    ScreenshotImage(int darkening, int blurRadius);

    /// Below this alpha, of 255, a capture still being blurred is left out of a draw.
    static constexpr int kFaintest = 16;

    virtual void Capture();
    /// Captures the screen as it stands, with `over` on it as a draw of it at the corner would leave it,
    /// and blurs that on another thread. A draw while the blur is under way and the capture would show only
    /// faintly (its alpha above 0 and under `kFaintest`) draws nothing and does not wait, so the fade that
    /// brings the capture in begins a frame later instead of the frame waiting; a later draw waits for it and
    /// shows it. Nothing may change `over` until the blur has finished.
    void CaptureAhead(Lark::MemoryImage* over = nullptr);
    /// Waits for a blur under way.
    void FinishCapture() { blurring.Join(); }
    /// The next visible draw captures again.
    void DropCapture();
    /// Makes the memory of a capture of the screen's size now, so that the thread that builds the screen
    /// pays for it rather than the one that draws the first capture.
    void PrepareMemory();

    void Draw(Lark::Graphics* g) override;
    [[nodiscard]] Lark::Image* GetImage() const override;
    [[nodiscard]] bool HasImage() const override { return true; }
    [[nodiscard]] int GetWidth() const override { return capturedSize.x; }
    [[nodiscard]] int GetHeight() const override { return capturedSize.y; }

private:
    void Blur(Lark::MemoryImage& picture) const;

    int darkening;
    int blurRadius;
    Lark::Point capturedSize;
    refs::counted_handle<Lark::MemoryImage> picture;
    bool captured = false;
    /// Nothing but the blurring touches the picture's pixels until it has finished.
    mutable platform::Thread blurring;
};

}  // namespace graphic
