#include "story/dialog_sequence.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "services/game_services.h"
#include "services/texts.h"
#include "services/time_step.h"
#include "services/xml_values.h"
#include "story/story_texts.h"
#include "ui/widgets/widget_manager.h"

namespace {

enum ButtonId { kSkip = 0, kNext = 10, kYes = 11, kNo = 12 };

}  // namespace

DialogSequence::DialogSequence(StoryBoard& board) : board(board) {
    const SimpleXml settings("interface/dialogs.xml");
    style = BubbleStyle::Load(settings.GetRoot("tooltip"));
    magicDefaults.Read(settings.GetRoot("magic_window"));
    magicParticles = settings.GetRoot("magic_window").GetString("particles");
    clickAnywhere =
        GameServices::Instance().LoadImageForDisplay(settings.GetRoot("click_anywhere").GetString("image"));
    clickAnywherePlace = ReadXmlPoint(settings.GetRoot("click_anywhere"));
    CreateButtons(settings);
    LoadCharacters({});
}

DialogSequence::~DialogSequence() {
    board.ForgetSkipButton(skipButton.get());
}

void DialogSequence::CreateButtons(const SimpleXml& settings) {
    const SimpleXmlNode skipNode = settings.GetRoot("skip_button");
    ButtonDesc skip = ButtonDesc::InDefaultLook(
        GameServices::Instance().GetTexts().GetText(skipNode.GetString("text", "BUTTON_SKIP_DIALOG")));
    skip.LoadPicturePaths(skipNode.GetChild("path"));
    skip.offset = ParseIntPair(skipNode.GetString("offset"));
    skip.position = ReadXmlPoint(skipNode);
    skipButton = skip.CreateButton(kSkip, this);

    ButtonDesc answer = ButtonDesc::LoadFromXml(settings.GetRoot("ButtonParams"));
    const auto create = [&](ButtonId id, const char* element) {
        answer.text = XmlReadLocalizedText(settings.GetRoot(element), "text");
        return answer.NewButton(id, this);
    };
    nextButton = create(kNext, "button_next");
    yesButton = create(kYes, "button_yes");
    noButton = create(kNo, "button_no");
}

void DialogSequence::LoadCharacters(const SimpleXmlNode& node) {
    stage = std::make_unique<Characters>(node, *this);
    backdrop.emplace(*stage, magicParticles);
}

void DialogSequence::AddDialog(const SimpleXmlNode& node) {
    Dialog dialog{.magicWindow = magicDefaults};
    // Level files name only the dialogs that also have this attribute.
    if (node.HasAttribute("magic_window")) {
        dialog.magicWindow.Read(node);
        dialog.name = node.GetString("name");
    }
    for (const SimpleXmlNode& groupNode : node.Children("Frames")) {
        DialogFrames group{ReadXmlRect(groupNode.GetChild("spot"))};
        for (const SimpleXmlNode& frame : groupNode.Children("Frame"))
            group.frames.push_back(DialogFrame::FromXml(frame));
        if (!group.frames.empty()) dialog.groups.push_back(std::move(group));
    }
    dialogs.push_back(std::move(dialog));
}

int DialogSequence::AddStoryDialog(const std::string& name) {
    const auto held = std::ranges::find_if(
        dialogs, [&](const Dialog& dialog) { return Lark::EqualsNoCase(dialog.name, name); });
    if (held != dialogs.end()) return static_cast<int>(held - dialogs.begin());
    const std::vector<story::DialogLine>* lines = story::Texts::Instance().Find(name);
    if (!lines) return -1;

    Dialog dialog{name, magicDefaults};
    const SimpleXml story("story/story.xml");
    const std::vector<SimpleXmlNode> windows = story.GetRoot("Dialogs").Children("Dialog");
    const auto window = std::ranges::find_if(
        windows, [&](const SimpleXmlNode& node) { return node.GetString("name") == name; });
    if (window != windows.end()) dialog.magicWindow.Read(*window);
    for (const story::DialogLine& line : *lines)
        dialog.groups.push_back({.frames = {DialogFrame::FromLine(line, *stage)}});
    dialogs.push_back(std::move(dialog));
    return GetDialogCount() - 1;
}

void DialogSequence::AppendToLastGroup(int index, const std::string& text) {
    if (!GetGroups(index).empty()) dialogs[index].groups.back().frames.front().text += text;
}

std::string DialogSequence::GetDialogName(int index) const {
    return index >= 0 && index < GetDialogCount() ? dialogs[index].name : "";
}

std::span<const DialogFrames> DialogSequence::GetGroups(int index) const {
    if (index < 0 || index >= GetDialogCount()) return {};
    return dialogs[index].groups;
}

