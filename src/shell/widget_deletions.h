// Widgets that are no longer wanted, kept until no pass of the main loop can still be inside them.
#pragma once

#include <memory>
#include <vector>

namespace Lark {

class Widget;
class WidgetManager;

/// A depth is the number of loop passes that are running inside each other.
class WidgetDeletions {
public:
    WidgetDeletions();
    ~WidgetDeletions();

    void Queue(std::unique_ptr<Widget> widget, int depth);
    /// Deletes, oldest first, all but those that a pass further out has queued. A destructor may queue more.
    void DeleteFrom(int depth, WidgetManager& manager);

private:
    struct Entry {
        std::unique_ptr<Widget> widget;
        int depth;
    };

    std::vector<Entry> entries;
};

}  // namespace Lark
