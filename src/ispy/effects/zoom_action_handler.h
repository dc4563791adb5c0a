// Steers the zoom of a Zoom action: it may hold the close view until a spot is clicked, and it runs a script
// when the zoom is over.
#pragma once

#include <memory>
#include <string>

#include "ispy/actions/action.h"
#include "ispy/zoom_handler.h"
#include "ui/widgets/listeners.h"

class ParticlesWrapper;

namespace ispy {

class SpecialClickWidget;

class ISpyZoomActionHandler : public ZoomHandler, public Lark::ButtonListener {
public:
    /// From the action's own element.
    ISpyZoomActionHandler(Object& owner, const SimpleXmlNode& node);
    ~ISpyZoomActionHandler() override;

    ZoomState OnZoomState(ZoomState state) override;
    ZoomState UpdateZoom(ZoomState state, float seconds) override;
    void DrawOverZoom(Lark::Graphics* g) override;
    [[nodiscard]] bool LocksInput() const override { return true; }

    void OnButtonDepress(int id) override;

private:
    void LoadClick(const SimpleXmlNode& node);
    /// False when there is nothing to click.
    bool AwaitClick();
    void WithdrawClickWidget();

    Object& owner;
    ActionList actions;
    std::string zoomOutSound;
    std::unique_ptr<SpecialClickWidget> clickWidget;   ///< Null when the zoom waits for no click.
    std::unique_ptr<ParticlesWrapper> clickParticles;  ///< They show where to click; never null.
    bool clicked = false;
};

}  // namespace ispy
