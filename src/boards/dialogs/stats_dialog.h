// The tally at the end of a timed level: its lines count up one after the other, and then their total.
//
// Its file has a `Line` for each value of the board that counts ("index") and a `Total`; each gives the
// "font", the "color" and the centre of its number. `Counting` has the "time" for each line and the
// "particles" of the total with their "autostop".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boards/dialogs/board_dialog.h"
#include "boards/dialogs/interface_number.h"

class BaseBoard;

class StatsDialog : public BoardDialog {
public:
    static constexpr char kFile[] = "interface/stats.xml";

    StatsDialog(BaseBoard& board, const std::string& path);

    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void Update() override;

private:
    struct Line {
        std::optional<int> statIndex;  ///< The total has none.
        std::unique_ptr<InterfaceNumber> number;
        int value = 0;
    };

    void Count();
    void DrawContent(Lark::Graphics* g) override;
    void OnClosed() override;

    BaseBoard& board;
    std::vector<Line> lines;
    float timePerLine;
    size_t countingLine = 0;
    float countingTime = 0;
};
