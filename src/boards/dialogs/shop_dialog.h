// Lets the player set a board's five supplies with sliders.
//
// In its file, `Sliders` names the "track" and "thumb" pictures. The elements `slider0` to `slider4` each
// give a rectangle, the "max" value and, in a child `Value`, the place and style of the number. The
// `Sequence` of `Help` is what its help button plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boards/dialogs/board_dialog.h"

class BaseBoard;
class TutorialSequence;

class ShopDialog : public BoardDialog, public Lark::SliderListener {
public:
    ShopDialog(BaseBoard& board, const std::string& path);
    ~ShopDialog() override;

    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnSliderChanged(int id, double position) override;

private:
    struct Supply {
        int value;
        int most;
        DialogText number;
    };

    void AddSupply(int index);
    void Apply();
    void DrawContent(Lark::Graphics* g) override;

    BaseBoard& board;
    ImageHandle track;
    ImageHandle thumb;
    std::vector<Supply> supplies;
    std::unique_ptr<TutorialSequence> help;
};
