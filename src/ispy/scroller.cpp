#include "ispy/scroller.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "graphic/draw_image_at.h"
#include "services/game_services.h"

namespace ispy {
namespace {

ScrollAxis ReadAxis(const SimpleXmlNode& node, const std::string& axis) {
    return {.speed = node.GetFloat("speed_" + axis),
            .from = node.GetFloat("from_" + axis),
            .to = node.GetFloat("to_" + axis),
            .cycle = node.GetBool("cycle") || node.GetBool("cycle_" + axis)};
}

void ShiftAxis(ScrollAxis& axis, float distance) {
    axis.position += distance;
    axis.from += distance;
    axis.to += distance;
}

}  // namespace

void ScrollAxis::Prepare(int newTileSize) {
    tileSize = newTileSize;
    if (cycle) {
        from = 0;
        to = speed != 0 ? static_cast<float>(-tileSize) : 0;
    }
    if (to < from) std::swap(from, to);
}

void ScrollAxis::Advance(float seconds) {
    position += speed * seconds;
    if (speed < 0 && position < from) position = to;
    if (speed > 0 && position > to) position = from;
}

std::vector<float> ScrollAxis::GetTilePositions(int screenSize) const {
    if (!cycle || tileSize <= 0) return {position};
    // Tiles lie on whole pixels, or their seams would show.
    const int phase = Lark::Trunc(std::floor(position)) % tileSize;
    std::vector<float> positions;
    for (int at = phase > 0 ? phase - tileSize : phase; at < screenSize; at += tileSize) {
        positions.push_back(static_cast<float>(at));
    }
    return positions;
}

void ScrollMotion::Load(const SimpleXmlNode& node) {
    x = ReadAxis(node, "x");
    y = ReadAxis(node, "y");
}

void ScrollMotion::Shift(Lark::PointF distance) {
    ShiftAxis(x, distance.x);
    ShiftAxis(y, distance.y);
}

void ScrollMotion::Prepare(Lark::Point tileSize) {
    x.Prepare(tileSize.x);
    y.Prepare(tileSize.y);
}

void ScrollMotion::Advance(float seconds) {
    x.Advance(seconds);
    y.Advance(seconds);
}

std::vector<Lark::PointF> ScrollMotion::GetTilePositions() const {
    const GameServices& game = GameServices::Instance();
    const std::vector<float> columns = x.GetTilePositions(game.GetWidth());
    std::vector<Lark::PointF> corners;
    for (const float top : y.GetTilePositions(game.GetHeight())) {
        for (const float left : columns) corners.push_back({left, top});
    }
    return corners;
}

Scroller::Scroller(const SimpleXmlNode& node, Lark::PointF levelOffset)
    : image(GameServices::Instance().LoadImageForDisplay(node.GetString("path"))) {
    motion.Load(node);
    motion.x.position = node.GetFloat("pos_x");
    motion.y.position = node.GetFloat("pos_y");
    motion.Shift(levelOffset);
    if (image) motion.Prepare({image->GetWidth(), image->GetHeight()});
}

void Scroller::Draw(Lark::Graphics* g) const {
    for (const Lark::PointF corner : motion.GetTilePositions()) {
        DrawImageAt(g, image.get(), corner);
    }
}

}  // namespace ispy
