#include "minigames/puzzles/letter_swap/qv_swap_chars.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "graphic/geometry_helpers.h"
#include "ispy/level.h"

using Lark::Point;
using Lark::PointF;

namespace {

constexpr int kDragThreshold = 3;
/// A dragged letter hangs beside the pointer, so that the one below can be seen.
constexpr Point kDragShift{30, 50};
constexpr int kHintLoopMargin = 100;

}  // namespace

void QvSwapChars::ReadConfig(const SimpleXml& meta, const SimpleXml& /*panelDocument*/) {
    const SimpleXmlNode text = meta.GetRoot("Text");
    type = SetType(Lark::Utf8ToWide(text.GetString("value")));
    type.Scramble(text.GetFloat("total"), text.GetFloat("words"));
    wrongAtStart = type.CountWrong();
    tiles = TypeTiles(meta, type.GetText());
    proofPress.emplace(*sceneLevel, meta.GetRoot("Button"), tiles);
    matchedPrototype = ParticlesAutoStopWrapper::LoadFromXml(meta.GetRoot("Matched"));
    StartCounter();
}

std::string QvSwapChars::GetFoundCountText() const {
    return std::to_string(std::max(0, wrongAtStart - type.CountWrong()));
}

// ---- The mouse

void QvSwapChars::OnMouseMove(int atX, int atY) {
    if (tiles.IsMoving()) return;
    hovered = tiles.CellAt({atX, atY});
    if (hovered && !type.CanSwap(press ? press->cell : selected.value_or(*hovered), *hovered))
        hovered.reset();
}

void QvSwapChars::OnMouseDown(int atX, int atY, int /*clicks*/) {
    if (press) return;
    if (proofPress->IsButtonAt({atX, atY})) proofPress->Print();
    if (!hovered) {
        selected.reset();
    } else if (!selected || selected == hovered) {
        game.PlaySound("inword_select");
        press = Press{*hovered, {atX, atY}};
    } else {
        game.PlaySound("inword_swap");
        SwapCells(*selected, *hovered, tiles.GetCenter(*selected));
    }
}

void QvSwapChars::OnMouseDrag(int atX, int atY) {
    if (press) {
        press->shift = Point{atX, atY} - press->start;
        press->dragging |= std::max(std::abs(press->shift.x), std::abs(press->shift.y)) > kDragThreshold;
    }
    OnMouseMove(atX, atY);
}

void QvSwapChars::OnMouseUp(int atX, int atY, int /*clicks*/) {
    if (!press) return;
    const Press released = *std::exchange(press, {});
    const bool wasSelected = std::exchange(selected, {}).has_value();
    if (hovered == released.cell) {
        if (!wasSelected) selected = released.cell;
    } else if (hovered) {
        SwapCells(released.cell, *hovered,
                  tiles.GetCenter(released.cell) + ToPointF(released.shift + kDragShift));
    }
    hovered.reset();
    OnMouseMove(atX, atY);
}

// ---- The game

void QvSwapChars::SwapCells(size_t first, size_t second, PointF start) {
    tiles.Swap(first, second, start);
    if (type.Swap(first, second)) game.PlaySound("inword_fin");
    selected.reset();
    hovered.reset();
}

void QvSwapChars::OnHintButton(const std::string& /*kind*/) {
    const auto pair = type.FindHint();
    if (!pair) return;
    tiles.Pulse(pair->first);
    tiles.Pulse(pair->second);
    const PointF first = tiles.GetCenter(pair->first);
    const PointF second = tiles.GetCenter(pair->second);
    const Point apart = ToPoint(second - first);
    hintFlight.StartTo(LerpPoint(first, second, 0.5f), 1,
                       {std::abs(apart.x) + kHintLoopMargin, std::abs(apart.y) + kHintLoopMargin});
    EnableProgressHint(false);
}

void QvSwapChars::UpdateGame(float seconds) {
    sceneLevel->Update(seconds);
    if (type.IsSolved() && !std::exchange(finalProofOrdered, true)) proofPress->Print();
    matchedParticles.UpdateAll(seconds);
    matchedParticles.RemoveFinished();
    if (type.IsSolved() && matchedParticles.empty() && !proofPress->IsBusy()) goalReached = true;
    if (proofPress->Update(seconds) && type.IsSolved()) {
        matchedParticles.emplace_back(matchedPrototype->Clone())->CenterOnScreen();
    }

    const bool wasHinting = tiles.IsPulsing();
    tiles.Update(seconds);
    if (wasHinting && !tiles.IsPulsing()) {
        selected.reset();
        RestartHintProgress();
    }
    hintFlight.Update(seconds);
    if (!sphere.HasSlideshow()) sphere.counter.message = std::to_string(type.GetPercentRight()) + " %";
}

void QvSwapChars::DrawBoard(Lark::Graphics* g) {
    sceneLevel->Draw(g);
    const auto isPressed = [this](size_t cell) { return press && press->cell == cell; };
    for (size_t cell = 0; cell < tiles.GetCount(); ++cell) {
        if (!isPressed(cell) && cell != hovered) tiles.DrawCell(g, cell, cell == selected);
    }
    if (hovered && !isPressed(*hovered)) tiles.DrawCellEnlarged(g, *hovered, hovered == selected);
    if (press && press->dragging) {
        tiles.DrawCell(g, press->cell, true, press->shift + kDragShift);
    } else if (press) {
        tiles.DrawCellEnlarged(g, press->cell, true);
    }
    tiles.DrawCopies(g);
    proofPress->Draw(g);
    matchedParticles.DrawAll(g);
}
