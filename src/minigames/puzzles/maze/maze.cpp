#include "minigames/puzzles/maze/maze.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/diag/warning.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/image_graphic.h"
#include "services/game_services.h"
#include "sound/abstract_sound_system.h"

using Lark::Point;

namespace {

constexpr Point kViewSize{1024, 768};
constexpr Point kViewCenter = kViewSize / 2;
constexpr float kStepsFadeSeconds = 0.3f;
constexpr int kDotSpacing = 20;
constexpr int kShortestDottedRun = 2;
constexpr float kLargestDestination = 2;

MazeGrid ReadGrid(const SimpleXml& file) {
    std::vector<std::string> rows;
    for (const SimpleXmlNode& row : file.GetRoot("Cells").Children("Row"))
        rows.push_back(row.GetString("walls"));
    const SimpleXmlNode size = file.GetRoot("Maze");
    return {size.GetInt("width"), size.GetInt("height"), rows};
}

AbstractSoundSystem& Sounds() {
    return GameServices::Instance().GetSoundSystem();
}

}  // namespace

Maze::Maze(const SimpleXml& file)
    : grid(ReadGrid(file)),
      walk(grid, ReadXmlPoint(file.GetRoot("Gates"), "start_x", "start_y"),
           ReadXmlPoint(file.GetRoot("Gates"), "exit_x", "exit_y"), file.GetRoot("Maze").GetFloat("speed")),
      scenery(grid, file),
      heroes(file.GetRoot("Heroes"), ToPointF(kViewCenter)),
      dot(LoadMazePicture("small_circle")) {
    LoadStepsSound(file.GetRoot("StepsSound"));
    if (grid.FindPath(walk.GetCell(), walk.GetExit()).empty()) {
        Lark::WarnAboutFile(file.GetPath(), "no way leads to the exit of the maze");
    }

    const SimpleXmlNode map = file.GetRoot("Minimap");
    ImageHandle paper = GameServices::Instance().LoadImageForDisplay(map.GetString("bkg"));
    if (paper && !scenery.GetCells().empty()) {
        minimap.emplace(map, std::move(paper), grid, scenery).Visit(walk.GetCell());
    }
}

void Maze::LoadStepsSound(const SimpleXmlNode& node) {
    if (!node) return;
    stepsSound = node.GetString("name");
    Sounds().LoadSound(node.GetString("path"), stepsSound);
    Sounds().SetLooping(stepsSound, true);
}

void Maze::FadeSteps(bool wasWalking) const {
    if (walk.IsWalking() == wasWalking) return;
    if (wasWalking) return FadeOutSound(Sounds(), stepsSound, kStepsFadeSeconds);
    SilenceSteps();
    Sounds().SetVolume(stepsSound, 1);
    Sounds().Play(stepsSound);
    FadeInSoundOver(stepsSound, kStepsFadeSeconds, Sounds());
}

void Maze::SilenceSteps() const {
    Sounds().Stop(stepsSound);
}

Lark::Rect Maze::GetView() const {
    const Point corner = walk.GetPosition() - kViewCenter;
    return {corner.x, corner.y, kViewSize.x, kViewSize.y};
}

Lark::Rect Maze::GetCellInView(Point cell) const {
    const Point corner = cell * kMazeCellSize - walk.GetPosition() + kViewCenter;
    return {corner.x, corner.y, kMazeCellSize, kMazeCellSize};
}

void Maze::OnClick(Point point) {
    const bool wasWalking = walk.IsWalking();
    const Point place = walk.GetPosition() + point - kViewCenter;
    walk.WalkTo(MazeCellAt(place));
    FadeSteps(wasWalking);
    if (walk.IsWalking()) {
        refusal.Hide();
    } else {
        refusal.Show(place);
    }
}

bool Maze::TakesClickAt(Point point) const {
    return walk.CanWalkTo(MazeCellAt(walk.GetPosition() + point - kViewCenter));
}

void Maze::Update(float seconds) {
    const bool wasWalking = walk.IsWalking();
    if (minimap) minimap->Visit(walk.GetCell());
    heroes.SetWalking(wasWalking);
    walk.Update(seconds);
    heroes.SetDirection(walk.GetFacing());
    FadeSteps(wasWalking);

    scenery.Update(seconds, walk.GetPosition());
    PulseDestination();
    refusal.Update(seconds);
    heroes.Update(seconds);
    if (minimap) minimap->Update(seconds);
}

void Maze::PulseDestination() {
    const float grown = destinationScale + destinationGrowth;
    destinationScale = std::clamp(grown, 1.0f, kLargestDestination);
    if (destinationScale != grown) destinationGrowth = -destinationGrowth;
}

void Maze::Draw(Lark::Graphics* g) {
    scenery.Draw(g, GetView());
    DrawPath(g, walk.GetPath(), true);
    heroes.Draw(g);
    refusal.Draw(g, kViewCenter - walk.GetPosition());
}

void Maze::DrawPath(Lark::Graphics* g, const MazePath& path, bool fromParty) const {
    if (path.empty() || !dot) return;
    const Point toView = kViewCenter - walk.GetPosition();
    for (const MazePathSegment& segment : path) {
        const bool underFoot = fromParty && &segment == &path.front();
        DrawDots(g, underFoot ? kViewCenter : segment.start + toView, segment.end + toView);
    }
    const Point size = ToPoint(Lark::ToPointF({dot->width, dot->height}) * destinationScale);
    const Point corner = path.back().end + toView - size / 2;
    g->DrawImage(dot.get(), corner.x, corner.y, size.x, size.y);
}

void Maze::DrawDots(Lark::Graphics* g, Point start, Point end) const {
    // They are counted from the end, so that they stay in place as the party eats them up.
    const int length = std::max(std::abs(start.x - end.x), std::abs(start.y - end.y));
    for (int back = 0; back <= length - kShortestDottedRun; back += kDotSpacing) {
        DrawImageCentered(g, dot.get(), end + (start - end) / length * back);
    }
}

void Maze::DrawMinimap(Lark::Graphics* g) {
    if (minimap) minimap->Draw(g, walk.GetCell(), walk.GetExit());
}
