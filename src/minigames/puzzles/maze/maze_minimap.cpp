#include "minigames/puzzles/maze/maze_minimap.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/tint_scope.h"

using Lark::Point;
using Lark::Rect;

namespace {

constexpr int kBackgroundMargin = 5;
constexpr int kBorder = 1;
constexpr int kRimWidth = 10;
constexpr Lark::Color kWalkedTint{180, 180, 180};
constexpr uint32_t kColorBits = 0x00FFFFFF;

/// How much a pixel at that distance from a cell, along each axis, is uncovered.
int RimAlpha(int across, int down) {
    if (std::max(across, down) >= kRimWidth) return 0;
    const double share = std::min(1.0, std::hypot(across, down) / kRimWidth);
    const int alpha = 255 - Lark::Trunc(255 * share);
    // The rim is a nest of rings, whose corners belong to two sides.
    return across == down ? 2 * alpha : alpha;
}

}  // namespace

MazeMinimap::MazeMinimap(const SimpleXmlNode& node, ImageHandle backgroundPicture, const MazeGrid& grid,
                         const MazeScenery& scenery)
    : grid(grid),
      background(std::move(backgroundPicture)),
      position(ParseIntPair(node.GetString("pos"))),
      cellSize(std::max(0, background->width - kBackgroundMargin) / grid.GetWidth()),
      map(grid.GetWidth() * cellSize + 2 * kBorder, grid.GetHeight() * cellSize + 2 * kBorder),
      mapOffset(Point{background->width - map.image->width, background->height - map.image->height} / 2),
      partyMark(node.GetString("position")),
      exitMark(node.GetString("exit")),
      visited(scenery.GetCells().size()) {
    map.image->SetAlphaMode(true, true);
    {
        const TintScope tint(&map.graphics, kWalkedTint);
        map.graphics.DrawImage(background.get(), -mapOffset.x, -mapOffset.y);
        DrawWalls(scenery);
    }
    for (uint32_t& pixel : std::span(map.image->GetBits(), map.image->PixelCount())) pixel &= kColorBits;
    map.image->MarkBitsChanged();
}

void MazeMinimap::DrawWalls(const MazeScenery& scenery) {
    for (const MazeCell& cell : scenery.GetCells()) {
        for (const MazeDecal& decal : cell.decals) {
            if (decal.z != MazeDecal::kLightZ && decal.z != MazeDecal::kWallZ &&
                decal.z != MazeDecal::kCornerZ) {
                continue;
            }
            graphic::AnimatedImageGraphic small = decal.graphic;
            small.SetScale(static_cast<float>(cellSize) / kMazeCellSize);
            small.SetTopLeft(ToPointF(cell.place * cellSize + Point{kBorder, kBorder}));
            small.Draw(&map.graphics);
        }
    }
}

void MazeMinimap::Visit(Point cell) {
    if (cellSize == 0 || !grid.Contains(cell) || visited[grid.IndexOf(cell)]) return;
    visited[grid.IndexOf(cell)] = true;
    Reveal(cell);
}

void MazeMinimap::Reveal(Point cell) {
    const Rect square(kBorder + cell.x * cellSize, kBorder + cell.y * cellSize, cellSize, cellSize);
    const Rect area =
        Rect(square.x - kRimWidth, square.y - kRimWidth, cellSize + 2 * kRimWidth, cellSize + 2 * kRimWidth)
            .Intersection(map.image->GetRect());
    uint32_t* pixels = map.image->GetBits();
    for (int y = area.y; y < area.Bottom(); ++y) {
        const int down = std::max({0, square.y - y, y - square.Bottom() + 1});
        for (int x = area.x; x < area.Right(); ++x) {
            const int across = std::max({0, square.x - x, x - square.Right() + 1});
            uint32_t& pixel = pixels[y * map.image->width + x];
            pixel =
                std::min<uint32_t>(255, (pixel >> 24) + RimAlpha(across, down)) << 24 | (pixel & kColorBits);
        }
    }
    map.image->MarkBitsChanged();
}

void MazeMinimap::Update(float seconds) {
    exitMark.Update(seconds);
    partyMark.Update(seconds);
}

Lark::Rect MazeMinimap::GetScreenRect() const {
    return {position.x, position.y, background->width, background->height};
}

void MazeMinimap::Draw(Lark::Graphics* g, Point partyCell, Point exitCell) {
    g->DrawImage(background.get(), position.x, position.y);
    g->DrawImage(map.image.get(), position.x + mapOffset.x, position.y + mapOffset.y);
    DrawMark(g, partyMark, partyCell);
    DrawMark(g, exitMark, exitCell);
}

void MazeMinimap::DrawMark(Lark::Graphics* g, ParticlesWrapper& mark, Point cell) const {
    if (!grid.Contains(cell)) return;
    const Point size{map.image->width / grid.GetWidth(), map.image->height / grid.GetHeight()};
    mark.MoveTo(ToPointF(position + mapOffset + Point{size.x * cell.x, size.y * cell.y} + size / 2));
    mark.Draw(g);
}
