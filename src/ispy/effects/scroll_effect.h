// Lets a layer drift within a range, or tiles it across the screen so that it drifts without end.
#pragma once

#include "ispy/effects/effect.h"
#include "ispy/scroller.h"

namespace ispy {

class ScrollEffect : public Effect {
public:
    using Effect::Effect;

    void Load(const SimpleXmlNode& node) override;
    /// The range is measured from where the layer is drawn now.
    void Start() override;
    void Update(float seconds) override;
    void Draw(Lark::Graphics* g) override;
    void Stop() override;
    [[nodiscard]] bool IsFinished() const override { return false; }

    /// Puts `placed` on each tile in turn and, if the effect cycles, draws the picture of `drawn` there. The
    /// two are one layer, or a group and one of its members.
    void DrawTiles(Lark::Graphics* g, const Layer& placed, const Layer& drawn) const;

private:
    [[nodiscard]] bool Cycles() const { return motion.x.cycle || motion.y.cycle; }

    ScrollMotion loadedMotion;
    ScrollMotion motion;
    bool moving = false;
    EffectList memberScrollers;
};

/// Draws one member of a scrolling group, so that it keeps its place in the drawing order.
class GroupScrollHelper : public Effect {
public:
    GroupScrollHelper(const ScrollEffect& scroll, const Layer& group, const Layer& member)
        : scroll(scroll), group(group), member(member) {}

    void Draw(Lark::Graphics* g) override { scroll.DrawTiles(g, group, member); }
    [[nodiscard]] bool IsFinished() const override { return scroll.IsFinished(); }

private:
    const ScrollEffect& scroll;
    const Layer& group;
    const Layer& member;
};

}  // namespace ispy
