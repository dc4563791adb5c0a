#include "minigames/puzzles/traffic_jam/traffic_jam.h"

#include <algorithm>

#include "base/diag/warning.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "graphic/effectors.h"
#include "graphic/geometry_helpers.h"
#include "services/game_services.h"

using Lark::CursorKind;
using Lark::Point;

namespace {

constexpr int kMostCellsASide = 100;
/// Wider than any screen, and small enough that a whole row of cells stays within reach of the sums.
constexpr int kMostCellPixels = 1 << 16;
constexpr graphic::TimeWindow kExitDrive{0, 1};

int ReadSize(const SimpleXmlNode& parking) {
    return std::clamp(parking.GetInt("size"), 0, kMostCellsASide);
}

void SetCursor(CursorKind kind) {
    GameServices::Instance().SetCursorKind(kind);
}

}  // namespace

TrafficJamCar::TrafficJamCar(const SimpleXmlNode& node)
    : changesCursor(node.GetBool("needCursorChange", true)), anchorInPicture(ReadXmlPoint(node, "ox", "oy")) {
    AddFrame(GameServices::Instance().LoadImageForDisplay(node.GetString("path")));
    SetPivot(ToPointF(anchorInPicture));
    SetRotation(static_cast<float>(node.GetInt("angle")) * kPi / 2);
}

void TrafficJamCar::SetAnchor(Point point) {
    anchor = point;
    SetTopLeft(ToPointF(anchor - anchorInPicture));
}

TrafficJam::TrafficJam(const SimpleXmlNode& parking)
    : origin(ReadXmlPoint(parking)),
      cellSize(std::clamp(parking.GetInt("w") / std::max(1, ReadSize(parking)), 1, kMostCellPixels)),
      exitCell(ReadXmlPoint(parking, "exit_x", "exit_y")),
      park(ReadSize(parking), exitCell),
      background(GameServices::Instance().LoadImageForDisplay(parking.GetString("path"))),
      exitPicture(GameServices::Instance().LoadImageForDisplay(parking.GetString("exit"))),
      exitShift(parking.GetInt("exit_dx")) {
    if (parking.HasAttribute("position")) position = ParseIntPair(parking.GetString("position"));
    for (const SimpleXmlNode& node : parking.Children("Car")) {
        const CarPark::Car car{ReadXmlPoint(node), static_cast<CarPark::Heading>(node.GetInt("angle")),
                               std::clamp(node.GetInt("length"), 0, kMostCellsASide)};
        park.Add(car, node.GetBool("target"));
        cars.emplace_back(std::make_unique<TrafficJamCar>(node))->SetAnchor(MiddleOf(car.anchor));
    }
    if (ReadSize(parking) == 0 || !park.GetTarget()) Lark::Warn("Parking: it needs a size and a target car");
}

Point TrafficJam::MiddleOf(Point cell) const {
    // A car of a damaged file may stand any number of cells away.
    const int half = cellSize / 2;
    const auto along = [this, half](int start, int cells) {
        return Lark::Trunc(start + static_cast<double>(cells) * cellSize + half);
    };
    return {along(origin.x, cell.x), along(origin.y, cell.y)};
}

Point TrafficJam::GetCloseUpPosition() const {
    const GameServices& game = GameServices::Instance();
    const Point size = background ? Point{background->width, background->height} : Point{};
    return position.value_or((Point{game.GetWidth(), game.GetHeight()} - size) / 2);
}

void TrafficJam::PlaceCar(int car, Point cell) {
    park.Move(car, cell);
    cars[car]->SetAnchor(MiddleOf(cell));
}

void TrafficJam::OnMouseDown(Point mouse) {
    const std::optional<int> car = park.CarAt(CellAt(mouse));
    if (!car || grip || exiting) return;
    if (cars[*car]->changesCursor) SetCursor(CursorKind::Pressed);
    grip = Grip{*car, cars[*car]->GetAnchor() - mouse, park.GetFreeRange(*car)};
}

void TrafficJam::OnMouseMove(Point mouse) {
    SetCursor(CursorKind::Arrow);
    if (!park.Contains(CellAt(mouse))) return;
    const std::optional<int> pointed = park.CarAt(CellAt(mouse));
    if (pointed && cars[*pointed]->changesCursor) SetCursor(CursorKind::Hand);
    if (!grip) return;

    TrafficJamCar& car = *cars[grip->car];
    if (car.changesCursor) SetCursor(CursorKind::Dragging);
    const Point wanted = mouse + grip->offset;
    const Point lowest = MiddleOf(grip->range.lowest);
    const Point highest = MiddleOf(grip->range.highest);
    car.SetAnchor({std::clamp(wanted.x, lowest.x, highest.x), std::clamp(wanted.y, lowest.y, highest.y)});
}

void TrafficJam::OnMouseUp() {
    if (!grip) return;
    const Point cell = CellAt(cars[grip->car]->GetAnchor());
    if (cell != park.GetCar(grip->car).anchor) GameServices::Instance().PlaySound("car_remove");
    PlaceCar(grip->car, cell);
    grip.reset();
    CheckExit();
    SetCursor(CursorKind::Arrow);
}

void TrafficJam::CheckExit() {
    const std::optional<int> distance = park.GetExitDistance();
    if (!distance) return;
    exiting = true;
    TrafficJamCar& target = *cars[*park.GetTarget()];
    const Lark::PointF start = target.GetCenterWithOffset();
    target.Add<graphic::MoveEffector>(kExitDrive, start, start - ToPointF(Point{*distance * cellSize, 0}),
                                      graphic::Eased<graphic::modifiers::SinExpand>());
}

void TrafficJam::Update(float seconds) {
    if (exiting && park.GetTarget()) cars[*park.GetTarget()]->Update(seconds);
}

bool TrafficJam::IsSolved() const {
    return exiting && AreGraphicsFinished(cars);
}

void TrafficJam::Draw(Lark::Graphics* g) const {
    g->DrawImage(background.get(), 0, 0);
    if (exitPicture) {
        const int left = Lark::Trunc(static_cast<double>(exitShift) + origin.x - exitPicture->width);
        g->DrawImage(exitPicture.get(), left, MiddleOf(exitCell).y - exitPicture->height / 2);
    }
    DrawGraphicList(cars, g);
}
