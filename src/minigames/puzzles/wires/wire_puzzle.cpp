#include "minigames/puzzles/wires/wire_puzzle.h"

#include <cmath>
#include <utility>

#include "base/diag/warning.h"
#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "display/transform.h"
#include "graphic/geometry_helpers.h"
#include "graphic/tint_scope.h"
#include "services/game_services.h"
#include "services/time_step.h"
#include "services/xml_values.h"

using Lark::Point;
using Lark::Rect;

namespace {

constexpr int kMostCellsASide = 100;
constexpr int kLargestCell = 4096;
constexpr float kGlowsPerSecond = 1.3f;
constexpr float kFullGlow = 128;
constexpr float kTurningScale = 1.2f;
/// How fast the alpha of a lit lamp falls, a second; it wraps round, so the lamp flashes.
constexpr float kLampFlashRate = 512;
constexpr Lark::Color kHoverColor{255, 255, 255, 50};

/// A cell that names no pieces gets decoys.
std::vector<WireCell::Piece> ReadPieces(const std::string& codes, int mostDecoys) {
    std::vector<WireCell::Piece> pieces;
    for (const WireType type : ParseWireList(codes)) pieces.push_back({type});
    if (!codes.empty()) return pieces;
    for (int left = mostDecoys > 1 ? Lark::GameRandBelow(mostDecoys) + 1 : 1; left > 0; --left) {
        pieces.push_back({static_cast<WireType>(Lark::GameRandBelow(kWireTypeCount))});
    }
    return pieces;
}

void DrawAdded(Lark::Graphics* g, Lark::Image* image, Point corner, int alpha) {
    const TintScope tint(g, {255, 255, 255, alpha});
    g->SetDrawMode(Lark::DrawMode::Additive);
    g->DrawImage(image, corner.x, corner.y);
    g->SetDrawMode(Lark::DrawMode::Normal);
}

void DrawTurned(Lark::Graphics* g, Lark::Image* image, Point center, float degrees, int alpha) {
    Lark::Transform2D transform;
    transform.Scale(kTurningScale, kTurningScale);
    transform.RotateDegrees(degrees);
    const TintScope tint(g, {255, 255, 255, alpha});
    g->DrawImageTransformed(image, transform, ToPointF(center).x, ToPointF(center).y);
}

}  // namespace

// ---- Loading

WirePuzzle::Layout::Layout(const SimpleXml& file) : offset(ReadXmlPoint(file.GetRoot("Offset"))) {
    const SimpleXmlNode node = file.GetRoot("Layout");
    origin = offset + ReadXmlPoint(node, "cx", "cy");
    cellSize = ReadXmlPoint(node, "cw", "ch");
    const Point size = ReadXmlPoint(node, "sx", "sy");
    if (Rect(1, 1, kMostCellsASide, kMostCellsASide).Contains(size) &&
        Rect(1, 1, kLargestCell, kLargestCell).Contains(cellSize)) {
        columns = size.x;
        rows = size.y;
    } else {
        Lark::WarnAboutFile(file.GetPath(), "the layout has no usable grid");
    }
}

std::optional<size_t> WirePuzzle::Layout::CellAt(Point point) const {
    if (!Rect(origin.x, origin.y, columns * cellSize.x, rows * cellSize.y).Contains(point)) return {};
    return (point.y - origin.y) / cellSize.y * columns + (point.x - origin.x) / cellSize.x;
}

Rect WirePuzzle::Layout::GetCellRect(size_t cell) const {
    const int index = static_cast<int>(cell);
    return {origin.x + index % columns * cellSize.x, origin.y + index / columns * cellSize.y, cellSize.x,
            cellSize.y};
}

WireCircuit WirePuzzle::LoadCircuit(const SimpleXml& file, const Layout& layout) {
    WireLayer red(layout.columns, layout.rows);
    WireLayer white = red;
    SimpleXmlNode node = file.GetRoot("Cell");
    size_t cell = 0;
    for (; node && cell < red.cells.size(); node.Next(), ++cell) {
        red.cells[cell].pieces = ReadPieces(node.GetString("red"), 2);
        white.cells[cell].pieces = ReadPieces(node.GetString("white"), 1);
    }
    if (node || cell < red.cells.size())
        Lark::WarnAboutFile(file.GetPath(), "the cells do not fit the layout");

    const SimpleXmlNode settings = file.GetRoot("Lamps");
    std::vector<WireLamp> lamps;
    for (const SimpleXmlNode& lamp : settings.Children("Lamp")) {
        lamps.push_back(
            {ReadXmlPoint(lamp, "cx", "cy"), layout.offset + ReadXmlPoint(lamp), !lamp.GetBool("win")});
    }
    return {std::move(red), std::move(white), std::move(lamps), settings.GetFloat("complete_time"),
            settings.GetFloat("fail_time")};
}

