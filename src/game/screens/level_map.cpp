#include "game/screens/level_map.h"

#include <algorithm>
#include <cmath>

#include "display/geometry_readers.h"
#include "game/base_app.h"
#include "game/level_factory.h"
#include "graphic/geometry_helpers.h"
#include "graphic/image_graphic.h"
#include "graphic/tint_scope.h"
#include "services/texts.h"
#include "services/time_step.h"
#include "services/xml_values.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr const char* kDescription = "minigames/LevelMap/level.xml";
constexpr const char* kButtons[] = {"menu", "journal"};
constexpr float kStopRadius = 44;
/// How far a hand that only clicks on may shift the pointer.
constexpr float kSteadyHand = 6;

}  // namespace

std::vector<std::string> LevelMap::ListPictures(const LevelFactory& factory) {
    const SimpleXml description(kDescription);
    std::vector<std::string> paths{description.GetRoot("Screen").GetString("background")};
    for (SimpleXmlNode node = description.GetRoot("Picture"); node; node.Next())
        paths.push_back(node.GetString("path"));
    const SimpleXmlNode road = description.GetRoot("Road");
    for (const char* stop : {"open", "done", "locked", "glow"}) paths.push_back(road.GetString(stop));
    for (const char* button : kButtons) {
        const SimpleXmlNode look = description.GetRoot(button).GetChild("path");
        for (const char* state : {"normal", "hover", "pressed", "disabled"})
            paths.push_back(look.GetString(state));
    }
    for (const LevelRecord& level : factory.GetLevels()) paths.push_back(level.icon);
    std::erase_if(paths, [](const std::string& path) { return path.empty(); });
    return paths;
}

std::vector<std::string> LevelMap::ListFonts() {
    const SimpleXml description(kDescription);
    std::vector<std::string> paths;
    for (const char* text : {"Text", "Caption"}) {
        for (SimpleXmlNode node = description.GetRoot(text); node; node.Next())
            paths.push_back(node.GetString("font"));
    }
    std::erase_if(paths, [](const std::string& path) { return path.empty(); });
    return paths;
}

LevelMap::LevelMap(BaseApp& app)
    : MenuScreen(app, kDescription, Kind::Screen), caption(description.GetRoot("Caption"), {}) {
    AddButton("menu", "BUTTON_MAIN_MENU", [&app] { app.GotoMainMenu(); });
    AddButton("journal", "BUTTON_JOURNAL", [&app] { app.OpenJournal(); });
    LayRoad(description.GetRoot("Road"));
    if (const Lark::WidgetManager* widgets = app.GetWidgetManager())
        restingPointer = Lark::Point{widgets->lastMouseX, widgets->lastMouseY};
}

bool LevelMap::HasPointerMoved(Lark::Point at) {
    if (restingPointer && Distance(ToPointF(*restingPointer), ToPointF(at)) <= kSteadyHand) return false;
    restingPointer.reset();
    return true;
}

void LevelMap::LayRoad(const SimpleXmlNode& road) {
    const auto picture = [&](const char* name) -> ImageHandle {
        return app.LoadImageForDisplay(road.GetString(name));
    };
    const ImageHandle openStop = picture("open");
    doneStop = picture("done");
    const ImageHandle lockedStop = picture("locked");
    glow = picture("glow");
    roadColor = XmlReadColor(road, "color");
    const int columns = std::max(road.GetInt("columns"), 1);
    const Lark::PointF step = ReadXmlFloatPoint(road, "step_x", "step_y");

    const LevelFactory& factory = app.GetLevelFactory();
    const PlayerProfile& player = app.GetProfile();
    for (const LevelRecord& level : factory.GetLevels()) {
        const auto [row, along] = std::div(static_cast<int>(stops.size()), columns);
        const int column = row % 2 == 0 ? along : columns - 1 - along;
        const Lark::PointF shift{step.x * static_cast<float>(column), step.y * static_cast<float>(row)};
        Stop stop{&level, ToPoint(ReadXmlFloatPoint(road) + shift),
                  app.developerMode || factory.IsReached(level, player), lockedStop};
        if (stop.open) {
            stop.medallion = player.IsLevelCompleted(level.name) ? doneStop : openStop;
            stop.icon = app.LoadImageForDisplay(level.icon);
        }
        stops.push_back(stop);
    }
    const auto next = std::ranges::find(stops, factory.FindNextToPlay(player), &Stop::level);
    if (next != stops.end()) nextToPlay = &*next;
}

bool LevelMap::IsStopDone(std::string_view level) const {
    const auto stop =
        std::ranges::find_if(stops, [&](const Stop& each) { return each.level->name == level; });
    return stop != stops.end() && stop->medallion == doneStop;
}

void LevelMap::Hover(const Stop* stop) {
    if (stop == hovered) return;
    hovered = stop;
    if (!stop) return app.SetCursorKind(Lark::CursorKind::Arrow);
    app.SetCursorKind(stop->open ? Lark::CursorKind::Clickable : Lark::CursorKind::Arrow);
    if (stop->open) app.PlaySound("buttonhover");
}

void LevelMap::OnMouseMove(int atX, int atY) {
    if (!HasPointerMoved({atX, atY})) return Hover(nullptr);
    const auto found = std::ranges::find_if(stops, [&](const Stop& stop) {
        return Distance(ToPointF(stop.center), Lark::ToPointF({atX, atY})) <= kStopRadius;
    });
    Hover(found == stops.end() ? nullptr : &*found);
}

std::string LevelMap::GetCaptionText() const {
    const Stop* shown = hovered ? hovered : nextToPlay;
    if (!shown) return {};
    if (!shown->open) return app.GetTexts().GetText("MAP_LOCKED");
    const LevelRecord& level = *shown->level;
    // The developer reads which level and board a stop stands for; the way the caption names it is the same.
    const std::string name =
        app.developerMode ? level.name + ", " + level.type : app.GetLevelTexts().GetText(level.name);
    return hovered ? name : app.GetTexts().GetText("MAP_NEXT") + " " + name;
}

void LevelMap::OnMouseLeave() {
    Hover(nullptr);
}

void LevelMap::OnMouseDown(int atX, int atY, int /*clicks*/) {
    OnMouseMove(atX, atY);
    if (!hovered || !hovered->open) return;
    app.PlaySound("buttonclick");
    app.GotoLevelFromMap(hovered->level->name);
}

void LevelMap::DrawRoad(Lark::Graphics* g) const {
    constexpr int kDots = 12;
    g->SetColor(roadColor);
    for (size_t index = 1; index < stops.size(); ++index) {
        for (int dot = 0; dot < kDots; ++dot) {
            const Lark::PointF at =
                LerpIntPoint(stops[index - 1].center, stops[index].center, static_cast<float>(dot) / kDots);
            g->FillRect({at.x - 2, at.y - 2, 4, 4});
        }
    }
}

void LevelMap::DrawContent(Lark::Graphics* g) {
    DrawRoad(g);
    const Stop* marked = hovered && hovered->open ? hovered : nextToPlay;
    if (marked) {
        const float pulse = std::sin(static_cast<float>(updateCount) * kTimeStep * kPi);
        const TintScope tint(g, {255, 255, 255, Lark::Trunc(205 + 50 * pulse)});
        DrawImageCentered(g, glow.get(), marked->center);
    }
    for (const Stop& stop : stops) {
        DrawImageCentered(g, stop.medallion.get(), stop.center);
        DrawImageCentered(g, stop.icon.get(), stop.center);
    }
    caption.text = GetCaptionText();
    caption.Draw(g);
}
