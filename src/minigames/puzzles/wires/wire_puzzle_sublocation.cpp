#include "minigames/puzzles/wires/wire_puzzle_sublocation.h"

#include "base/xml/simple_xml.h"
#include "ispy/level.h"

WirePuzzleSublocation::WirePuzzleSublocation(ispy::Level& level, ispy::Object* gate, const std::string& name,
                                             const SimpleXmlNode& node)
    : PuzzleCloseUp(level, gate, name, node), puzzle(SimpleXml(node.GetString("config"))), onFail(level) {
    ispy::LoadActionList(onFail, node.GetChild("OnFail"), onFail.clickActions);
}

void WirePuzzleSublocation::Release() {
    PuzzleCloseUp::Release();
    onFail.Clear();
}

bool WirePuzzleSublocation::Show(ispy::SceneController& shownBy, bool show) {
    if (show == IsInControl()) return false;
    if (show) {
        if (puzzle.IsDone() && !puzzle.IsWon()) puzzle.Reset();
        TakeOver(shownBy);
    } else {
        HandBack();
        WithdrawSkipButton();
    }
    return true;
}

void WirePuzzleSublocation::Update(float seconds) {
    puzzle.Update(seconds);
    if (puzzle.IsDone()) CloseWith(puzzle.IsWon() ? onComplete : onFail);
}

void WirePuzzleSublocation::DrawInPlaceOfScene(Lark::Graphics* g) {
    level.Draw(g);
    puzzle.Draw(g);
}
