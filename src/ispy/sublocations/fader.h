// The transition between a scene and a close-up. It works on stills of the two, so that neither has to be
// drawn while it runs.
#pragma once

#include <memory>

#include "graphic/graphic.h"
#include "platform/thread.h"

struct ImageCanvas;

namespace Lark {
class MemoryImage;
}

namespace graphic {
class ScreenshotImage;
}

namespace ispy {

class SceneController;
class SubLocationBase;

/// To open, call `Capture` and `Open`; to close, `Refresh` and `Close`. The close-up draws itself on top of
/// the fader while that is idle.
class SublocationFader {
public:
    enum class Transition { None, Opening, Closing };

    virtual ~SublocationFader() = default;

    /// The transition that has ended with this update, if any.
    virtual Transition Update(float seconds);
    virtual void Draw(Lark::Graphics* g);

    virtual void Open() { transition = Transition::Opening; }
    virtual void Close() { transition = Transition::Closing; }
    [[nodiscard]] virtual bool IsIdle() const { return transition == Transition::None; }

    /// Makes the memory that the transitions draw in, so that the first opening takes none. A close-up that
    /// fades calls it while its level is built; one that never opens costs nothing.
    virtual void Reserve() {}
    /// Takes stills of the controller's scene and of the close-up.
    virtual void Capture(SceneController& /*controller*/, SubLocationBase& /*subLocation*/) {}
    /// Takes a new still of the close-up.
    virtual void Refresh(SubLocationBase& /*subLocation*/) {}

protected:
    Transition transition = Transition::None;
    std::unique_ptr<graphic::Graphic> backdrop = std::make_unique<graphic::EmptyGraphic>();
    std::unique_ptr<graphic::Graphic> closeUp = std::make_unique<graphic::EmptyGraphic>();
};

/// Holds the stills, and draws that of the scene under the backdrop. They are as large as the screen and made
/// by `Reserve`, or else by the first capture.
class SublocationDarkenFader : public SublocationFader {
public:
    SublocationDarkenFader();
    ~SublocationDarkenFader() override;

    Transition Update(float seconds) override;
    void Draw(Lark::Graphics* g) override;
    void Reserve() override;
    void Capture(SceneController& controller, SubLocationBase& subLocation) override;
    void Refresh(SubLocationBase& subLocation) override;

protected:
    [[nodiscard]] Lark::MemoryImage* SceneStill() const;
    /// Called before the stills are wiped: what still reads them must have finished.
    virtual void BeforeWipe() {}

private:
    /// A still that no transition shows until the next capture is wiped on another thread meanwhile.
    void WipeAhead(bool sceneToo);
    /// Waits for the wiping, before anything touches a still.
    void FinishWiping() { wiping.Join(); }
    /// Wipes the still unless it is blank, and returns the context in which to draw it.
    Lark::Graphics* BeginStill(ImageCanvas& still, bool& blank);

    std::unique_ptr<ImageCanvas> sceneStill;
    std::unique_ptr<ImageCanvas> closeUpStill;
    /// The still is transparent black, as made or wiped ahead, and needs no wiping before it is drawn in.
    bool sceneStillBlank = false;
    bool closeUpStillBlank = false;
    /// The scene's still is drawn from a capture until the closing after it has ended.
    bool captured = false;
    /// Nothing else touches the stills that it wipes until it has finished.
    platform::Thread wiping;
    /// Builds what the first draw of a new still of the close-up needs while the frame does its other work.
    /// Nothing else touches that still until it has finished.
    platform::Thread closeUpPreparation;
};

/// Within a second the scene blurs and darkens, and the close-up appears over it.
class SublocationBlurFader : public SublocationDarkenFader {
public:
    SublocationBlurFader();
    ~SublocationBlurFader() override;

    void Reserve() override;
    void Capture(SceneController& controller, SubLocationBase& subLocation) override;
    /// These two are ignored while a transition runs.
    void Open() override;
    void Close() override;

protected:
    /// Waits for the blur of the last capture, which reads the scene's still.
    void BeforeWipe() override { FinishBlur(); }

private:
    void Begin(Transition kind, const Lark::Color& from, const Lark::Color& to);
    void FinishBlur();

    /// The backdrop once the first capture has made it one; its memory serves every opening.
    std::unique_ptr<graphic::ScreenshotImage> blurred;
    bool reserved = false;
};

}  // namespace ispy
