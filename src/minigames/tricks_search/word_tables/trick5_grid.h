// Nine tables with a word each, joined by arrows. They go two at a time, always from the squares of the
// colour that the player cannot be on.
#pragma once

#include <memory>
#include <vector>

#include "graphic/image_graphic.h"
#include "graphic/particles/particles_wrapper.h"
#include "graphic/text_graphic.h"

class Trick5Grid {
public:
    static constexpr int kSide = 3;
    static constexpr int kLastStep = 4;

    struct Cell {
        std::unique_ptr<graphic::ImageGraphic> table;
        std::unique_ptr<graphic::NonScaledText> word;
        std::unique_ptr<graphic::ImageGraphic> rightArrow;
        std::unique_ptr<graphic::ImageGraphic> downArrow;
        ParticlesAutoStopWrapper appearing;
        ParticlesAutoStopWrapper vanishing;
    };

    explicit Trick5Grid(const SimpleXmlNode& node);

    /// Step 0 shows the tables and each later one takes two away. No step is done twice, or after a higher.
    void DoStep(int step);
    /// The arrows do not count.
    [[nodiscard]] bool IsIdle() const;
    void Update(float seconds);
    void Draw(Lark::Graphics* g);

    std::vector<Cell> cells;  ///< As they stand on the screen, column by column.

private:
    Cell& At(Lark::Point place) { return cells[place.x * kSide + place.y]; }
    /// Where a cell of the trick's own plan stands on the screen.
    [[nodiscard]] Lark::Point Mirrored(Lark::Point planned) const;
    void DealWords(const std::vector<SimpleXmlNode>& tables);
    void LayOut(const Lark::Rect& area);
    void Appear();
    void RemoveCell(Lark::Point planned, float order);
    void CenterSurvivor();

    float delay;
    float time;
    bool mirrorColumns = false;
    bool mirrorRows = false;
    int stage = -1;
};
