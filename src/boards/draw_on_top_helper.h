// A layer on which a board draws above its own widgets but below its dialogs. The mouse passes through it.
#pragma once

#include "ui/widgets/widget.h"

class DrawOnTopButBelowDialogsHelper : public Lark::Widget {
public:
    class RedirectTo {
    public:
        virtual ~RedirectTo() = default;
        virtual void DrawOnTop(Lark::Graphics* g) = 0;
        /// After `DrawOnTop`, in front of all that the board draws.
        virtual void DrawInFront(Lark::Graphics* /*g*/) {}
    };

    explicit DrawOnTopButBelowDialogsHelper(RedirectTo& target) : target(target) {
        hitTestable = false;
        translucent = true;
    }

    void Draw(Lark::Graphics* g) override {
        target.DrawOnTop(g);
        target.DrawInFront(g);
    }

private:
    RedirectTo& target;
};
