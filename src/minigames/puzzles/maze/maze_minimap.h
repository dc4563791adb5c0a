// The small map of a maze, which shows only the cells that the party has walked through.
#pragma once

#include <vector>

#include "graphic/image_canvas.h"
#include "graphic/particles/particles_wrapper.h"
#include "minigames/puzzles/maze/maze_scenery.h"

class MazeMinimap {
public:
    /// From a `Minimap` element and the picture that it names. The grid must have cells.
    MazeMinimap(const SimpleXmlNode& node, ImageHandle background, const MazeGrid& grid,
                const MazeScenery& scenery);

    /// Uncovers the cell, and a soft rim around it, the first time.
    void Visit(Lark::Point cell);
    void Update(float seconds);
    void Draw(Lark::Graphics* g, Lark::Point partyCell, Lark::Point exitCell);
    /// Where its paper lies on the screen.
    [[nodiscard]] Lark::Rect GetScreenRect() const;

private:
    void DrawWalls(const MazeScenery& scenery);
    void Reveal(Lark::Point cell);
    void DrawMark(Lark::Graphics* g, ParticlesWrapper& mark, Lark::Point cell) const;

    const MazeGrid& grid;
    ImageHandle background;
    Lark::Point position;
    int cellSize;
    ImageCanvas map;
    Lark::Point mapOffset;  ///< Within the background.
    ParticlesWrapper partyMark;
    ParticlesWrapper exitMark;
    std::vector<bool> visited;
};
