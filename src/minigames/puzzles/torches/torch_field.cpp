#include "minigames/puzzles/torches/torch_field.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "graphic/geometry_helpers.h"
#include "graphic/modifiers.h"
#include "minigames/puzzles/countdown.h"

using Lark::Point;

namespace {

constexpr float kGrabReach = 50;
constexpr float kDropReach = 30;
constexpr float kOnPosition = 5;
constexpr float kFlightSpeed = 500;
constexpr float kCheckDelay = 2;

float DistanceBetween(Point a, Point b) {
    return Distance(ToPointF(a), ToPointF(b));
}

/// On both axes.
bool IsNear(Point a, Point b, float reach) {
    const Lark::PointF apart = ToPointF(a) - ToPointF(b);
    return std::abs(apart.x) < reach && std::abs(apart.y) < reach;
}

void StartMove(TorchField::Torch& torch, Point target) {
    torch.flight = TorchField::Torch::Flight{target, DistanceBetween(torch.point, target) / kFlightSpeed};
}

struct Misplaced {
    Point point;
    int torchId;
    int positionId;
};

const Misplaced* PickPartner(const std::vector<Misplaced>& wrong, const Misplaced& first) {
    const Misplaced* partner = nullptr;
    for (const Misplaced& other : wrong) {
        if (&other == &first || (other.positionId != first.torchId && other.torchId != first.positionId))
            continue;
        partner = &other;
        if (Lark::GameRandBelow(10) > 5) break;
    }
    return partner;
}

}  // namespace

Point TorchField::Torch::GetFlamePosition() const {
    if (!flight || flight->duration <= 0) return point;
    const float progress = graphic::modifiers::CosEaseFull(flight->elapsed / flight->duration);
    return ToPoint(LerpIntPoint(point, flight->target, progress));
}

TorchField::TorchField(std::vector<Position> allPositions, const std::vector<Point>& stonePoints)
    : positions(std::move(allPositions)) {
    for (const Position& position : positions) freePoints.push_back(position.point);
    for (const Point point : stonePoints) stones.push_back({point});
}

bool TorchField::AddTorch(float range, int id) {
    if (freePoints.empty()) return false;
    const auto picked = freePoints.begin() + Lark::GameRandBelow(static_cast<int>(freePoints.size()));
    torches.push_back({*picked, range, id});
    freePoints.erase(picked);
    UpdateStones(torches.back(), 1);
    lightChanged = false;
    return true;
}

void TorchField::Deal() {
    for (const Torch& torch : torches) {
        UpdateStones(torch, -1);
        freePoints.push_back(torch.point);
    }
    for (Torch& torch : torches) {
        const auto picked = freePoints.begin() + Lark::GameRandBelow(static_cast<int>(freePoints.size()));
        torch.point = *picked;
        freePoints.erase(picked);
        UpdateStones(torch, 1);
    }
    lightChanged = false;
}

bool TorchField::AreAllStonesLit() const {
    return std::ranges::all_of(stones, &Stone::IsLit);
}

int TorchField::CountLitStones() const {
    return static_cast<int>(std::ranges::count_if(stones, &Stone::IsLit));
}

void TorchField::UpdateStones(const Torch& torch, int delta) {
    for (Stone& stone : stones) {
        if (torch.range + 1 < DistanceBetween(torch.point, stone.point)) continue;
        stone.count += delta;
        lightChanged |= stone.IsLit();
    }
    checkTimer = kCheckDelay;
}

void TorchField::Grab(Point mouse) {
    const auto torch = std::ranges::find_if(
        torches, [mouse](const Torch& each) { return IsNear(each.point, mouse, kGrabReach); });
    if (grip || torch == torches.end() || torch->flight) return;
    grip = Grip{static_cast<size_t>(torch - torches.begin()), torch->point - mouse, torch->point};
    UpdateStones(*torch, -1);
}

void TorchField::DragTo(Point mouse) {
    if (grip) torches[grip->torch].point = mouse + grip->offset;
}

TorchField::Torch* TorchField::FindOccupant(Point point) {
    for (Torch& torch : torches) {
        const Point place = torch.flight ? torch.flight->target : torch.point;
        if (&torch != &torches[grip->torch] && IsNear(place, point, kDropReach)) return &torch;
    }
    return nullptr;
}

bool TorchField::Drop(Point mouse) {
    if (!grip) return false;
    const auto position = std::ranges::find_if(
        positions, [mouse](const Position& each) { return IsNear(each.point, mouse, kDropReach); });
    Point target = position == positions.end() ? grip->start : position->point;
    Torch* occupant = position == positions.end() ? nullptr : FindOccupant(target);
    const bool swaps = occupant && !occupant->flight;
    if (swaps) {
        UpdateStones(*occupant, -1);
        StartMove(*occupant, grip->start);
    } else if (occupant) {
        target = grip->start;  // The place is taken by a torch that has not landed yet.
    }
    StartMove(torches[grip->torch], target);
    grip.reset();
    return swaps;
}

void TorchField::Update(float seconds) {
    for (Torch& torch : torches) {
        if (!torch.flight || (torch.flight->elapsed += seconds) < torch.flight->duration) continue;
        torch.point = torch.flight->target;
        torch.flight.reset();
        UpdateStones(torch, 1);
    }
    if (RunsOut(checkTimer, seconds) && std::ranges::all_of(stones, &Stone::IsLit)) solved = true;
}

std::optional<std::pair<Point, Point>> TorchField::FindHint() const {
    std::vector<Misplaced> wrong;
    for (const Position& position : positions) {
        const auto torch = std::ranges::find_if(torches, [&position](const Torch& each) {
            return each.id != position.id && DistanceBetween(each.point, position.point) < kOnPosition;
        });
        if (torch != torches.end()) {
            wrong.push_back({position.point, torch->id, position.id});
        } else if (position.id != kNoTorch && std::ranges::none_of(torches, [&position](const Torch& each) {
                       return DistanceBetween(each.point, position.point) < kOnPosition;
                   })) {
            // An empty position that a torch belongs in: were it left out, the last misplaced torches could
            // stand where the answer leaves a bowl empty, with no hint to move them.
            wrong.push_back({position.point, kNoTorch, position.id});
        }
    }
    if (wrong.empty()) return {};

    const auto torchFirst = [this](Point one, Point other) {
        const bool empty = std::ranges::none_of(
            torches, [one](const Torch& each) { return DistanceBetween(each.point, one) < kOnPosition; });
        return empty ? std::pair(other, one) : std::pair(one, other);
    };
    for (auto first = wrong.begin(); first != wrong.end(); ++first) {
        for (auto second = first + 1; second != wrong.end(); ++second) {
            if (first->torchId == second->positionId && second->torchId == first->positionId) {
                return torchFirst(second->point, first->point);
            }
        }
    }
    const Misplaced& first = wrong[Lark::GameRandBelow(static_cast<int>(wrong.size()))];
    const Misplaced* partner = PickPartner(wrong, first);
    return partner ? std::optional(torchFirst(partner->point, first.point)) : std::nullopt;
}
