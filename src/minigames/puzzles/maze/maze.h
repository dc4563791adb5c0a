// A maze being walked, seen from above with the party in the middle of the view.
#pragma once

#include <optional>
#include <string>

#include "minigames/puzzles/maze/maze_heroes.h"
#include "minigames/puzzles/maze/maze_minimap.h"
#include "minigames/puzzles/maze/maze_scenery.h"
#include "minigames/puzzles/maze/maze_walk.h"
#include "minigames/puzzles/refusal_mark.h"

class Maze {
public:
    explicit Maze(const SimpleXml& file);
    Maze(const Maze&) = delete;
    Maze& operator=(const Maze&) = delete;

    /// Walks to the cell under that point of the view. Where no short way leads, the party stops and a
    /// cross marks the place for a moment.
    void OnClick(Lark::Point point);
    void Update(float seconds);
    void SilenceSteps() const;

    void Draw(Lark::Graphics* g);
    /// A row of dots that ends in a pulsing one.
    void DrawPath(Lark::Graphics* g, const MazePath& path, bool fromParty) const;
    void DrawMinimap(Lark::Graphics* g);

    [[nodiscard]] const MazeWalk& GetWalk() const { return walk; }
    /// Empty without a map.
    [[nodiscard]] Lark::Rect GetMinimapRect() const {
        return minimap ? minimap->GetScreenRect() : Lark::Rect{};
    }
    /// Where that cell of the maze lies in the view.
    [[nodiscard]] Lark::Rect GetCellInView(Lark::Point cell) const;
    /// In pixels of the maze, while its cross shows.
    [[nodiscard]] std::optional<Lark::Point> GetRefusedPlace() const { return refusal.GetPlace(); }
    /// Whether a click at that point of the view sets the party walking.
    [[nodiscard]] bool TakesClickAt(Lark::Point point) const;

private:
    static constexpr int kCrossArm = 28;

    void LoadStepsSound(const SimpleXmlNode& node);
    void FadeSteps(bool wasWalking) const;
    void PulseDestination();

    /// The part of the maze that is on the screen.
    [[nodiscard]] Lark::Rect GetView() const;
    void DrawDots(Lark::Graphics* g, Lark::Point start, Lark::Point end) const;

    MazeGrid grid;
    MazeWalk walk;
    MazeScenery scenery;
    MazeHeroes heroes;
    std::optional<MazeMinimap> minimap;
    ImageHandle dot;
    std::string stepsSound;
    float destinationScale = 1;
    float destinationGrowth = 0.05f;  ///< At each update.
    /// As large as a find's mark, so that it shows on the floor's dim stone.
    RefusalMark refusal{kCrossArm};
};
