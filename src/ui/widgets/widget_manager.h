// The root of the widget tree: it routes input and runs the update and redraw passes.
#pragma once

#include <array>
#include <limits>
#include <vector>

#include "display/geometry.h"
#include "platform/keys.h"
#include "ui/widgets/widget_container.h"

namespace Lark {

class Image;
class WidgetHost;

/// What a modal widget replaced, to be restored when it goes.
struct ModalLayerRecord {
    Widget* widget = nullptr;
    Widget* prevModalWidget = nullptr;
    Widget* prevFocusWidget = nullptr;
    WidgetFlagMasks prevMasks;
};

/// Mouse positions are in play-area coordinates; `clicks` is a click value (see mouse_button.h).
class WidgetManager : public WidgetContainer {
public:
    explicit WidgetManager(WidgetHost* host);

    /// Both return whether the manager is dirty.
    bool UpdateStep();
    bool UpdateStepFraction(float fraction);
    /// Draws the dirty top-level widgets into `screenImage`; false when there were none.
    bool DrawScreen();
    void QueueOverlay(Widget* widget);
    /// Draws the waiting overlays whose priority is below `maxPriority`.
    void DrawQueuedOverlays(int maxPriority);
    [[nodiscard]] int GetDefaultFlags() const;
    [[nodiscard]] FlagContext InitFlagContext() const;

    /// Maps `source`, in the window, onto `dest`, in the play area, and sizes the manager.
    void SetMouseMapping(const Rect& source, const Rect& dest);
    void MapMousePoint(int& atX, int& atY) const;
    /// The mouse moved: a drag while a press lasts, otherwise a move.
    void MouseMoveInput(int atX, int atY);
    void MouseMove(int atX, int atY);
    void MouseDrag(int atX, int atY);
    void MouseDown(int atX, int atY, int clicks);
    /// Here the click value comes first.
    void MouseUp(int clicks, int atX, int atY);
    void MouseWheel(int delta);
    void MouseExit();
    /// Looks again at what is under the resting mouse.
    void RefreshMouseOver();
    /// Ends a press as though its buttons had come up.
    void CancelPressedWidget();
    [[nodiscard]] bool IsLeftButtonHeld() const;
    /// Nothing when the widget there is disabled.
    WidgetHit GetWidgetAt(int atX, int atY);
    WidgetHit GetWidgetAtUnchecked(int atX, int atY);
    void RemovePopupWidget();

    void KeyDown(int key);
    void KeyUp(int key);
    void KeyChar(char character);
    void SetFocus(Widget* widget) override;
    void OnAppFocusGained();
    void OnAppFocusLost();

    /// Applies `masks` to every widget below `widget`.
    void PushModalLayer(Widget* widget, const WidgetFlagMasks& masks);
    /// The widgets below go on updating and drawing, but get neither mouse nor focus.
    void PushModalLayerDefault(Widget* widget);
    /// Ends the newest layer if it is this widget's, with the layers under it whose widgets are gone.
    void PopModalLayer(Widget* widget);
    void SetModalLayer(const WidgetFlagMasks& masks, Widget* widget);

    void ForgetWidget(Widget* widget) override;
    /// Also drops the references that a disabled widget keeps: modal records and queued overlays.
    void ForgetDetachedWidget(Widget* widget);

    WidgetHost* app;
    Image* screenImage = nullptr;
    Graphics* drawGraphics = nullptr;    ///< Null outside a redraw pass.
    Widget* defaultTabWidget = nullptr;  ///< Receives Ctrl+Tab.
    Widget* popupWidget = nullptr;       ///< Removed by a press outside it.
    bool appHasFocus = true;

    Widget* focusWidget = nullptr;
    Widget* pressedWidget = nullptr;  ///< Keeps the mouse until the last of its buttons comes up.
    Widget* overWidget = nullptr;
    Widget* baseModalWidget = nullptr;

    int defaultFlags = WidgetFlags::kDefault;
    WidgetFlagMasks inactiveMasks;  ///< Applied while the application is inactive.
    WidgetFlagMasks belowModalMasks;
    WidgetFlagMasks defaultModalMasks{.removeFlags = WidgetFlags::kMouse | WidgetFlags::kFocus};

    Rect mouseDestRect;
    Rect mouseSourceRect;
    bool mouseInWindow = false;
    int lastMouseX = 0;
    int lastMouseY = 0;
    int pressedButtons = 0;  ///< The `ButtonBit`s that went down during the current press.
    int heldButtons = 0;     ///< The `ButtonBit`s that are physically held.
    std::array<bool, platform::kKeyCount> keyDown{};

private:
    struct Overlay {
        Widget* widget;  ///< Null once drawn.
        int priority;
    };
    static constexpr int kNoOverlay = std::numeric_limits<int>::max();

    [[nodiscard]] Graphics GraphicsFor(const Widget& widget) const;
    bool DrawDirtyWidgets();
    void EnterWidget(Widget* widget);
    void LeaveWidget(Widget* widget);
    void DropHover();
    void DropPress();
    void SendMouseUps(Widget* widget, int buttons);
    void RecordKey(int key, bool down);

    std::vector<Overlay> overlays;
    int minOverlayPriority = kNoOverlay;
    std::vector<ModalLayerRecord> modalLayers;  ///< The newest last.
};

}  // namespace Lark
