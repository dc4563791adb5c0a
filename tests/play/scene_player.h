// Where to click in a scene.
#pragma once

#include <gtest/gtest.h>

#include "hidden_object_boards/controller/interface.h"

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

}  // namespace test
