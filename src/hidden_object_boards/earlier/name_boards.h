// The earlier scene modes that list names.
#pragma once

#include <string>

#include "hidden_object_boards/earlier/earlier_board.h"
#include "hidden_object_boards/earlier/names_list.h"
#include "hidden_object_boards/panel/tool_tips.h"

class ISpyClassicBoard : public EarlierISpyBoard {
public:
    ISpyClassicBoard(GameServices& game, const std::string& scenePath, const std::string& interfacePath);

    [[nodiscard]] std::string GetGameName() const override { return "Classic"; }
};

/// One slot at a time is unlocked, by a click. Under the pointer it shows the level text "<object>_riddle".
class ISpyRiddleBoard : public EarlierISpyBoard, private OnISpyNameHoverHandler {
public:
    ISpyRiddleBoard(GameServices& game, const std::string& scenePath, const std::string& interfacePath);

    [[nodiscard]] std::string GetGameName() const override { return "Riddle"; }
    [[nodiscard]] bool IsRiddleShown() const { return toolTips.GetLast() != nullptr; }

    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnMouseLeave() override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;

protected:
    /// The slot that was unlocked stays so.
    void SaveOwnState(ispy::SceneProgress& progress) const override;
    [[nodiscard]] bool FitsOwnState(const ispy::SceneProgress& progress) const override;
    void RestoreOwnState(const ispy::SceneProgress& progress) override;

private:
    void OnNameHover(const std::string& name, int atX, int atY, bool shown) override;

    ISpyNames& names;
    HoverToolTipHolder toolTips;
    Lark::Point toolTipSize;
};
