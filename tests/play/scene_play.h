// Plays the minigames that are staged on a scene, by the names of its layers.
#pragma once

#include "hidden_object_boards/panel_board.h"
#include "play/play_driver.h"

/// Where the middle of the layer is on the screen.
inline Lark::Point PlaceOf(const QvPanelBoard& board, const std::string& layer) {
    const ispy::Level& scene = *board.GetScene();
    return ToPoint(scene.WorldToScreen(scene.FindLayer(layer)->GetPosition()));
}
