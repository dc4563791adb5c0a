#include "minigames/puzzles/letter_swap/type_tiles.h"

#include <algorithm>
#include <utility>

#include "base/diag/warning.h"
#include "base/random.h"
#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "display/font.h"
#include "display/geometry_readers.h"
#include "graphic/effectors.h"
#include "graphic/image_canvas.h"
#include "graphic/tint_scope.h"
#include "services/game_services.h"
#include "services/xml_values.h"

using graphic::ScaleEffector;
using Lark::Point;
using Lark::PointF;
using Lark::Rect;

namespace {

constexpr float kSwollen = 1.5f;
constexpr int kEnlargement = 4;
constexpr int kImpressionFoot = 20;

ImageHandle Mirrored(const refs::counted_handle<Lark::MemoryImage>& image) {
    for (int y = 0; y < image->height; ++y) {
        uint32_t* row = image->GetBits() + static_cast<size_t>(y) * image->width;
        std::reverse(row, row + image->width);
    }
    image->MarkBitsChanged();
    return image;
}

ImageHandle CastLetter(char16_t character, const Lark::Image& tile, Lark::Font& font,
                       const Lark::Color& color) {
    ImageCanvas canvas(tile.width, tile.height);
    const std::u16string_view text(&character, 1);
    canvas.graphics.SetFont(&font);
    canvas.graphics.SetColor(color);
    if (!Lark::IsSpace(character)) {
        canvas.graphics.DrawString(text, (tile.width - font.StringWidth(text)) / 2,
                                   (tile.height - font.GetHeight()) / 2 + font.GetAscent());
    }
    return Mirrored(canvas.image);
}

/// Never empty.
std::vector<ImageHandle> LoadTiles(const SimpleXml& meta) {
    std::vector<ImageHandle> tiles;
    for (SimpleXmlNode node = meta.GetRoot("Char"); node; node.Next()) {
        ImageHandle tile = GameServices::Instance().LoadImageForDisplay(node.GetString("path"));
        if (tile) tiles.push_back(std::move(tile));
    }
    if (tiles.empty()) {
        Lark::WarnAboutFile(meta.GetPath(), "there is no picture for the type");
        tiles.emplace_back(ImageCanvas(1, 1).image);
    }
    return tiles;
}

}  // namespace

TypeTiles::TypeTiles(const SimpleXml& meta, std::u16string_view text) {
    const std::vector<ImageHandle> tiles = LoadTiles(meta);
    highlightTile = tiles.back();
    sideMargin = tiles.front()->width;
    Lark::Font& font = *GameServices::Instance().GetFont(meta.GetRoot("Text").GetString("font"));
    const Lark::Color color = XmlReadColor(meta.GetRoot("Text"), "color");
    const Point start = ReadXmlPoint(meta.GetRoot("Table"));
    const Point step = ReadXmlPoint(meta.GetRoot("Table"), "dx", "dy");

    Point pen = start;
    for (const char16_t character : text) {
        const ImageHandle& tile = tiles[Lark::GameRandBelow(static_cast<int>(tiles.size()) - 1)];
        cells.push_back({tile, CastLetter(character, *tile, font, color),
                         Rect(pen.x, pen.y, tile->width, tile->height), Lark::IsSpace(character)});
        pen = character == u'\n' ? Point{start.x, pen.y + step.y} : Point{pen.x + step.x, pen.y};
    }
}

PointF TypeTiles::GetCenter(size_t cell) const {
    const Rect& rect = cells[cell].rect;
    return Lark::ToPointF({2 * rect.x + rect.width, 2 * rect.y + rect.height}) / 2;
}

std::optional<size_t> TypeTiles::CellAt(Point point) const {
    const auto cell =
        std::ranges::find_if(cells, [point](const Cell& each) { return each.rect.Contains(point); });
    return cell == cells.end() ? std::nullopt : std::optional<size_t>(cell - cells.begin());
}

// ---- Flying copies