int DialogSequence::FindDialog(std::string_view name) const {
    const auto found = std::ranges::find(dialogs, name, &Dialog::name);
    return found == dialogs.end() ? -1 : static_cast<int>(found - dialogs.begin());
}

const DialogFrame* DialogSequence::FindFrame(int group, int frame) const {
    const auto groups = GetGroups(dialogIndex);
    const bool exists =
        group >= 0 && group < std::ssize(groups) && frame >= 0 && frame < std::ssize(groups[group].frames);
    return exists ? &groups[group].frames[frame] : nullptr;
}

void DialogSequence::Start(Lark::WidgetContainer& container, int index,
                           ToolTipSequenceHandler* finishedHandler, DialogMode mode) {
    if (GetGroups(index).empty()) return;
    GameServices::Instance().SetCursorKind(Lark::CursorKind::Arrow);
    handler = finishedHandler;
    dialogIndex = index;
    groupIndex = frameIndex = -1;
    Resize(0, 0, container.width, container.height);
    container.AddWidget(this);
    backdrop->Open(mode, dialogs[index].magicWindow);
    stage->Reset();
    Advance();
}

void DialogSequence::Advance() {
    if (!HasGroupsLeft()) return;
    if (GetCurrentFrame() && handler) handler->OnSequenceFrame(dialogIndex, groupIndex, frameIndex);
    awaitingStage = StartSwap() || StartWalkIn();
    if (awaitingStage) {
        RemoveFromManager();
    } else {
        ShowNextFrame(true);
    }
}

bool DialogSequence::StartSwap() {
    const DialogFrame* frame = GetCurrentFrame();
    const DialogFrame* next = FindFrame(groupIndex + 1, 0);
    if (!frame || !frame->swapNext || !next || !stage->Get(next->character)) return false;
    swappedOut = stage->GetSpeaker();
    stage->SwapSpeaker(next->character, frame->swapValue, frame->swapName);
    return true;
}

bool DialogSequence::StartWalkIn() {
    const DialogFrame* next = FindFrame(groupIndex + 1, 0);
    const Character* speaker = next ? stage->Get(next->character) : nullptr;
    if (!speaker || speaker->IsOnStage()) return false;
    stage->WalkInSpeaker(next->character);
    if (next->solo) stage->WalkOutOthers(next->character);
    return true;
}

void DialogSequence::OnCharactersReady() {
    if (!std::exchange(awaitingStage, false)) return;
    Character* replaced = std::exchange(swappedOut, nullptr);
    if (replaced) replaced->PlaceOffStage();
    ShowNextFrame(replaced == nullptr);
}

void DialogSequence::ShowNextFrame(bool selectSpeaker) {
    groupIndex = std::max(groupIndex, 0);
    if (!FindFrame(groupIndex, ++frameIndex)) {
        board.SetPanelRequest(kDialogSkipButton, false);
        RemoveFromManager();
        ++groupIndex;
        frameIndex = 0;
    }
    if (!HasGroupsLeft()) return Close();
    if (frameIndex == 0 && IsSkippable()) {
        board.LendSkipButton(kDialogSkipButton, skipButton.get());
        board.SetPanelRequest(kDialogSkipButton, true);
    }
    ShowFrame(groupIndex, frameIndex, dialogIndex, *parent, this, selectSpeaker);
}

bool DialogSequence::IsSkippable() const {
    const auto asks = [](const DialogFrames& group) {
        return std::ranges::any_of(group.frames,
                                   [](const DialogFrame& frame) { return !frame.buttons.empty(); });
    };
    return GetGroups(dialogIndex).size() > 1 && std::ranges::none_of(GetGroups(dialogIndex), asks);
}

bool DialogSequence::ShowFrame(int group, int frame, int dialog, Lark::WidgetContainer& bubbleContainer,
                               Lark::Widget* owner, bool selectSpeaker) {
    dialogIndex = dialog;
    groupIndex = group;
    frameIndex = frame;
    const DialogFrame* shown = GetCurrentFrame();
    if (!shown) return false;
    if (selectSpeaker) {
        stage->SetSpeaker(shown->character);
        if (shown->solo) stage->WalkOutOthers(shown->character);
    }
    DialogFrameDiag& bubble = *bubbles.emplace_back(
        std::make_unique<DialogFrameDiag>(*shown, style, [this] { OnReadyForButtons(); }));
    bubble.owner = owner;
    bubble.PlaceArrow(arrow);
    bubbleContainer.AddWidget(&bubble);
    Detach(arrow);
    bubbleContainer.AddWidget(&arrow);
    return true;
}

