// Shows a Flash movie in the widget tree, through the player that the application provides.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/widgets/flash_player.h"
#include "ui/widgets/listeners.h"
#include "ui/widgets/widget.h"

namespace Lark {

class MemoryImage;

/// Without a player the widget shows only its backdrop, and the movie operations do nothing.
class FlashWidget : public Widget, private FlashSite {
public:
    enum class State { Stopped, Playing, Finished };

    FlashWidget();
    ~FlashWidget() override;

    /// Starts playing, unless the widget is paused.
    void LoadMovie(const std::string& path);
    void SetQualityLow();
    /// Pauses nest: each needs its own `Resume`.
    void Pause();
    void Resume();
    void GotoFrameAndPlay(int frame);
    /// Stops at the first frame.
    void Rewind();
    [[nodiscard]] bool IsPlaying() const;
    /// -1 without a player.
    [[nodiscard]] int GetCurrentFrame() const;
    [[nodiscard]] std::string GetVariable(const std::string& name) const;

    virtual void DrawBackdrop(Graphics* g);

    void Update() override;
    void Draw(Graphics* g) override;
    void Resize(int newX, int newY, int newWidth, int newHeight) override;
    void OnDisplayChanged() override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDownButton(int atX, int atY, MouseButton button, int clickCount) override;
    void OnMouseUpButton(int atX, int atY, MouseButton button, int clickCount) override;
    void OnMouseDrag(int atX, int atY) override;
    void OnMouseLeave() override;

    State state = State::Stopped;
    int id = 0;
    FlashListener* listener = nullptr;
    bool autoPause = true;  ///< Pauses while the application is inactive.
    Image* backdropImage = nullptr;
    Rect backdropRect;  ///< The share of `backdropImage` to show; all of it when empty.
    Color backdropColor{0, 0, 0, 0};

private:
    void InvalidateMovie(std::optional<Rect> area) override;
    void OnMovieCommand(const std::string& command, const std::string& args) override;

    void FollowApplicationFocus(bool active);
    void RenderDirtyArea();
    void ForwardMouse(FlashPlayer::MouseEvent event, int atX, int atY);
    void ShowMovieCursor(CursorKind cursor);

    std::unique_ptr<MemoryImage> renderImage;
    std::optional<Rect> dirtyRect;  ///< What the player still has to render.
    int pauseCount = 0;
    bool pausedForInactive = false;
    std::unique_ptr<FlashPlayer> player;  ///< Last, since it may call the widget as it starts and ends.
};

}  // namespace Lark
