#include "ui/widgets/widget_container.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "display/graphics.h"
#include "ui/widgets/widget.h"
#include "ui/widgets/widget_host.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {
namespace {

/// Applies a container's masks for as long as a walk is inside it. The above-modal switch is not put
/// back: all that a walk meets after the modal widget lies above it.
class ScopedMasks {
public:
    ScopedMasks(FlagContext& context, const WidgetFlagMasks& masks) : context(context), saved(context) {
        context.aboveModalFlags = masks.Apply(context.aboveModalFlags);
        context.belowModalFlags = masks.Apply(context.belowModalFlags);
    }
    ~ScopedMasks() {
        context.aboveModalFlags = saved.aboveModalFlags;
        context.belowModalFlags = saved.belowModalFlags;
    }

private:
    FlagContext& context;
    const FlagContext saved;
};

/// Visits the children back to front; the visit may add, remove and reorder them.
template <class Visit>
void ForEachChild(const WidgetContainer& container, Visit visit) {
    for (Widget* child : std::vector(container.children.begin(), container.children.end())) {
        if (container.HasWidget(child)) visit(child);
    }
}

bool IsModalWidget(const WidgetManager* manager, const Widget* widget) {
    return manager && manager->baseModalWidget == widget;
}

void Detach(Widget* widget) {
    WidgetManager* manager = widget->widgetManager;
    if (!manager) return;
    ForEachChild(*widget, Detach);
    manager->ForgetDetachedWidget(widget);
    widget->OnRemovedFromManager(manager);
    widget->InvalidateFull();
    widget->widgetManager = nullptr;
}

void ForgetSubtree(WidgetManager& manager, Widget* widget) {
    ForEachChild(*widget, [&](Widget* child) { ForgetSubtree(manager, child); });
    manager.ForgetDetachedWidget(widget);
}

/// Whichever of the two is drawn first, or null when the subtree holds neither.
const Widget* FirstDrawn(const WidgetContainer& container, const Widget* a, const Widget* b) {
    for (const Widget* child : container.children) {
        if (child == a || child == b) return child;
        if (const Widget* found = FirstDrawn(*child, a, b)) return found;
    }
    return nullptr;
}

bool Covers(const Widget& cover, const Rect& area) {
    return !cover.hasTransparencies && !cover.translucent && cover.Contains(area.x, area.y) &&
           cover.Contains(area.Right() - 1, area.Bottom() - 1);
}

}  // namespace

Rect WidgetContainer::GetRect() const {
    return {x, y, width, height};
}

Point WidgetContainer::GetAbsPos() const {
    return parent ? parent->GetAbsPos() + Point{x, y} : Point{x, y};
}

bool WidgetContainer::Intersects(const WidgetContainer* other) const {
    return GetRect().Intersects(other->GetRect());
}

// Membership

void WidgetContainer::AddWidget(Widget* widget) {
    if (HasWidget(widget)) return;
    Insert(widget, children.end());
    widget->widgetManager = widgetManager;
    widget->parent = this;
    if (WidgetManager* manager = widgetManager) {
        widget->OnAddedToManager(manager);
        widget->InvalidateFull();
        manager->RefreshMouseOver();
    }
    Invalidate();
}

void WidgetContainer::RemoveWidget(Widget* widget) {
    if (!HasWidget(widget)) return;
    WidgetManager* manager = widget->widgetManager;
    Detach(widget);

    // The hooks that just ran may have removed the widget themselves.
    const Position position = Find(widget);
    if (position == children.end()) return;
    widget->parent = nullptr;
    Unlink(position);
    // They may also have made the manager look under the mouse, and find the widget still there.
    if (manager) ForgetSubtree(*manager, widget);
}

void WidgetContainer::RemoveAllWidgets(bool deleteThem, bool recursive) {
    while (!children.empty()) {
        Widget* child = children.front();
        RemoveWidget(child);
        if (recursive) child->RemoveAllWidgets(deleteThem, recursive);
        if (deleteThem) delete child;
    }
}

bool WidgetContainer::HasWidget(const Widget* widget) const {
    return std::ranges::find(children, widget) != children.end();
}

