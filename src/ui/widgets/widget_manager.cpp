// The manager's update and redraw passes and its modal layers. Input is in widget_manager_input.cpp.

#include "ui/widgets/widget_manager.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "display/ddraw/dd_image.h"
#include "display/graphics.h"
#include "ui/widgets/widget.h"
#include "ui/widgets/widget_host.h"

namespace Lark {

WidgetManager::WidgetManager(WidgetHost* host) : app(host) {
    widgetManager = this;
}

int WidgetManager::GetDefaultFlags() const {
    return appHasFocus ? defaultFlags : inactiveMasks.Apply(defaultFlags);
}

FlagContext WidgetManager::InitFlagContext() const {
    const int flags = GetDefaultFlags();
    return {.aboveModalFlags = flags,
            .belowModalFlags = belowModalMasks.Apply(flags),
            .aboveModal = baseModalWidget == nullptr};
}

bool WidgetManager::UpdateStep() {
    FlagContext context = InitFlagContext();
    lastManagerUpdateCount = ++updateCount;
    UpdateTree(context);
    return dirty;
}

bool WidgetManager::UpdateStepFraction(float fraction) {
    FlagContext context = InitFlagContext();
    UpdateFractionTree(context, fraction);
    return dirty;
}

// Drawing

bool WidgetManager::DrawScreen() {
    overlays.clear();
    minOverlayPriority = kNoOverlay;

    Graphics g(screenImage);
    drawGraphics = &g;
    // One lock for the whole pass spares every drawing call its own.
    auto* surface = dynamic_cast<DDImage*>(screenImage);
    const bool locked = surface && surface->LockSurface();

    const bool drewSomething = DrawDirtyWidgets();
    DrawQueuedOverlays(kNoOverlay);

    if (locked) surface->UnlockSurface();
    drawGraphics = nullptr;
    return drewSomething;
}

bool WidgetManager::DrawDirtyWidgets() {
    FlagContext context = InitFlagContext();
    bool drewSomething = false;
    for (Widget* widget : std::vector(children.begin(), children.end())) {
        if (!HasWidget(widget)) continue;
        if (widget == baseModalWidget) context.aboveModal = true;
        if (!widget->dirty || !widget->visible) continue;
        Graphics g = GraphicsFor(*widget);
        widget->DrawTree(context, &g);
        widget->dirty = false;
        drewSomething = true;
    }
    return drewSomething;
}

Graphics WidgetManager::GraphicsFor(const Widget& widget) const {
    Graphics g(*drawGraphics);
    g.Translate(widget.x - mouseDestRect.x, widget.y - mouseDestRect.y);
    const bool smooth = app->IsHardwareDrawing();
    g.SetNearestStretch(!smooth);
    g.SetBilinearFiltering(smooth);
    return g;
}

void WidgetManager::QueueOverlay(Widget* widget) {
    constexpr int kOverlayPriority = 0;
    overlays.push_back({widget, kOverlayPriority});
    minOverlayPriority = std::min(minOverlayPriority, kOverlayPriority);
}

void WidgetManager::DrawQueuedOverlays(int maxPriority) {
    while (drawGraphics && minOverlayPriority < maxPriority) {
        const int due = std::exchange(minOverlayPriority, kNoOverlay);
        // By index, since an overlay may queue another.
        for (size_t i = 0; i < overlays.size(); ++i) {
            if (!overlays[i].widget) continue;
            if (overlays[i].priority != due) {
                minOverlayPriority = std::min(minOverlayPriority, overlays[i].priority);
                continue;
            }
            Widget* widget = std::exchange(overlays[i].widget, nullptr);
            Graphics g = GraphicsFor(*widget);
            widget->DrawOverlayAt(&g, due);
        }
    }
}

// Modal layers

void WidgetManager::PushModalLayer(Widget* widget, const WidgetFlagMasks& masks) {
    modalLayers.push_back({widget, baseModalWidget, focusWidget, belowModalMasks});
    SetModalLayer(masks, widget);
}

void WidgetManager::PushModalLayerDefault(Widget* widget) {
    PushModalLayer(widget, defaultModalMasks);
}

void WidgetManager::PopModalLayer(Widget* widget) {
    if (modalLayers.empty() || modalLayers.back().widget != widget) return;
    ModalLayerRecord layer;
    do {
        layer = modalLayers.back();
        modalLayers.pop_back();
        SetModalLayer(layer.prevMasks, layer.prevModalWidget);
        if (!focusWidget && layer.prevFocusWidget) {
            focusWidget = layer.prevFocusWidget;
            focusWidget->OnFocusGained();
        }
    } while (!layer.prevModalWidget && !modalLayers.empty());
}

void WidgetManager::SetModalLayer(const WidgetFlagMasks& masks, Widget* widget) {
    baseModalWidget = widget;
    belowModalMasks = masks;
    if (masks.removeFlags & WidgetFlags::kMouse) {
        if (IsBelow(overWidget, widget)) DropHover();
        if (IsBelow(pressedWidget, widget)) DropPress();
    }
    if ((masks.removeFlags & WidgetFlags::kFocus) && IsBelow(focusWidget, widget)) {
        std::exchange(focusWidget, nullptr)->OnFocusLost();
    }
}

// Forgetting

void WidgetManager::ForgetWidget(Widget* widget) {
    if (!widget) return;
    if (widget == overWidget) DropHover();
    if (widget == pressedWidget) DropPress();
    if (widget == focusWidget) std::exchange(focusWidget, nullptr)->OnFocusLost();
    if (widget == baseModalWidget) baseModalWidget = nullptr;
}

void WidgetManager::ForgetDetachedWidget(Widget* widget) {
    ForgetWidget(widget);
    const auto forget = [widget](Widget*& reference) {
        if (reference == widget) reference = nullptr;
    };
    for (ModalLayerRecord& layer : modalLayers) {
        forget(layer.prevModalWidget);
        forget(layer.prevFocusWidget);
    }
    for (Overlay& overlay : overlays) forget(overlay.widget);
    forget(defaultTabWidget);
}

}  // namespace Lark
