// The sliding-cars puzzle as the player sees and handles it, for a board or a close-up to show.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "graphic/animated_image_graphic.h"
#include "minigames/puzzles/traffic_jam/car_park.h"

class SimpleXmlNode;

class TrafficJamCar : public graphic::AnimatedImageGraphic {
public:
    explicit TrafficJamCar(const SimpleXmlNode& node);

    /// The anchor is the point of the picture that rests on the middle of the car's first cell.
    void SetAnchor(Lark::Point point);
    [[nodiscard]] Lark::Point GetAnchor() const { return anchor; }

    const bool changesCursor;

private:
    Lark::Point anchorInPicture;
    Lark::Point anchor;
};

/// Its coordinates are measured from the corner of its background.
class TrafficJam {
public:
    /// From a `Parking` element. One without a usable grid gives a puzzle that can only be skipped.
    explicit TrafficJam(const SimpleXmlNode& parking);

    void OnMouseDown(Lark::Point mouse);
    /// For drags too.
    void OnMouseMove(Lark::Point mouse);
    void OnMouseUp();
    void Update(float seconds);
    void Draw(Lark::Graphics* g) const;

    void Skip() { exiting = true; }
    /// The target has driven out, or the puzzle was skipped.
    [[nodiscard]] bool IsSolved() const;
    /// Where the corner of the background belongs on the screen when it is shown over a scene.
    [[nodiscard]] Lark::Point GetCloseUpPosition() const;
    [[nodiscard]] const CarPark& GetPark() const { return park; }

private:
    struct Grip {
        int car;
        Lark::Point offset;  ///< From the mouse to the anchor.
        CarPark::Range range;
    };

    [[nodiscard]] Lark::Point CellAt(Lark::Point point) const { return (point - origin) / cellSize; }
    [[nodiscard]] Lark::Point MiddleOf(Lark::Point cell) const;
    void PlaceCar(int car, Lark::Point cell);
    void CheckExit();

    Lark::Point origin;
    int cellSize;
    Lark::Point exitCell;
    CarPark park;
    std::vector<std::unique_ptr<TrafficJamCar>> cars;
    ImageHandle background;
    ImageHandle exitPicture;
    int exitShift;
    std::optional<Lark::Point> position;
    std::optional<Grip> grip;
    bool exiting = false;
};
