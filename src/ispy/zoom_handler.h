// How the owner of a board's zoom follows and steers it.
#pragma once

namespace Lark {
class Graphics;
}

enum class ZoomState {
    Created,
    ZoomingIn,
    Holding,
    ZoomingOut,
    Ended,
    Waiting,  ///< The zoom stands still until its handler answers with another state.
};

class ZoomHandler {
public:
    virtual ~ZoomHandler() = default;

    /// The zoom has entered a state. After `Holding` and `ZoomingOut` it goes on with the answer.
    virtual ZoomState OnZoomState(ZoomState state) = 0;
    /// Comes before each step of the zoom; the answer becomes its state.
    virtual ZoomState UpdateZoom(ZoomState state, float seconds) = 0;
    virtual void DrawOverZoom(Lark::Graphics* g) = 0;
    /// Whether the zoom locks the mouse from its start to its end.
    [[nodiscard]] virtual bool LocksInput() const = 0;
};