void WidgetContainer::OnAddedToManager(WidgetManager* manager) {
    ForEachChild(*this, [&](Widget* child) {
        child->widgetManager = manager;
        child->OnAddedToManager(manager);
        Invalidate();
    });
}

void WidgetContainer::OnRemovedFromManager(WidgetManager* manager) {
    ForEachChild(*this, [&](Widget* child) {
        manager->ForgetWidget(child);
        child->OnRemovedFromManager(manager);
        child->widgetManager = nullptr;
    });
    if (manager->popupWidget == this) manager->popupWidget = nullptr;
}

WidgetContainer::Position WidgetContainer::Find(const WidgetContainer* child) {
    return std::find(children.begin(), children.end(), child);
}

void WidgetContainer::Unlink(Position position) {
    if (position == updateIterator) {
        ++updateIterator;
        updateIteratorModified = true;
    }
    children.erase(position);
}

// Order

/// Inserts as near to `from` as keeps the list sorted.
void WidgetContainer::Insert(Widget* widget, Position from) {
    while (from != children.end() && (*from)->zOrder < widget->zOrder) ++from;
    while (from != children.begin() && (*std::prev(from))->zOrder > widget->zOrder) --from;
    children.insert(from, widget);
}

template <class StartPosition>
void WidgetContainer::Reorder(Widget* widget, StartPosition start) {
    const Position position = Find(widget);
    if (position == children.end()) return;
    const Position nextBefore = std::next(position);
    Unlink(position);
    Insert(widget, start());
    if (std::next(Find(widget)) != nextBefore) widget->InvalidateFull();
    widget->OnZOrderChanged();
}

void WidgetContainer::RaiseToTop(Widget* widget) {
    Reorder(widget, [&] { return children.end(); });
}

void WidgetContainer::LowerToBottom(Widget* widget) {
    Reorder(widget, [&] { return children.begin(); });
}

void WidgetContainer::PlaceBelow(Widget* widget, Widget* reference) {
    Reorder(widget, [&] { return Find(reference); });
}

void WidgetContainer::PlaceAbove(Widget* widget, Widget* reference) {
    Reorder(widget, [&] { return HasWidget(reference) ? std::next(Find(reference)) : children.end(); });
}

bool WidgetContainer::IsBelow(const Widget* a, const Widget* b) const {
    return a && FirstDrawn(*this, a, b) == a;
}

WidgetHit WidgetContainer::FindWidgetAt(int atX, int atY, int flags) {
    flags = flagMasks.Apply(flags);
    bool belowModal = false;
    for (auto position = children.rbegin(); position != children.rend(); ++position) {
        Widget* child = *position;
        int childFlags = child->flagMasks.Apply(flags);
        if (belowModal) childFlags = widgetManager->belowModalMasks.Apply(childFlags);

        if ((childFlags & WidgetFlags::kMouse) && child->visible) {
            const Point local{atX - child->x, atY - child->y};
            if (const WidgetHit hit = child->FindWidgetAt(local.x, local.y, childFlags); hit.widget)
                return hit;
            if (child->hitTestable && child->GetContentRect().Contains(atX, atY) &&
                child->HitTest(local.x, local.y)) {
                return {child, local};
            }
        }
        belowModal |= IsModalWidget(widgetManager, child);
    }
    return {};
}

// Invalidation. Only top-level widgets are redrawn, each as a whole, so only there does overlap matter.

void WidgetContainer::Invalidate() {
    if (parent) {
        parent->InvalidateChild(this);
    } else {
        dirty = true;
    }
}

void WidgetContainer::InvalidateFull() {
    if (parent) {
        parent->InvalidateChildFull(this);
    } else {
        dirty = true;
    }
}

void WidgetContainer::InvalidateTree() {
    Invalidate();
    for (Widget* child : children) {
        child->dirty = true;
        child->InvalidateTree();
    }
}

void WidgetContainer::InvalidateChild(WidgetContainer* child) {
    if (child->dirty) return;
    Invalidate();
    child->dirty = true;
    if (parent) return;
    if (child->translucent) {
        InvalidateChildFull(child);
    } else if (const Position position = Find(child); position != children.end()) {
        InvalidateInFront(position);
    }
}

