// The pieces of type as they are seen: tiles with mirrored letters, their flights, and the print they make.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "graphic/image_graphic.h"

class SimpleXml;

/// There is one tile for each character of the text.
class TypeTiles {
public:
    TypeTiles() = default;
    /// Reads `Char`, `Text` and `Table`.
    TypeTiles(const SimpleXml& meta, std::u16string_view text);

    [[nodiscard]] size_t GetCount() const { return cells.size(); }
    [[nodiscard]] const Lark::Rect& GetRect(size_t cell) const { return cells[cell].rect; }
    [[nodiscard]] Lark::PointF GetCenter(size_t cell) const;
    [[nodiscard]] std::optional<size_t> CellAt(Lark::Point point) const;

    /// Exchanges the two letters, which fly to their new places; the first sets out from `start`.
    void Swap(size_t first, size_t second, Lark::PointF start);
    /// Makes the tile swell twice, highlighted.
    void Pulse(size_t cell);
    void Update(float seconds);
    [[nodiscard]] bool IsMoving() const { return !copies.empty(); }
    [[nodiscard]] bool IsPulsing() const;

    /// Nothing for a space, or for a tile whose copy is flying.
    void DrawCell(Lark::Graphics* g, size_t cell, bool highlighted, Lark::Point shift = {}) const;
    void DrawCellEnlarged(Lark::Graphics* g, size_t cell, bool highlighted) const;
    void DrawCopies(Lark::Graphics* g) const { DrawGraphicList(copies, g); }
    /// What the type leaves on paper: all the letters, mirrored once more.
    [[nodiscard]] ImageHandle MakeImpression() const;

private:
    struct Cell {
        ImageHandle tile;
        ImageHandle letter;
        Lark::Rect rect;
        bool space;
    };

    /// A copy of a tile, which is shown in its stead while it moves. Its own image is the letter.
    struct Anim : graphic::SharedImageGraphic {
        using SharedImageGraphic::SharedImageGraphic;
        void Draw(Lark::Graphics* g) override;

        size_t cell = 0;
        ImageHandle tile;
        bool highlighted = false;
    };

    Anim& AddCopy(size_t cell, bool highlighted);
    void Fly(size_t cell, Lark::PointF from, Lark::PointF to);
    void DrawTile(Lark::Graphics* g, size_t cell, const Lark::Rect& rect, bool highlighted,
                  const Lark::Color& ink) const;

    std::vector<Cell> cells;
    ImageHandle highlightTile;
    int sideMargin = 0;
    std::vector<std::unique_ptr<Anim>> copies;
};
