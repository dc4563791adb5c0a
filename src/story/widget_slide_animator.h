// Slides buttons in from the right edge of the screen, and out again.
#pragma once

#include <vector>

#include "display/geometry.h"

namespace Lark {
class ButtonWidget;
}

class WidgetSlideAnimator {
public:
    /// Starts or reverses a slide. With `manage`, the button is in the widget tree only while it shows.
    void Slide(Lark::ButtonWidget* button, bool in, bool manage);
    void Update(float seconds);
    /// For a button that is about to be deleted.
    void Forget(const Lark::ButtonWidget* button);

private:
    struct Entry {
        Lark::ButtonWidget* button;
        Lark::Point start;
        Lark::Point target;
        Lark::Point home;
        bool in;
        bool manage;
        float time = 0;
    };

    static void Finish(const Entry& entry);

    std::vector<Entry> entries;
};