void WirePuzzle::LoadWireImages(const SimpleXml& file) {
    for (SimpleXmlNode wire = file.GetRoot("Wire"); wire; wire.Next()) {
        const std::optional<WireType> type = ParseWireCode(wire.GetString("dir"));
        if (!type) {
            Lark::WarnAboutFile(file.GetPath(), "a wire has no proper direction");
            continue;
        }
        redImages[static_cast<size_t>(*type)] = {XmlReadImage(wire, "red"), XmlReadImage(wire, "cred")};
        whiteImages[static_cast<size_t>(*type)] = {XmlReadImage(wire, "white"), XmlReadImage(wire, "cwhite")};
    }
}

WirePuzzle::WirePuzzle(const SimpleXml& file)
    : layout(file), loadedCircuit(LoadCircuit(file, layout)), circuit(loadedCircuit) {
    background = XmlReadImage(file.GetRoot("Layout"), "bkg");
    clickSound = file.GetRoot("Layout").GetString("sound");
    LoadWireImages(file);

    const SimpleXmlNode lamps = file.GetRoot("Lamps");
    siren = ParticlesWrapper(lamps.GetString("sirene"));
    siren.CenterOnScreen();
    failLamp = XmlReadImage(lamps, "fail");
    okLamp = XmlReadImage(lamps, "ok");
    completeSound = lamps.GetString("complete_sound");
    failSound = lamps.GetString("fail_sound");

    const Rect area = background ? background->GetRect() : GameServices::Instance().GetScreenRect();
    Resize(0, 0, area.width, area.height);
}

// ---- Playing

void WirePuzzle::Reset() {
    circuit = loadedCircuit;
    siren.Restart();
}

void WirePuzzle::OnMouseMove(int atX, int atY) {
    hovered = circuit.GetResultCountdown() ? std::nullopt : layout.CellAt({atX, atY});
}

void WirePuzzle::OnMouseDown(int atX, int atY, int /*clicks*/) {
    const std::optional<size_t> cell = layout.CellAt({atX, atY});
    if (cell && circuit.Turn(*cell)) GameServices::Instance().PlaySound(clickSound);
}

void WirePuzzle::Update(float seconds) {
    glowPhase = std::fmod(glowPhase + kGlowsPerSecond * seconds, 1.0f);
    if (circuit.Update(seconds)) GameServices::Instance().PlaySound(IsWon() ? completeSound : failSound);
    if (circuit.GetResultCountdown()) siren.Update(seconds);
}

void WirePuzzle::UpdateFraction(float fraction) {
    Update(fraction * kTimeStep);
    Invalidate();
}

// ---- Drawing

void WirePuzzle::Draw(Lark::Graphics* g) {
    g->DrawImage(background.get(), layout.offset.x, layout.offset.y);
    if (hovered) {
        g->SetColor(kHoverColor);
        g->FillRect(layout.GetCellRect(*hovered));
    }
    const int whiteGlow = Lark::Trunc(std::sin(glowPhase * kPi) * kFullGlow);
    const int redGlow = Lark::Trunc(std::abs(std::cos(glowPhase * kPi)) * kFullGlow);
    for (size_t cell = 0; cell < circuit.GetRed().cells.size(); ++cell) {
        const Rect rect = layout.GetCellRect(cell);
        DrawCell(g, circuit.GetWhite().cells[cell], rect, whiteImages, whiteGlow);
        DrawCell(g, circuit.GetRed().cells[cell], rect, redImages, redGlow);
    }
    if (const auto countdown = circuit.GetResultCountdown()) DrawResult(g, *countdown);
}

void WirePuzzle::DrawCell(Lark::Graphics* g, const WireCell& cell, const Rect& rect,
                          const LayerImages& images, int glow) {
    if (cell.turnTime) return DrawTurningCell(g, cell, rect, images);
    for (const WireCell::Piece& piece : cell.pieces) {
        const WireImages& pictures = images[static_cast<size_t>(piece.type)];
        g->DrawImage(pictures.plain.get(), rect.x, rect.y);
        if (!piece.lit) continue;
        for (const int alpha : {255, glow}) DrawAdded(g, pictures.connected.get(), {rect.x, rect.y}, alpha);
    }
}

void WirePuzzle::DrawTurningCell(Lark::Graphics* g, const WireCell& cell, const Rect& rect,
                                 const LayerImages& images) {
    const float progress = *cell.turnTime / WireCell::kTurnSeconds;
    const int alpha = Lark::Trunc(progress * 255);
    const auto plain = [&images](WireType type) { return images[static_cast<size_t>(type)].plain.get(); };
    for (const WireCell::Piece& piece : cell.pieces) {
        DrawTurned(g, plain(piece.type), CenterOf(rect), -90 * progress, 255 - alpha);
    }
    for (const WireCell::Piece& piece : cell.pieces) {
        DrawTurned(g, plain(NextWireCode(piece.type)), CenterOf(rect), 90 - 90 * progress, alpha);
    }
}

void WirePuzzle::DrawResult(Lark::Graphics* g, float countdown) {
    if (!IsWon()) siren.Draw(g);
    for (const WireLamp& lamp : circuit.GetLamps()) {
        if (!lamp.lit) continue;
        DrawAdded(g, (lamp.failure ? failLamp : okLamp).get(), lamp.position,
                  Lark::Trunc(countdown * kLampFlashRate) % 256);
    }
}