void TypeTiles::Anim::Draw(Lark::Graphics* g) {
    const TintScope tint(g, color);
    DrawImage(g, tile.get(), color);
    DrawImage(g, image.get(), highlighted ? Lark::Color::Black : color);
}

TypeTiles::Anim& TypeTiles::AddCopy(size_t cell, bool highlighted) {
    Anim& copy = *copies.emplace_back(std::make_unique<Anim>(cells[cell].letter));
    copy.cell = cell;
    copy.tile = highlighted ? highlightTile : cells[cell].tile;
    copy.highlighted = highlighted;
    copy.SetPosition(GetCenter(cell));
    return copy;
}

void TypeTiles::Fly(size_t cell, PointF from, PointF to) {
    Anim& copy = AddCopy(cell, false);
    copy.Add<graphic::MoveEffector>({0, 0.6f}, from, to, graphic::Eased<graphic::modifiers::FullArc>());
    copy.Add<ScaleEffector>({0, 0.2f}, 1.0f, kSwollen);
    copy.Add<ScaleEffector>({0.4f, 0.6f}, kSwollen, 1.0f);
}

void TypeTiles::Swap(size_t first, size_t second, PointF start) {
    Fly(first, start, GetCenter(second));
    Fly(second, GetCenter(second), GetCenter(first));
    std::swap(cells[first].letter, cells[second].letter);
}

void TypeTiles::Pulse(size_t cell) {
    Anim& copy = AddCopy(cell, true);
    for (const float start : {0.0f, 1.0f}) {
        copy.Add<ScaleEffector>({start, start + 0.5f}, 1.0f, kSwollen);
        copy.Add<ScaleEffector>({start + 0.5f, start + 1}, kSwollen, 1.0f);
    }
}

void TypeTiles::Update(float seconds) {
    UpdateGraphics(copies, seconds);
    std::erase_if(copies, [](const auto& copy) { return copy->AreEffectorsDone(); });
}

bool TypeTiles::IsPulsing() const {
    return std::ranges::any_of(copies, &Anim::highlighted);
}

// ---- Drawing

void TypeTiles::DrawTile(Lark::Graphics* g, size_t cell, const Rect& rect, bool highlighted,
                         const Lark::Color& ink) const {
    if (cells[cell].space || std::ranges::count(copies, cell, &Anim::cell) > 0) return;
    g->DrawImage((highlighted ? highlightTile : cells[cell].tile).get(), rect.x, rect.y, rect.width,
                 rect.height);
    const TintScope tint(g, ink);
    g->DrawImage(cells[cell].letter.get(), rect.x, rect.y, rect.width, rect.height);
}

void TypeTiles::DrawCell(Lark::Graphics* g, size_t cell, bool highlighted, Point shift) const {
    DrawTile(g, cell, GetRect(cell).Translated(shift.x, shift.y), highlighted,
             highlighted ? Lark::Color::Black : Lark::Color::White);
}

void TypeTiles::DrawCellEnlarged(Lark::Graphics* g, size_t cell, bool highlighted) const {
    const Rect& rect = GetRect(cell);
    DrawTile(g, cell,
             {rect.x - kEnlargement, rect.y - kEnlargement, rect.width + 2 * kEnlargement,
              rect.height + 2 * kEnlargement},
             highlighted, Lark::Color::Black);
}

ImageHandle TypeTiles::MakeImpression() const {
    Point least{cells.front().rect.x, cells.front().rect.y};
    Point most = least;
    for (const Cell& cell : cells) {
        least = {std::min(least.x, cell.rect.x), std::min(least.y, cell.rect.y)};
        most = {std::max(most.x, cell.rect.Right()), std::max(most.y, cell.rect.Bottom())};
    }
    ImageCanvas canvas(most.x - least.x + 2 * sideMargin, most.y - least.y + kImpressionFoot);
    for (const Cell& cell : cells) {
        canvas.graphics.DrawImage(cell.letter.get(), cell.rect.x - least.x, cell.rect.y - least.y);
    }
    return Mirrored(canvas.image);
}
