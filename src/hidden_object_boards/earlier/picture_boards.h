// The earlier scene modes that list silhouettes.
#pragma once

#include <string>

#include "hidden_object_boards/earlier/earlier_board.h"
#include "hidden_object_boards/earlier/object_pics.h"

class ISpyContourBoard : public EarlierISpyBoard {
public:
    ISpyContourBoard(GameServices& game, const std::string& scenePath, const std::string& interfacePath);

    [[nodiscard]] std::string GetGameName() const override { return "Contour"; }
};

/// A click on a silhouette plays the sound that the scene's `Sounds` give under the object's name.
class ISpySoundBoard : public EarlierISpyBoard, private OnISpyObjectPicClickedHandler {
public:
    ISpySoundBoard(GameServices& game, const std::string& scenePath, const std::string& interfacePath);

    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnMouseDown(int atX, int atY, int clicks) override;

private:
    void OnPicClicked(const ispy::Object& object) override { game.PlaySound(object.name); }

    std::string metaPath;
    ISpyObjectPics& pictures;
};
