// The rules of the sliding cars: who stands where, how far each can slide, and when the way out is clear.
#pragma once

#include <optional>
#include <vector>

#include "display/geometry.h"

/// All coordinates are cells.
class CarPark {
public:
    /// The way in which a car extends from its anchor. The numbers are those of the attribute "angle".
    enum class Heading { East = 0, North = 1, West = 2, South = 3 };

    struct Car {
        [[nodiscard]] bool IsVertical() const {
            return heading == Heading::North || heading == Heading::South;
        }
        /// Empty for a car without a length or a proper heading.
        [[nodiscard]] Lark::Rect GetCells() const;

        Lark::Point anchor;
        Heading heading = Heading::East;
        int length = 0;
    };

    /// The two places between which an anchor can slide.
    struct Range {
        Lark::Point lowest;
        Lark::Point highest;
    };

    CarPark(int size, Lark::Point exit) : size(size), exit(exit) {}

    /// Cars are numbered from 0 as they are added.
    void Add(const Car& car, bool isTarget);
    void Move(int car, Lark::Point anchor) { cars[car].anchor = anchor; }

    [[nodiscard]] bool Contains(Lark::Point cell) const {
        return Lark::Rect(0, 0, size, size).Contains(cell);
    }
    [[nodiscard]] int GetCarCount() const { return static_cast<int>(cars.size()); }
    [[nodiscard]] const Car& GetCar(int car) const { return cars[car]; }
    [[nodiscard]] std::optional<int> GetTarget() const { return target; }
    [[nodiscard]] std::optional<int> CarAt(Lark::Point cell) const;
    [[nodiscard]] Range GetFreeRange(int car) const;
    /// How many cells the target has to drive west; nothing while another car is in its way.
    [[nodiscard]] std::optional<int> GetExitDistance() const;

private:
    /// `cell` is the end of the car that leads.
    [[nodiscard]] int CountFreeCells(Lark::Point cell, Lark::Point step) const;

    int size;
    Lark::Point exit;
    std::vector<Car> cars;
    std::optional<int> target;
};
