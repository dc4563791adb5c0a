#include "minigames/puzzles/traffic_jam/traffic_jam_sub_location.h"

#include "base/xml/simple_xml.h"
#include "display/graphics.h"
#include "ispy/sublocations/fader.h"

namespace {

/// How long the car that has driven out stays in view before the close-up gives way to the scene.
constexpr float kSolvedShowing = 1.2f;

TrafficJam LoadJam(const SimpleXmlNode& node) {
    if (!node.HasAttribute("config")) return TrafficJam(node.GetChild("Parking"));
    return TrafficJam(SimpleXml(node.GetString("config")).GetRoot("Parking"));
}

}  // namespace

TrafficJamSubLocation::TrafficJamSubLocation(ispy::Level& level, ispy::Object* gate, const std::string& name,
                                             const SimpleXmlNode& node)
    : PuzzleCloseUp(level, gate, name, node), jam(LoadJam(node)), offset(jam.GetCloseUpPosition()) {
    fader->Reserve();
    modal = node.GetBool("modal");
}

bool TrafficJamSubLocation::Show(ispy::SceneController& shownBy, bool show) {
    if (show == IsInControl() || !fader->IsIdle()) return false;
    if (show) {
        fader->Capture(shownBy, *this);
        fader->Open();
        TakeOver(shownBy);
    } else {
        fader->Refresh(*this);
        fader->Close();
        WithdrawSkipButton();
    }
    return true;
}

void TrafficJamSubLocation::Update(float seconds) {
    using Transition = ispy::SublocationFader::Transition;
    const Transition ended = fader->Update(seconds);
    if (ended == Transition::Closing) return HandBack();
    if (ended == Transition::Opening) ShowOwnTutorial();
    jam.Update(seconds);
    if (!fader->IsIdle() || !jam.IsSolved()) return;
    // The player sees the way out that they found; a skipped puzzle has nothing to show. The close button
    // leaves meanwhile, so that the skip button, which leaves with the close-up, passes over no button.
    solvedSeconds += seconds;
    if (skipped || solvedSeconds >= kSolvedShowing) CloseWith(onComplete);
}

void TrafficJamSubLocation::DrawScene(Lark::Graphics* g) {
    Lark::Graphics shifted(*g);
    shifted.Translate(offset.x, offset.y);
    jam.Draw(&shifted);
}

void TrafficJamSubLocation::DrawInPlaceOfScene(Lark::Graphics* g) {
    fader->Draw(g);
    if (fader->IsIdle()) DrawScene(g);
}