void DialogSequence::OnReadyForButtons() {
    const DialogFrame* frame = GetCurrentFrame();
    if (!frame || bubbles.empty() || !bubbles.back()->parent) return;
    const DialogFrameDiag& bubble = *bubbles.back();
    const auto place = [&bubble](FourStateButton& button, int fromRight, int fromBottom) {
        Detach(button);
        button.PlaceAt(bubble.x + bubble.width - fromRight, bubble.y + bubble.height - fromBottom);
        bubble.parent->AddWidget(&button);
    };
    if (frame->buttons == "next") place(*nextButton, 94, 55);
    if (frame->buttons == "yesno") {
        place(*noButton, 94, 45);
        place(*yesButton, 177, 45);
    }
}

void DialogSequence::RemoveFromManager() {
    // A bubble may be in the middle of handing on the click that closes it.
    for (auto& bubble : std::exchange(bubbles, {})) {
        Detach(*bubble);
        GameServices::Instance().QueueWidgetDelete(std::move(bubble));
    }
    Detach(arrow);
    for (const auto* button : {&nextButton, &yesButton, &noButton}) Detach(**button);
}

void DialogSequence::Withdraw() {
    RemoveFromManager();
    CoverScene(false);
    Detach(*skipButton);
    Detach(*this);
}

void DialogSequence::FinishBubbleTyping() {
    if (!bubbles.empty()) bubbles.back()->FinishTyping();
}

void DialogSequence::OnMouseDown(int atX, int atY, int clicks) {
    if (swappedOut) return;
    if (IsBubbleTyping()) return FinishBubbleTyping();
    if (!HasGroupsLeft()) return HandOnClick(GetAbsPos() + Lark::Point{atX, atY}, clicks);
    if (awaitingStage) return stage->FinishAnimations();
    if (const DialogFrame* frame = GetCurrentFrame(); frame && frame->buttons.empty()) Advance();
}

void DialogSequence::HandOnClick(Lark::Point at, int clicks) {
    // The last line has been read: the player who clicks while the speakers leave means the board.
    stage->FinishAnimations();
    backdrop->FinishClosing();
    Lark::WidgetManager* manager = widgetManager;
    StoryBoard& below = board;
    Update();
    if (manager && IsFinished() && below.TakesMoves()) manager->MouseDown(at.x, at.y, clicks);
}

void DialogSequence::OnButtonDepress(int id) {
    if (buttonsHandler && id == kNext) buttonsHandler->OnDialogNext();
    if (buttonsHandler && id == kYes) buttonsHandler->OnDialogYes();
    if (buttonsHandler && id == kNo) buttonsHandler->OnDialogNo();
    if (!IsPlaying() || !HasGroupsLeft()) return;
    id == kSkip ? Skip() : Advance();
}

void DialogSequence::Skip() {
    // Only those who stand on their spots walk out.
    awaitingStage = false;
    stage->FinishAnimations();
    if (Character* replaced = std::exchange(swappedOut, nullptr)) replaced->PlaceOffStage();
    const auto groups = GetGroups(dialogIndex);
    groupIndex = static_cast<int>(groups.size()) - 1;
    frameIndex = static_cast<int>(groups.back().frames.size()) - 1;
    Advance();
}

void DialogSequence::Close() {
    CoverScene(false);
    stage->HideAll();
    backdrop->Close();
}

void DialogSequence::CoverScene(bool cover) {
    if (std::exchange(coversScene, cover) != cover) board.SetSceneCovered(cover);
}

bool DialogSequence::IsFinished() const {
    return !HasGroupsLeft() && !stage->IsBusy() && backdrop->IsAtRest();
}

void DialogSequence::Update() {
    if (IsFinished()) {
        Detach(*this);
        if (handler) std::exchange(handler, nullptr)->OnSequenceFinished(dialogIndex);
        return;
    }
    backdrop->Update(kTimeStep);
    if (HasGroupsLeft() && backdrop->HidesScene()) CoverScene(true);
    stage->Update(kTimeStep);
}

void DialogSequence::DrawStage(Lark::Graphics* g) {
    DrawBackdrop(g);
    DrawSpeakers(g);
}

void DialogSequence::DrawBackdrop(Lark::Graphics* g) {
    if (IsPlaying()) backdrop->Draw(g);
}

void DialogSequence::DrawSpeakers(Lark::Graphics* g) {
    if (!IsPlaying()) return;
    stage->Draw(g);
    // A frame with buttons waits for them, and a click elsewhere does nothing.
    const DialogFrame* frame = GetCurrentFrame();
    if (HasGroupsLeft() && (!frame || frame->buttons.empty()))
        g->DrawImage(clickAnywhere.get(), clickAnywherePlace.x, clickAnywherePlace.y);
}
