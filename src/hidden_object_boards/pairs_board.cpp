#include "hidden_object_boards/pairs_board.h"

#include "base/xml/simple_xml.h"
#include "hidden_object_boards/controller/interface_variants.h"
#include "services/time_step.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr int kPairSkipId = 401;
constexpr int kPairSequence = 1;

}  // namespace

QvISpyPairsBoard::QvISpyPairsBoard(GameServices& game, const std::string& storyPath)
    : QvISpyBoard(game, storyPath) {
    const SimpleXml story(storyPath);
    const SimpleXmlNode node = story.GetRoot("Tutorial");
    if (!tutorial || !node.GetBool("interactive")) return;
    step = Step::Waiting;
    interactiveTutorial = std::make_unique<TutorialSequence>(*this);
    for (const SimpleXmlNode& sequence : node.Children("Sequence"))
        interactiveTutorial->AddSequence(sequence);

    const SimpleXml look("interface/tutorial.xml");
    for (ParticleHighlight& outline : outlines) outline.LoadFromXml(look.GetRoot("particles_highlight"));
    pairSkipButton = ButtonDesc::LoadFromXml(look.GetRoot("skip_button")).CreateButton(kPairSkipId, this);
    tutorial->skipAllowed = false;
}

void QvISpyPairsBoard::LoadLevel(const std::string& type, const SimpleXml& meta, const SimpleXml& document) {
    QvISpyBoard::LoadLevel(type, meta, document);
    SetStep(step);
}

void QvISpyPairsBoard::SetStep(Step next) {
    step = next;
    if (auto* pairs = dynamic_cast<QvPairsInterface*>(controller.get()))
        pairs->tutorialRunning = step != Step::Ended;
    if (step == Step::Ended) SetPanelRequest(kTutorialSkipButton, false);
}

void QvISpyPairsBoard::OfferSkip() {
    LendSkipButton(kTutorialSkipButton, pairSkipButton.get());
    SetPanelRequest(kTutorialSkipButton, true);
}

void QvISpyPairsBoard::OnTutorialStarted() {
    if (step != Step::Waiting) return;
    SetStep(Step::Reading);
    OfferSkip();
}

void QvISpyPairsBoard::OnTutorialFinished() {
    // A tutorial that never started was not wanted, and neither is its second half.
    if (step != Step::Reading) return SetStep(Step::Ended);
    SetStep(Step::Matching);
    OfferSkip();
    int group = 0;
    for (TutorialSequence* player : {tutorial.get(), interactiveTutorial.get()}) {
        player->ShowFrameToolTip(kPairSequence, group, *widgetManager, true);
        if (const Lark::Rect spot = player->GetFrameRect(kPairSequence, group); !spot.IsEmpty())
            outlines[group].ShowAroundRect(spot);
        ++group;
    }
}

void QvISpyPairsBoard::CloseTutorialHints() {
    if (!interactiveTutorial) return;
    tutorial->toolTips.CloseAll();
    interactiveTutorial->toolTips.CloseAll();
    for (ParticleHighlight& outline : outlines) outline.wrapper.Extinguish();
}

void QvISpyPairsBoard::OnMouseDown(int atX, int atY, int clicks) {
    const int before = controller->CountFoundEffects();
    QvISpyBoard::OnMouseDown(atX, atY, clicks);
    if (step == Step::Ended || controller->CountFoundEffects() != before + 2) return;
    CloseTutorialHints();
    SetStep(Step::Ended);
}

void QvISpyPairsBoard::OnButtonDepress(int id) {
    if (id != kPairSkipId) return QvISpyBoard::OnButtonDepress(id);
    if (step == Step::Ended) return;
    SetStep(Step::Ended);
    if (tutorial->IsShowing()) return tutorial->SkipToLastFrame();
    CloseTutorialHints();
}

void QvISpyPairsBoard::UpdateFraction(float fraction) {
    QvISpyBoard::UpdateFraction(fraction);
    for (ParticleHighlight& outline : outlines) outline.wrapper.Update(fraction * kTimeStep);
    if (step == Step::Reading && pairSkipButton->parent) widgetManager->RaiseToTop(pairSkipButton.get());
}

void QvISpyPairsBoard::DrawBoard(Lark::Graphics* g) {
    QvISpyBoard::DrawBoard(g);
    for (ParticleHighlight& outline : outlines) outline.wrapper.Draw(g);
}

void QvISpyPairsBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    QvISpyBoard::OnRemovedFromManager(manager);
    CloseTutorialHints();
    if (pairSkipButton) Detach(*pairSkipButton);
}
