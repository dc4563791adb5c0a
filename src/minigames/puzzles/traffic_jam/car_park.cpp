#include "minigames/puzzles/traffic_jam/car_park.h"

using Lark::Point;

Lark::Rect CarPark::Car::GetCells() const {
    switch (heading) {
        case Heading::East: return {anchor.x, anchor.y, length, 1};
        case Heading::North: return {anchor.x, anchor.y - length + 1, 1, length};
        case Heading::West: return {anchor.x - length + 1, anchor.y, length, 1};
        case Heading::South: return {anchor.x, anchor.y, 1, length};
    }
    return {};
}

void CarPark::Add(const Car& car, bool isTarget) {
    if (isTarget) target = static_cast<int>(cars.size());
    cars.push_back(car);
}

std::optional<int> CarPark::CarAt(Point cell) const {
    if (!Contains(cell)) return {};
    for (int car = static_cast<int>(cars.size()) - 1; car >= 0; --car) {
        if (cars[car].GetCells().Contains(cell)) return car;
    }
    return {};
}

int CarPark::CountFreeCells(Point cell, Point step) const {
    int count = 0;
    for (cell += step; Contains(cell) && !CarAt(cell); cell += step) ++count;
    return count;
}

CarPark::Range CarPark::GetFreeRange(int car) const {
    const Lark::Rect cells = cars[car].GetCells();
    const Point forward = cars[car].IsVertical() ? Point{0, 1} : Point{1, 0};
    const Point backward = forward * -1;
    return {cars[car].anchor + backward * CountFreeCells({cells.x, cells.y}, backward),
            cars[car].anchor + forward * CountFreeCells({cells.Right() - 1, cells.Bottom() - 1}, forward)};
}

std::optional<int> CarPark::GetExitDistance() const {
    if (!target || cars[*target].IsVertical()) return {};
    for (int column = std::max(exit.x, 0); column < size; ++column) {
        if (const auto car = CarAt({column, exit.y}))
            return car == target ? std::optional(column) : std::nullopt;
    }
    return size;
}
