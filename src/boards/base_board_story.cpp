// A board's story dialogs, its tutorial and its help topics.

#include <utility>

#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "boards/heads_up.h"
#include "boards/level_timer.h"
#include "services/player_profile.h"
#include "story/buttons/four_state_button.h"
#include "story/tutorial_sequence.h"
#include "ui/widgets/widget_manager.h"

namespace {

// A dialog's name tells its role.
constexpr char kBeginMark[] = "_BEGIN";
constexpr char kStartMark[] = "_START";
constexpr char kEndMark[] = "_END";

constexpr float kDefaultTutorialDelay = 2;

bool IsMarked(const DialogSequence& dialogs, int index, std::string_view mark) {
    return dialogs.GetDialogName(index).find(mark) != std::string::npos;
}

std::unique_ptr<TutorialSequence> LoadSequences(const SimpleXmlNode& node, StoryBoard& board) {
    auto player = std::make_unique<TutorialSequence>(board);
    for (const SimpleXmlNode& sequence : node.Children("Sequence")) player->AddSequence(sequence);
    return player;
}

}  // namespace

// ---- Story dialogs

void BaseBoard::LoadCharacterDialogs(const SimpleXml& document) {
    const SimpleXmlNode characters = document.GetRoot("Characters");
    if (!characters) return;
    storyDialogs = std::make_unique<DialogSequence>(*this);
    storyDialogs->LoadCharacters(characters);
    storyDialogs->buttonsHandler = this;
    if (const SimpleXmlNode dialogs = document.GetRoot("Dialog")) {
        for (const SimpleXmlNode& dialog : dialogs.Children("Sequence")) storyDialogs->AddDialog(dialog);
    } else {
        storyDialogs->AddStoryDialog(game.GetLevelBeingBuilt() + kBeginMark);
        storyDialogs->AddStoryDialog(game.GetLevelBeingBuilt() + kEndMark);
    }
}

void BaseBoard::PlayDialog(int index, ToolTipSequenceHandler& handler, DialogMode mode) {
    if (!IsPlayAllowed()) return;
    if (storyDialogs && widgetManager) storyDialogs->Start(*widgetManager, index, &handler, mode);
    if (!IsStoryDialogRunning()) handler.OnSequenceFinished(index);
}

void BaseBoard::PlayStoryDialog(const std::string& name, DialogMode mode) {
    const int index = storyDialogs ? storyDialogs->AddStoryDialog(name) : -1;
    if (index >= 0) PlayDialog(index, charDialogRedirector, mode);
}

int BaseBoard::FindStartDialog() const {
    if (!storyDialogs || storyDialogs->GetDialogCount() == 0) return -1;
    if (!IsMarked(*storyDialogs, 0, kEndMark)) return 0;
    return storyDialogs->FindDialog(game.GetTargetLevelName() + kStartMark);
}

void BaseBoard::PlayStartDialog() {
    const int index = FindStartDialog();
    if (index < 0) return OnStartDialogFinished();
    PlayDialog(index, startDialogRedirector, DialogMode::OverBlur);
}

bool BaseBoard::HasEndDialog() const {
    for (int index = 0; storyDialogs && index < storyDialogs->GetDialogCount(); ++index) {
        if (IsMarked(*storyDialogs, index, kEndMark)) return true;
    }
    return false;
}

int BaseBoard::FindEndDialog() const {
    if (!HasEndDialog()) return -1;
    if (storyDialogs->GetDialogCount() == 1 || storyDialogs->GetDialogName(0).ends_with(kEndMark)) return 0;
    if (!IsMarked(*storyDialogs, 1, kStartMark)) return 1;
    return storyDialogs->FindDialog(game.GetTargetLevelName() + kEndMark);
}

void BaseBoard::PlayEndDialog() {
    if (timeUp || levelFinished || (endDialogPlaying && IsStoryDialogRunning())) return;
    const int index = FindEndDialog();
    if (index < 0) return OnEndDialogFinished();
    endDialogPlaying = IsPlayAllowed();
    endDialogRequested = !endDialogPlaying;
    if (endDialogPlaying) PlayDialog(index, endDialogRedirector, DialogMode::OverBlur);
}

void BaseBoard::OnCharDialogFinished() {
    if (replay) {
        endDialogRequested = true;
    } else {
        StartGameplayOnce();
    }
}

void BaseBoard::StartGameplayOnce() {
    if (!std::exchange(gameplayStarted, true)) StartGameplay();
}

// A sequence stays in the widget tree until it has reported its end. Starting another any sooner would lose
// that report.
bool BaseBoard::IsStoryDialogRunning() const {
    return storyDialogs && storyDialogs->widgetManager != nullptr;
}

