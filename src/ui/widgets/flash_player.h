// The interface between a movie widget and the player that it hosts.
#pragma once

#include <optional>
#include <string>

#include "display/geometry.h"
#include "ui/widgets/cursor_kind.h"

namespace Lark {

class Graphics;

/// What a player may ask of its widget. Coordinates are the movie's own, here and below.
class FlashSite {
public:
    virtual ~FlashSite() = default;
    /// Asks to render an area again, or with none the whole movie.
    virtual void InvalidateMovie(std::optional<Rect> area) = 0;
    /// The movie's script sent a command.
    virtual void OnMovieCommand(const std::string& command, const std::string& args) = 0;
};

/// A player has no window: it renders when asked, over whatever is there already.
class FlashPlayer {
public:
    enum class MouseEvent { Move, LeftDown, LeftDrag, LeftUp };

    virtual ~FlashPlayer() = default;
    virtual void SetMovie(const std::string& absolutePath) = 0;
    virtual void SetQuality(const std::string& quality) = 0;
    virtual void SetSize(int width, int height) = 0;
    /// False when the movie cannot be played.
    virtual bool Play() = 0;
    virtual void StopPlay() = 0;
    virtual void Rewind() = 0;
    virtual void GotoFrame(int frame) = 0;
    virtual bool IsPlaying() = 0;
    virtual int CurrentFrame() = 0;
    virtual std::string GetVariable(const std::string& name) = 0;
    virtual void Render(Graphics* g) = 0;
    virtual void SendMouse(MouseEvent event, Point at) = 0;
    /// The system cursor that the movie wants at the last mouse position, if it has set one.
    virtual std::optional<CursorKind> GetCursor() = 0;
};

}  // namespace Lark