void WidgetContainer::InvalidateChildFull(WidgetContainer* child) {
    InvalidateFull();
    child->dirty = true;
    if (parent) return;
    if (const Position position = Find(child); position != children.end()) {
        InvalidateBehind(position);
        InvalidateInFront(position);
    }
}

void WidgetContainer::InvalidateBehind(Position position) {
    const Widget* child = *position;
    const Rect shownArea = child->GetRect().Intersection({0, 0, width, height});
    while (position != children.begin()) {
        Widget* behind = *--position;
        if (!behind->visible) continue;
        if (Covers(*behind, shownArea)) return behind->Invalidate();
        if (behind->Intersects(child)) InvalidateChild(behind);
    }
}

void WidgetContainer::InvalidateInFront(Position position) {
    const Widget* child = *position;
    while (++position != children.end()) {
        Widget* inFront = *position;
        if (inFront->visible && inFront->Intersects(child)) InvalidateChild(inFront);
    }
}

// Updating

void WidgetContainer::Update() {
    ++updateCount;
}

template <class Visit>
void WidgetContainer::WalkChildren(FlagContext& context, Visit visit) {
    for (updateIterator = children.begin(); updateIterator != children.end();) {
        updateIteratorModified = false;
        Widget* child = *updateIterator;
        if (IsModalWidget(widgetManager, child)) context.aboveModal = true;
        visit(child);
        if (!updateIteratorModified) ++updateIterator;
    }
    // A child that waits for a dialog runs whole walks inside this one, which must then stop at the end too.
    updateIteratorModified = true;
}

void WidgetContainer::UpdateTree(FlagContext& context) {
    const ScopedMasks masks(context, flagMasks);
    if (context.Has(WidgetFlags::kInvalidate)) Invalidate();
    if (!widgetManager) return;
    // A walk can meet a reordered widget twice.
    if (context.Has(WidgetFlags::kUpdate) && lastManagerUpdateCount != widgetManager->updateCount) {
        lastManagerUpdateCount = widgetManager->updateCount;
        Update();
    }
    WalkChildren(context, [&](Widget* child) { child->UpdateTree(context); });
}

void WidgetContainer::UpdateFractionTree(FlagContext& context, float fraction) {
    const ScopedMasks masks(context, flagMasks);
    if (!widgetManager) return;
    if (context.Has(WidgetFlags::kUpdate)) UpdateFraction(fraction);
    WalkChildren(context, [&](Widget* child) { child->UpdateFractionTree(context, fraction); });
}

// Drawing

void WidgetContainer::DrawTree(FlagContext& context, Graphics* g) {
    if (widgetManager) widgetManager->DrawQueuedOverlays(priority);
    const ScopedMasks masks(context, flagMasks);
    if (clipEnabled && context.Has(WidgetFlags::kClip)) g->IntersectClipRect(0, 0, width, height);
    if (context.Has(WidgetFlags::kDraw)) {
        g->PushState();
        Draw(g);
        g->PopState();
    }
    DrawVisibleChildren(context, g);
}

void WidgetContainer::DrawChildren(Graphics* g) {
    WidgetManager* manager = widgetManager ? widgetManager : WidgetHost::Current()->GetWidgetManager();
    FlagContext context = manager->InitFlagContext();
    DrawVisibleChildren(context, g);
}

void WidgetContainer::DrawVisibleChildren(FlagContext& context, Graphics* g) {
    ForEachChild(*this, [&](Widget* child) {
        if (!child->visible) return;
        if (IsModalWidget(widgetManager, child)) context.aboveModal = true;
        Graphics childGraphics(*g);
        childGraphics.Translate(child->x, child->y);
        child->DrawTree(context, &childGraphics);
        child->dirty = false;
    });
}

void WidgetContainer::BroadcastDisplayChanged() {
    OnDisplayChanged();
    ForEachChild(*this, [](Widget* child) { child->BroadcastDisplayChanged(); });
}

}  // namespace Lark