bool BaseBoard::IsStoryOrTutorialShowing() const {
    return IsStoryDialogRunning() || (tutorial && tutorial->widgetManager) || (help && help->widgetManager);
}

void BaseBoard::WithdrawSequences() {
    if (storyDialogs) storyDialogs->Withdraw();
    if (tutorial) tutorial->Withdraw();
    if (help) help->Withdraw();
}

// ---- Tutorial

void BaseBoard::LoadTutorial(const SimpleXml& document) {
    const SimpleXmlNode node = document.GetRoot("Tutorial");
    if (node) tutorial = LoadSequences(node, *this);
    tutorialDelay = node.GetFloat("delay", kDefaultTutorialDelay);
    if (*tutorialDelay < 0) tutorialDelay.reset();
}

bool BaseBoard::AreTipsOff() const {
    return game.GetProfile().disableTips || tutorialsBlocked;
}

void BaseBoard::StartTutorial(int index, ToolTipSequenceHandler& handler) {
    if (!IsPlayAllowed()) {
        tutorialDelay = kDefaultTutorialDelay;
    } else if (!tutorial || AreTipsOff()) {
        OnTutorialFinished();
    } else if (widgetManager && tutorial->Start(index, *widgetManager, &handler)) {
        OnTutorialStarted();
    } else {
        handler.OnSequenceFinished(index);
    }
}

// ---- Help

void BaseBoard::LoadHelp(const SimpleXml& document) {
    if (const SimpleXmlNode node = document.GetRoot("Help")) help = LoadSequences(node, *this);
}

BaseBoard::HelpKey BaseBoard::MakeHelpKey(const std::string& topic) const {
    if (!help) return {topic};
    bool always = false;
    for (const auto& sequence : help->sequences) {
        if (sequence.name != topic) continue;
        if (sequence.useSubtype) return {GetBoardKind() + GetGameName() + topic, sequence.always};
        always = always || sequence.always;
    }
    return {GetBoardKind() + topic, always};
}

bool BaseBoard::HasTutorial(const std::string& topic, bool onlyUnseen) const {
    if (!help || help->FindSequence(topic) < 0) return false;
    return !onlyUnseen || !game.GetProfile().IsHelpSeen(MakeHelpKey(topic).key);
}

std::vector<std::string> BaseBoard::GetHelpTopics() const {
    std::vector<std::string> names;
    if (help) {
        for (const TutorialSequence::Topic& topic : help->sequences) names.push_back(topic.name);
    }
    return names;
}

void BaseBoard::RecordTutorialSeen(const std::string& topic) {
    game.GetProfile().SetHelpSeen(MakeHelpKey(topic).key, true);
}

void BaseBoard::ShowTutorial(const std::string& topic, bool forced) {
    if (!help) return;
    const auto [key, always] = MakeHelpKey(topic);
    const bool seen = game.GetProfile().IsHelpSeen(key) && !always;
    game.GetProfile().SetHelpSeen(key, true);
    help->selectedTopic = topic;
    if (AreTipsOff() || (seen && !forced)) {
        StartHelpHighlight();
    } else {
        Help();
    }
}

void BaseBoard::ClearHelpTopic() {
    if (help) help->selectedTopic.clear();
}

void BaseBoard::Help() {
    if (!IsGameplayActive()) return;
    ResetHelpHighlight();
    ++statistics.helpPressed;
    const bool plays = help && widgetManager && help->Start(0, *widgetManager, &helpRedirector);
    // Only a topic that plays will report its end, which lets the timer run again.
    if (plays && levelTimer) levelTimer->Pause();
}

void BaseBoard::OnHelpFinished() {
    if (levelTimer) levelTimer->Resume();
}

FourStateButton* BaseBoard::GetHelpButton() const {
    return buttonsBar ? buttonsBar->GetHelpButton() : nullptr;
}

bool BaseBoard::IsHelpHighlightRunning() const {
    const FourStateButton* button = GetHelpButton();
    return button && button->GetParticles() && !button->GetParticles()->IsStopped();
}

void BaseBoard::StartHelpHighlight() {
    FourStateButton* button = GetHelpButton();
    if (!button || IsHelpHighlightRunning() || IsStoryDialogRunning() || IsLevelCompleted()) return;
    if (button->GetParticles()) {
        button->GetParticles()->Restart();
    } else {
        button->SetParticles(helpButtonParticles.Clone());
    }
}

void BaseBoard::StopHelpHighlight() {
    FourStateButton* button = GetHelpButton();
    if (button && button->GetParticles()) button->GetParticles()->Extinguish();
}

void BaseBoard::ResetHelpHighlight() {
    if (levelTimer) helpHighlightReference = levelTimer->GetRemaining();
    StopHelpHighlight();
}
