// What a scene's scripts and close-ups ask of the board that is on the screen.
#pragma once

#include <string>

#include "display/geometry.h"
#include "services/game_services.h"
#include "ui/widgets/widget.h"

class ZoomHandler;

namespace ispy {

class SceneBoard {
public:
    virtual ~SceneBoard() = default;

    /// Null when the current screen is not a board.
    static SceneBoard* Current() {
        return dynamic_cast<SceneBoard*>(GameServices::Instance().GetCurrentScreen());
    }

    virtual void ShowTutorial(const std::string& topic, bool forced) = 0;
    virtual void PlayStoryDialog(const std::string& name) = 0;
    /// Offers the skip button, which can be pressed after that many seconds, or withdraws it.
    virtual void ShowSkipButton(bool enable, float seconds) = 0;
    /// Zooms a still of the board until `source` fills `destination`, holds it and zooms back, unless a zoom
    /// is running. The handler is borrowed and may be null.
    virtual void StartZoomSnapshot(const Lark::Rect& source, const Lark::Rect& destination, float zoomTime,
                                   float holdTime, ZoomHandler* handler) = 0;
};

}  // namespace ispy
