// A spotlight: the screen darkens for a few seconds, except for sparkling holes around the places to look at.
#pragma once

#include <vector>

#include "graphic/image_canvas.h"
#include "graphic/image_graphic.h"
#include "graphic/particles/particles_wrapper.h"

class GeneralHintListener;

class GeneralHint {
public:
    GeneralHint(GeneralHintListener& listener, float duration);

    /// Lights `rectangles`; a hint that is up starts afresh.
    void Show();
    void Hide();
    [[nodiscard]] bool IsShown() const { return shown; }

    void Update(float seconds);
    void Draw(Lark::Graphics* g);

    std::vector<Lark::Rect> rectangles;
    float duration;  ///< In seconds.

private:
    void PlaceParticles();
    void BuildMask();
    void FadeMask(float from, float to);

    GeneralHintListener& listener;
    ParticlesWrapper particles{"ps/general_hint.ps"};
    ImageCanvas canvas;
    graphic::SharedImageGraphic mask;
    ImageHandle holeEdge;
    bool shown = false;
    float elapsed = 0;
};

/// A generous area on the screen that holds the target somewhere near its middle.
[[nodiscard]] Lark::Rect MakeHintRect(const Lark::Rect& target, int minimumSize);
