// The party that walks the maze. It stays in the middle of the view and turns to face the way it goes.
#pragma once

#include <optional>
#include <vector>

#include "graphic/animated_image_graphic.h"
#include "graphic/particles/particles_wrapper.h"
#include "minigames/puzzles/maze/maze_walk.h"

/// The "path" of each `Image` child as a frame.
graphic::AnimatedImageGraphic LoadMazeAnimation(const SimpleXmlNode& node, float framesPerSecond);

class MazeHero {
public:
    MazeHero(const SimpleXmlNode& node, Lark::PointF position);

    void SetWalking(bool walking);
    /// A hero without that look keeps the one it has.
    void SetLook(Facing facing);
    /// `fade` runs from 0 to 1 while one look gives way to the next, and is otherwise not positive.
    void Update(float seconds, float fade);
    void Draw(Lark::Graphics* g);

private:
    struct Look {
        graphic::AnimatedImageGraphic animation;
        Lark::PointF particleOffset;
    };

    Lark::PointF position;
    std::vector<Look> looks;  ///< Never empty.
    ParticlesWrapper particles;
    size_t current = 0;
    std::optional<size_t> previous;
};

class MazeHeroes {
public:
    /// Several heroes stand on a circle around the centre.
    MazeHeroes(const SimpleXmlNode& node, Lark::PointF center);

    void SetWalking(bool walking);
    void SetDirection(Facing newFacing);
    void Update(float seconds);
    void Draw(Lark::Graphics* g);

private:
    std::vector<MazeHero> heroes;
    Facing facing = Facing::Up;
    float switchTime;
    std::optional<float> switchTimer;
};
