#include "minigames/puzzles/traffic_jam/traffic_jam_widget.h"

#include "base/xml/simple_xml.h"
#include "services/time_step.h"

TrafficJamWidget::TrafficJamWidget(GameServices& game, const std::string& configPath)
    : BaseBoard(game, "", ""), jam(SimpleXml(configPath).GetRoot("Parking")) {
    Resize(0, 0, game.GetWidth(), game.GetHeight());
}

void TrafficJamWidget::UpdateFraction(float fraction) {
    jam.Update(fraction * kTimeStep);
    Invalidate();
    if (IsGameplayActive() && jam.IsSolved()) WinLevel();
}

void TrafficJamWidget::OnMouseMove(int atX, int atY) {
    jam.OnMouseMove({atX, atY});
    BaseBoard::OnMouseMove(atX, atY);
}

void TrafficJamWidget::OnMouseDown(int atX, int atY, int clicks) {
    jam.OnMouseDown({atX, atY});
    BaseBoard::OnMouseDown(atX, atY, clicks);
}

void TrafficJamWidget::OnMouseUp(int atX, int atY, int clicks) {
    jam.OnMouseUp();
    BaseBoard::OnMouseUp(atX, atY, clicks);
}
