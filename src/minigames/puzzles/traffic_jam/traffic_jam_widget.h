// The sliding-cars puzzle as a level of its own, without a story or a heads-up display.
#pragma once

#include <string>

#include "boards/base_board.h"
#include "minigames/puzzles/traffic_jam/traffic_jam.h"

class TrafficJamWidget : public BaseBoard {
public:
    TrafficJamWidget(GameServices& game, const std::string& configPath);

    void UpdateFraction(float fraction) override;
    void DrawBoard(Lark::Graphics* g) override { jam.Draw(g); }
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDrag(int atX, int atY) override { jam.OnMouseMove({atX, atY}); }
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnMouseUp(int atX, int atY, int clicks) override;
    void OnFinishEffectDone() override { ContinueToLevelEnd(); }

    [[nodiscard]] const TrafficJam& GetJam() const { return jam; }

private:
    TrafficJam jam;
};
