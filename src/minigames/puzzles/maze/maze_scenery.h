// What there is to see in a maze: its floor, the walls of each cell, and the decorations that the level adds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphic/animated_image_graphic.h"
#include "graphic/particles/particle_lists.h"
#include "minigames/puzzles/maze/maze_grid.h"

class SimpleXml;

/// One of the pictures that all mazes share.
ImageHandle LoadMazePicture(const std::string& name);

struct MazeDecal {
    // The depths of the decals that a cell gets from its walls.
    static constexpr int kLightZ = 100;
    static constexpr int kWallZ = 200;
    static constexpr int kCornerZ = 300;

    /// An animation that plays once now and then, but never close to the party.
    struct Replay {
        void Rearm();

        float least;
        float most;
        float countdown = 0;
    };

    void Update(float seconds, bool farFromParty);

    graphic::AnimatedImageGraphic graphic;
    int z = 0;
    std::optional<Replay> replay{};
};

struct MazeCell {
    /// After all that are no deeper.
    void AddDecal(MazeDecal decal);
    void Update(float seconds, bool farFromParty);

    Lark::Point place;  ///< Its column and row.
    std::vector<MazeDecal> decals{};
    TParticlesWrapperVector particles{};
};

class MazeScenery {
public:
    /// Reads `Images` and `Cells`. A decoration that names no cell or no picture is left out, with a warning.
    MazeScenery(const MazeGrid& grid, const SimpleXml& file);

    /// The party's position is in pixels of the maze.
    void Update(float seconds, Lark::Point party);
    /// `view` is the part of the maze that fills the screen.
    void Draw(Lark::Graphics* g, const Lark::Rect& view);

    [[nodiscard]] const std::vector<MazeCell>& GetCells() const { return cells; }

private:
    void DecorateCells();
    void PlaceDecals(const SimpleXml& file);
    void PlaceParticles(const SimpleXml& file);
    MazeCell* FindCell(const SimpleXmlNode& node);

    void DrawFloor(Lark::Graphics* g, const Lark::Rect& view) const;

    const MazeGrid& grid;
    std::vector<MazeCell> cells;
    ImageHandle floorTile;
    bool floorIsOpaque = false;  ///< Whether a tile hides what lies under it whole.
    ImageHandle shadow;
};
