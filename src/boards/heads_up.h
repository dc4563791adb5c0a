// What the board base needs of the heads-up parts that the boards derived from it bring along.
#pragma once

#include "ui/widgets/widget.h"

class FourStateButton;

class ScorePanel {
public:
    virtual ~ScorePanel() = default;
    /// The bursts and "+N" texts at the places where points were earned.
    virtual void DrawFlyingEffects(Lark::Graphics* g) = 0;
};

/// It is no part of the widget tree: its board passes on its own arrival, removal and size.
class ButtonsBar : public Lark::Widget {
public:
    /// Null when the bar has none.
    virtual FourStateButton* GetHelpButton() = 0;
};
