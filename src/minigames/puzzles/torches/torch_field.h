// The rules of the torches: they change places, and a stone is lit while two standing ones reach it.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "display/geometry.h"

class TorchField {
public:
    /// A place where a torch can stand. Only the hint cares whether the torch has the same id; a position
    /// with id kNoTorch is one that should stay empty.
    struct Position {
        Lark::Point point;
        int id = 0;
    };

    struct Torch {
        struct Flight {
            Lark::Point target;
            float duration;
            float elapsed = 0;
        };

        [[nodiscard]] Lark::Point GetFlamePosition() const;

        Lark::Point point;  ///< It follows the mouse, but stays behind during a flight.
        float range = 0;
        int id = 0;
        std::optional<Flight> flight{};
    };

    struct Stone {
        [[nodiscard]] bool IsLit() const { return count >= 2; }

        Lark::Point point;
        int count = 0;  ///< Of the standing torches that reach it.
    };

    static constexpr int kNoTorch = 0;

    TorchField() = default;
    TorchField(std::vector<Position> positions, const std::vector<Lark::Point>& stonePoints);

    /// Stands a new torch on a free position, picked at random. False when none is left.
    bool AddTorch(float range, int id);
    /// Stands every torch again on a position picked at random.
    void Deal();
    [[nodiscard]] bool AreAllStonesLit() const;
    [[nodiscard]] int CountLitStones() const;

    /// Takes up the torch near the mouse, unless that one is flying or another is in hand.
    void Grab(Lark::Point mouse);
    void DragTo(Lark::Point mouse);
    /// Sends the torch in hand to the position near the mouse, or else back. True when it changes places with
    /// another.
    bool Drop(Lark::Point mouse);
    void Update(float seconds);

    /// Whether a stone has lit, or a lit one's light has changed, since this was last asked.
    bool TakeLightChange() { return std::exchange(lightChanged, false); }
    /// Every stone has been lit for a while.
    [[nodiscard]] bool IsSolved() const { return solved; }
    /// Two misplaced torches, of which one or both would be put right by changing places, or a misplaced
    /// torch and the empty position where it belongs (or that another one belongs in). The torch's point
    /// comes first.
    [[nodiscard]] std::optional<std::pair<Lark::Point, Lark::Point>> FindHint() const;

    [[nodiscard]] const std::vector<Position>& GetPositions() const { return positions; }
    [[nodiscard]] const std::vector<Torch>& GetTorches() const { return torches; }
    [[nodiscard]] const std::vector<Stone>& GetStones() const { return stones; }

private:
    struct Grip {
        size_t torch;
        Lark::Point offset;  ///< From the mouse to the torch.
        Lark::Point start;
    };

    /// `delta` is 1 when the torch begins to stand at its point, and -1 when it stops.
    void UpdateStones(const Torch& torch, int delta);
    /// The torch, other than the one in hand, that stands at the point or is on its way there.
    Torch* FindOccupant(Lark::Point point);

    std::vector<Position> positions;
    std::vector<Lark::Point> freePoints;
    std::vector<Torch> torches;
    std::vector<Stone> stones;
    std::optional<Grip> grip;
    std::optional<float> checkTimer;
    bool lightChanged = false;
    bool solved = false;
};
