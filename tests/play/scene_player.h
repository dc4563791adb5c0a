// Where to click in a scene.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "graphic/geometry_helpers.h"
#include "hidden_object_boards/controller/interface.h"
#include "hidden_object_boards/qv_ispy_board.h"
#include "support/app_driver.h"

namespace test {

/// A place on the screen where the player would hit the object.
inline Lark::Point PointOn(const ispy::Interface& controller, const ispy::Object& object) {
    const Lark::Rect bounds = ispy::GetScreenBounds(object);
    for (int row = 0; row < bounds.height; ++row) {
        const int y = bounds.y + (row + bounds.height / 2) % bounds.height;
        for (int column = 0; column < bounds.width; ++column) {
            const int x = bounds.x + (column + bounds.width / 2) % bounds.width;
            if (controller.IsInPlayArea(x, y) && controller.level->ObjectAt(x, y) == &object) return {x, y};
        }
    }
    ADD_FAILURE() << object.name << " cannot be clicked";
    return {};
}

/// Clicks on a scene as its player would, by the names of its objects.
class ScenePlayer {
public:
    /// How long what is found takes to arrive on the list.
    static constexpr int kFlight = 2600;

    ScenePlayer(test::AppDriver& driver, QvISpyBoard& board) : driver(driver), board(board) {}

    [[nodiscard]] ispy::Object& Named(const char* name) const { return *board.GetScene().FindObject(name); }
    void ClickOn(const ispy::Object& object) const { driver.Click(PointOn(board.GetController(), object)); }
    /// Clicks all that the list asks for now, and waits for it to arrive. False when it asks for nothing.
    [[nodiscard]] bool FindWhatIsListed() const {
        std::vector<ispy::Object*> wanted;
        for (int cell = 0; cell < board.taskPanel->GetCellCount(); ++cell) {
            const auto* task = board.taskPanel->GetCellTask(cell);
            if (task && task->kind == ispy::TaskKind::Clicker)
                wanted.insert(wanted.end(), task->objects.begin(), task->objects.end());
        }
        for (const ispy::Object* object : wanted) ClickOn(*object);
        driver.FastForward(wanted.empty() ? 0 : kFlight);
        return !wanted.empty();
    }
    /// Finds what the list asks for until it asks for nothing more; `halfWay` is called once half of `toFind`
    /// (by default, all that is left to find) has been found.
    void FindAll(const std::function<void()>& halfWay = {}, int toFind = -1) const {
        const int left = board.taskPanel->CountRemaining();
        if (toFind < 0) toFind = left;
        bool called = !halfWay;
        for (int round = 0; round < 20 && FindWhatIsListed(); ++round) {
            if (!called && 2 * (left - board.taskPanel->CountRemaining()) >= toFind) {
                halfWay();
                called = true;
            }
        }
    }
    void Cast(const std::string& kind) const {
        driver.Click(CenterOf(board.FindHintButton(kind)->GetRect()));
        if (kind != "SphereContours") driver.Click(CenterOf(board.taskPanel->GetCellRect(0)));
    }

private:
    test::AppDriver& driver;
    QvISpyBoard& board;
};

}  // namespace test
