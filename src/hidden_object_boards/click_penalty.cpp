#include "hidden_object_boards/click_penalty.h"

#include <utility>

#include "base/xml/simple_xml.h"
#include "boards/base_board.h"

void QvClickPenalty::Load(const SimpleXmlNode& node) {
    prototype =
        std::make_unique<ParticlesAutoStopWrapper>(node.GetString("particles"), node.GetFloat("stop"));
    delay = node.GetFloat("delay");
    cursorCount = node.GetInt("cursor_count");
    sound = node.GetString("sound");
}

void QvClickPenalty::OnWrongClick(int x, int y) {
    if (prototype) bursts.AddBurst(*prototype, ToPointF(Lark::Point{x, y}));
    if (!sound.empty()) board.game.PlaySound(sound);
    const float now = board.boardClock.totalSeconds;
    if (now - std::exchange(lastClick, now) >= delay || count == 0) {
        count = 1;
    } else if (++count == cursorCount) {
        board.cursorPull.Start();
        count = 0;
    }
}

void QvClickPenalty::Update(float seconds) {
    bursts.UpdateAll(seconds);
    bursts.RemoveFinished();
}
