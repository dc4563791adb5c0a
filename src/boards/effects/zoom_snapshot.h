// A still of a board that zooms in on a rectangle, holds it and zooms out again.
#pragma once

#include <optional>

#include "ispy/zoom_handler.h"
#include "services/game_services.h"

class ZoomSnapshot {
public:
    /// `source` grows about its centre onto `destination`, by a whole factor on each axis. The handler may be
    /// null.
    ZoomSnapshot(ImageHandle still, const Lark::Rect& source, const Lark::Rect& destination, float zoomTime,
                 float holdTime, ZoomHandler* handler);

    /// True when the zoom has ended.
    bool Update(float seconds);
    void Draw(Lark::Graphics* g) const;

private:
    /// Goes on with the handler's answer.
    void Enter(ZoomState next);
    /// Tells the handler, which has no say in this one.
    void Announce(ZoomState next);

    ImageHandle still;
    Lark::Rect startRect;
    Lark::Rect endRect;
    float zoomTime;
    float holdTime;
    float elapsed = 0;
    ZoomState state = ZoomState::Created;
    ZoomHandler* handler;
    std::optional<InputLock> inputLock;
};
