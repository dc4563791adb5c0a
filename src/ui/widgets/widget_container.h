// The ordered child list, the geometry and the tree walks that every widget and the manager share.
#pragma once

#include <list>

#include "display/geometry.h"
#include "ui/widgets/widget_flags.h"

namespace Lark {

class Graphics;
class Widget;
class WidgetManager;

/// The answer of a hit test.
struct WidgetHit {
    Widget* widget = nullptr;
    Point local;  ///< The tested point in that widget's coordinates.
};

/// A container never owns its children, and deleting a widget does not detach it: the owner removes
/// it first.
class WidgetContainer {
public:
    WidgetContainer() = default;
    virtual ~WidgetContainer() = default;
    WidgetContainer(const WidgetContainer&) = delete;
    WidgetContainer& operator=(const WidgetContainer&) = delete;

    [[nodiscard]] virtual Rect GetRect() const;
    [[nodiscard]] virtual Point GetAbsPos() const;
    /// Touching edges do not count.
    [[nodiscard]] bool Intersects(const WidgetContainer* other) const;

    /// Puts the widget in front of every child whose `zOrder` is not higher; a child is added only once.
    virtual void AddWidget(Widget* widget);
    /// Safe during an update walk, which then neither skips nor repeats a child.
    virtual void RemoveWidget(Widget* widget);
    virtual void RemoveAllWidgets(bool deleteThem = false, bool recursive = false);
    [[nodiscard]] bool HasWidget(const Widget* widget) const;
    /// The manager drops its hover, press, focus and modal references to the widget.
    virtual void ForgetWidget(Widget* /*widget*/) {}
    /// The manager moves the keyboard focus.
    virtual void SetFocus(Widget* /*widget*/) {}
    virtual void OnAddedToManager(WidgetManager* manager);
    /// May arrive more than once for one removal.
    virtual void OnRemovedFromManager(WidgetManager* manager);

    // These move a child as far as its `zOrder` allows.
    virtual void RaiseToTop(Widget* widget);
    virtual void LowerToBottom(Widget* widget);
    virtual void PlaceBelow(Widget* widget, Widget* reference);
    virtual void PlaceAbove(Widget* widget, Widget* reference);
    /// Whether drawing this subtree meets `a` before it meets `b`.
    [[nodiscard]] bool IsBelow(const Widget* a, const Widget* b) const;

    /// The front-most widget of this subtree, disabled or not, at a point in this container's coordinates.
    virtual WidgetHit FindWidgetAt(int atX, int atY, int flags);

    /// Has this container drawn again, with what lies over it.
    virtual void Invalidate();
    /// Has what lies behind it drawn again too.
    virtual void InvalidateFull();
    virtual void InvalidateTree();
    virtual void InvalidateChild(WidgetContainer* child);
    virtual void InvalidateChildFull(WidgetContainer* child);

    /// One fixed step of the application.
    virtual void Update();
    virtual void UpdateTree(FlagContext& context);
    /// A share of a step, for smooth movement between two fixed ones.
    virtual void UpdateFraction(float /*fraction*/) {}
    virtual void UpdateFractionTree(FlagContext& context, float fraction);

    /// Draws the container's own content, in its own coordinates.
    virtual void Draw(Graphics* /*g*/) {}
    virtual void DrawTree(FlagContext& context, Graphics* g);
    /// Draws the visible children outside a redraw pass, as into a picture.
    virtual void DrawChildren(Graphics* g);

    virtual void BroadcastDisplayChanged();
    /// The system's colours or the display mode changed.
    virtual void OnDisplayChanged() {}

    std::list<Widget*> children;             ///< Back-most first, sorted by `zOrder`.
    WidgetManager* widgetManager = nullptr;  ///< Null while detached.
    WidgetContainer* parent = nullptr;
    int updateCount = 0;
    bool dirty = false;
    int x = 0;  ///< In the parent's coordinates, as is `y`.
    int y = 0;
    int width = 0;
    int height = 0;
    bool translucent = false;  ///< What lies behind shows through, and is drawn again with it.
    bool clipEnabled = true;
    WidgetFlagMasks flagMasks;  ///< Applied to this container and its subtree.
    int priority = 0;           ///< Overlays of a lower priority lie under this widget.
    int zOrder = 0;

protected:
    int lastManagerUpdateCount = 0;

private:
    using Position = std::list<Widget*>::iterator;

    Position Find(const WidgetContainer* child);
    void Insert(Widget* widget, Position from);
    void Unlink(Position position);
    template <class StartPosition>
    void Reorder(Widget* widget, StartPosition start);
    template <class Visit>
    void WalkChildren(FlagContext& context, Visit visit);
    void DrawVisibleChildren(FlagContext& context, Graphics* g);
    void InvalidateBehind(Position position);
    void InvalidateInFront(Position position);

    Position updateIterator = children.end();
    bool updateIteratorModified = false;
};

}  // namespace Lark
