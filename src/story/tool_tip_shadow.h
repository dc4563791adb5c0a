// Darkens the screen but for a spotlight, which glides to its place and pulses there inside a ring of sparks.
#pragma once

#include "graphic/particles/particles_wrapper.h"
#include "graphic/selection_mask_drawer.h"
#include "story/bubble.h"

class SimpleXml;

class ToolTipShadowWidget : public ForwardingWidget {
public:
    /// Clicks go to `clickOwner`, which may be null.
    explicit ToolTipShadowWidget(Lark::Widget* clickOwner);

    /// From the last spot.
    void MoveSpotTo(const Lark::Rect& spot);
    /// From the whole screen.
    void OpenSpotAt(const Lark::Rect& spot);
    void FinishMove() { time = moveTime; }
    [[nodiscard]] bool IsMoving() const { return time < moveTime; }
    [[nodiscard]] Lark::Rect GetSpotRect() const;

    void Update() override;
    void Draw(Lark::Graphics* g) override;

    bool showClickPicture = true;

private:
    ToolTipShadowWidget(Lark::Widget* clickOwner, const SimpleXml& settings);

    SelectionMaskDrawer mask;
    Lark::Color shadowColor;
    float moveTime;
    float pulseTime;
    float pulseScale;
    float particlePulseScale;
    ParticleHighlight outline;
    ImageHandle clickPicture;
    Lark::Point clickPlace;

    Lark::Rect from;
    Lark::Rect to;
    float time = 0;
};
