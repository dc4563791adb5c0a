#include "story/tutorial_sequence.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "services/game_services.h"
#include "services/player_profile.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr const char* kSettingsFile = "interface/tutorial.xml";

}  // namespace

TutorialSequence::TutorialSequence(StoryBoard& board) : board(board) {
    toolTips.Load(kSettingsFile);
    skipButton =
        ButtonDesc::LoadFromXml(SimpleXml(kSettingsFile).GetRoot("skip_button")).CreateButton(0, this);
}

TutorialSequence::~TutorialSequence() {
    board.ForgetSkipButton(skipButton.get());
}

void TutorialSequence::AddSequence(const SimpleXmlNode& node) {
    Topic topic{node.GetString("name"), node.GetBool("reset"), node.GetBool("use_subtype"),
                node.GetBool("always"), node.GetBool("no_skip")};
    for (const SimpleXmlNode& groupNode : node.Children("Frames")) {
        ToolTipFrames group{ReadXmlRect(groupNode.GetChild("spot"))};
        for (const SimpleXmlNode& frame : groupNode.Children("Frame"))
            group.frames.push_back(ToolTipFrame::FromXml(frame));
        if (!group.frames.empty()) topic.groups.push_back(std::move(group));
    }
    sequences.push_back(std::move(topic));
}

int TutorialSequence::FindSequence(std::string_view name) const {
    const auto found = std::ranges::find(sequences, name, &Topic::name);
    return found == sequences.end() ? -1 : static_cast<int>(found - sequences.begin());
}

const ToolTipFrames* TutorialSequence::FindGroup(int sequence, int group) const {
    const bool exists = sequence >= 0 && sequence < std::ssize(sequences) && group >= 0 &&
                        group < std::ssize(sequences[sequence].groups);
    return exists ? &sequences[sequence].groups[group] : nullptr;
}

Lark::Rect TutorialSequence::GetFrameRect(int sequence, int group) const {
    const ToolTipFrames* found = FindGroup(sequence, group);
    return found ? found->spot : Lark::Rect();
}

bool TutorialSequence::Start(int sequence, Lark::WidgetContainer& container,
                             ToolTipSequenceHandler* finishedHandler) {
    if (!selectedTopic.empty()) sequence = FindSequence(selectedTopic);
    if (sequence < 0 || sequence >= std::ssize(sequences)) return false;
    GameServices::Instance().SetCursorKind(Lark::CursorKind::Arrow);
    if (sequences[sequence].reset) selectedTopic.clear();
    if (sequences[sequence].groups.empty()) return false;

    sequenceIndex = sequence;
    groupIndex = frameIndex = -1;
    handler = finishedHandler;
    Resize(0, 0, container.width, container.height);
    container.AddWidget(this);
    return true;
}

void TutorialSequence::Update() {
    if (groupIndex < 0) Advance();
    if (!IsShowing()) return Finish();
    if (toolTips.GetLast()) toolTips.GetLast()->PlayTypingSound();
}

void TutorialSequence::Advance() {
    if (!parent || !HasGroupsLeft()) return;
    if (groupIndex >= 0 && frameIndex >= 0 && handler)
        handler->OnSequenceFrame(sequenceIndex, groupIndex, frameIndex);
    if (!parent) return;

    const ToolTipFrames* group = FindGroup(sequenceIndex, groupIndex);
    if (group && ++frameIndex < std::ssize(group->frames)) return ShowFrame(*group, *parent, this);

    board.SetPanelRequest(kTutorialSkipButton, false);
    toolTips.CloseAll();
    frameIndex = 0;
    parent->AddWidget(&shadow);
    if (const ToolTipFrames* next = FindGroup(sequenceIndex, ++groupIndex)) {
        OpenGroup(*next);
    } else {
        shadow.MoveSpotTo(GameServices::Instance().GetScreenRect());
    }
}

void TutorialSequence::OpenGroup(const ToolTipFrames& group) {
    groupIndex == 0 ? shadow.OpenSpotAt(group.spot) : shadow.MoveSpotTo(group.spot);
    const Topic& topic = sequences[sequenceIndex];
    if (skipAllowed && !topic.noSkip && (topic.groups.size() > 1 || group.frames.size() > 1)) {
        board.LendSkipButton(kTutorialSkipButton, skipButton.get());
        board.SetPanelRequest(kTutorialSkipButton, true);
        if (skipButton->parent) skipButton->parent->RaiseToTop(skipButton.get());
    }
    ShowFrame(group, *parent, this);
}

void TutorialSequence::ShowFrameToolTip(int sequence, int group, Lark::WidgetContainer& container,
                                        bool noOwner) {
    const ToolTipFrames* found = FindGroup(sequence, group);
    if (!found) return;
    sequenceIndex = sequence;
    groupIndex = group;
    frameIndex = 0;
    ShowFrame(*found, container, noOwner ? nullptr : this);
}

void TutorialSequence::ShowFrame(const ToolTipFrames& group, Lark::WidgetContainer& container,
                                 Lark::Widget* owner) {
    ToolTipFrame frame = group.frames[frameIndex];
    if (frame.timedOnly && GameServices::Instance().GetProfile().relaxed) return Advance();
    if (!frame.event.empty()) board.ShowTutorialSpot(frame.event);
    if (frameIndex > 0 && toolTips.GetLast())
        return toolTips.ShowChainedToolTip(frame, container, owner, true);

    // When the first frame was left out, the next one that shows takes its place.
    const ToolTipFrame& first = group.frames.front();
    frame.rect = {first.rect.x, first.rect.y, frame.rect.width, frame.rect.height};
    frame.side = first.side;
    toolTips.ShowToolTip(frame, container, owner, owner != nullptr);
}

void TutorialSequence::SkipToLastFrame() {
    if (!IsShowing() || !HasGroupsLeft()) return;
    const std::vector<ToolTipFrames>& groups = sequences[sequenceIndex].groups;
    groupIndex = static_cast<int>(groups.size()) - 1;
    frameIndex = static_cast<int>(groups.back().frames.size()) - 1;
    Advance();
}

void TutorialSequence::OnMouseDown(int atX, int atY, int clicks) {
    if (toolTips.IsLastTyping()) return toolTips.FinishLastTyping();
    if (!HasGroupsLeft()) return FinishAndPassOn({atX, atY}, clicks);
    const ToolTipFrames* group = FindGroup(sequenceIndex, groupIndex);
    if (group && (!group->frames[frameIndex].needSpotClick || group->spot.Contains(atX, atY))) Advance();
}

void TutorialSequence::OnButtonDepress(int /*id*/) {
    SkipToLastFrame();
    board.BlockTutorials();
}

void TutorialSequence::Withdraw() {
    toolTips.CloseAll();
    Detach(*skipButton);
    Detach(shadow);
    Detach(*this);
}

void TutorialSequence::FinishAndPassOn(Lark::Point at, int clicks) {
    Lark::WidgetManager* manager = widgetManager;
    const Lark::Point onScreen = GetAbsPos() + at;
    Finish();
    if (manager) manager->MouseDown(onScreen.x, onScreen.y, clicks);
}

void TutorialSequence::Finish() {
    shadow.FinishMove();
    Detach(shadow);
    Detach(*this);
    if (handler) std::exchange(handler, nullptr)->OnSequenceFinished(sequenceIndex);
}
