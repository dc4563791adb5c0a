// The two hints of the scene jigsaw: a picture that slides in, and a pulse of two groups that belong
// together.
#pragma once

#include <optional>
#include <vector>

#include "minigames/puzzles/scene_jigsaw/ispy_piece.h"

class PictureHint {
public:
    /// Hides the layer. "x" and "y" are where its corner waits, and "time" includes the sliding.
    PictureHint(ispy::Layer& layer, const SimpleXmlNode& node);

    /// False when it has no time to show.
    bool Start();
    /// A click on the picture sends it away.
    void OnClick(Lark::Point point);
    /// True when it has just gone.
    bool Update();

private:
    void SlideAway(Lark::PointF from, float start);

    ispy::Layer& layer;
    float showTime;
    Lark::PointF shown;
    Lark::PointF away;
};

class ConnectHint {
public:
    explicit ConnectHint(float duration) : duration(duration) {}

    void Start(JigSaw& puzzle, JigSaw::Piece& first, JigSaw::Piece& second);
    /// A click on either group ends it.
    void OnClick(Lark::Point point);
    /// True when it has just ended.
    bool Update(float seconds);
    [[nodiscard]] bool IsActive() const { return remaining.has_value(); }

private:
    void PulseGroupOf(JigSaw::Piece& piece);

    float duration;
    std::optional<float> remaining;
    std::vector<ISpyPiece*> pulsing;
};
