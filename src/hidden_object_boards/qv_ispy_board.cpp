#include "hidden_object_boards/qv_ispy_board.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/numbers.h"
#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "boards/general_hint.h"
#include "display/geometry_readers.h"
#include "graphic/geometry_helpers.h"
#include "hidden_object_boards/controller/interface_variants.h"
#include "hidden_object_boards/hints.h"
#include "hidden_object_boards/tasks/contour_task_shower.h"
#include "hidden_object_boards/tasks/name_task_showers.h"
#include "ispy/sublocations/sub_location.h"
#include "services/texts.h"
#include "services/time_step.h"
#include "services/xml_values.h"
#include "story/tutorial_sequence.h"

namespace {

constexpr int kHintButtonId = 123;
constexpr int kMissThatCostsMana = 4;
constexpr int kMissThatPullsCursor = 6;
constexpr float kJournalReminderDelay = 10;
/// Their sounds are "spell1" to "spell5".
constexpr std::array<std::string_view, 5> kHintKinds{"ShowObject", "ShowArea", "MagicWand", "SphereObject",
                                                     "SphereContours"};

bool Has(const std::string& type, const char* word) {
    return type.find(word) != std::string::npos;
}

}  // namespace

/// It can be pressed while there is mana enough.
class QvISpyBoard::HintButton : public HintButtonBase {
public:
    HintButton(QvISpyBoard& board, const SimpleXmlNode& node)
        : HintButtonBase(kHintButtonId, node, &board, *board.hintTips), board(board) {}

    void Update() override {
        HintButtonBase::Update();
        const bool wasLocked = std::exchange(locked, board.IsPanelShown(kSkipButton) || board.IsZooming());
        const bool usable = !locked && (board.game.cheatMode || GetCost() <= board.game.mana.current);
        if (!usable) ready.particles.Stop();
        if (usable && disabled && !wasLocked) ready.Give();
        SetDisabled(!usable);
    }

private:
    [[nodiscard]] float GetCost() const { return board.game.mana.GetHintCost(hintType).cost; }
    void Cast() override {
        board.flask->hintButtonPoint = CenterOf(GetRect());
        board.UseHint(hintType, GetCost());
    }

    QvISpyBoard& board;
    bool locked = false;
};

QvISpyBoard::QvISpyBoard(GameServices& game, const std::string& storyPath) : ISpyBaseBoard(game, storyPath) {
    GetGeneralHint().duration = 4;
}

QvISpyBoard::~QvISpyBoard() = default;

// ---- Loading

std::unique_ptr<ispy::Interface> QvISpyBoard::CreateInterface(const std::string& type) {
    if (Has(type, "Spot")) return std::make_unique<QvInterfaceSpot>(*scene, *this, GetGeneralHint());
    if (Has(type, "MagicGlass"))
        return std::make_unique<QvInterfaceMagicGlass>(*scene, *this, GetGeneralHint());
    if (Has(type, "Pairs")) return std::make_unique<QvPairsInterface>(*scene, *this, GetGeneralHint());
    return std::make_unique<QvIspyInterface>(*scene, *this, GetGeneralHint());
}

std::unique_ptr<QvTaskShowerBase> QvISpyBoard::CreateTaskPanel(const std::string& type) {
    auto& own = dynamic_cast<QvIspyInterface&>(*controller);
    if (Has(type, "Contour")) return std::make_unique<QvContourTaskShower>(own, *this);
    if (Has(type, "Pairs")) return std::make_unique<QvPairsTaskShower>(own, *this);
    if (Has(type, "Names4")) return std::make_unique<QvNames4TaskShower>(own, *this);
    if (Has(type, "Names2")) return std::make_unique<QvNames2TaskShower>(own, *this);
    return std::make_unique<QvTaskShower>(own, *this);
}

void QvISpyBoard::LoadPages(const std::string& type, const std::string& kind, const SimpleXml& meta,
                            const SimpleXml& document) {
    taskPanel = CreateTaskPanel(type);
    taskPanel->Load(document);
    controller->SetTaskList(*taskPanel);
    inventory = std::make_unique<QvInventory>(*controller);
    inventory->Load(document);
    inventory->AddPresentItems();
    goal.Load(document, XmlReadLocalizedText(meta.GetRoot("Goal"), "id"));
    std::vector<std::string> goals{goal.GetText()};
    for (const auto& closeUp : scene->GetSubLocations()) {
        if (!closeUp->GetGoalText().empty()) goals.push_back(closeUp->GetGoalText());
    }
    goal.DrawAhead(goals);

    LoadPanel(meta, document, kind, *this);
    closeButton = FindPanelButton(kCloseId);
    controller->smallHints = std::make_unique<ispy::SmallHintShower>(document.GetRoot("SmallHints"));
    for (SimpleXmlNode node = meta.GetRoot("AlwaysHelp"); node; node.Next())
        topicsTakenAsSeen.push_back(node.GetString("id"));
    StartCounter();
    RegisterLevelCallbacks();
}

void QvISpyBoard::LoadLevel(const std::string& type, const SimpleXml& meta, const SimpleXml& document) {
    LoadPages(type, "ispy", meta, document);
    goal.SkipReveal();
    for (TabButton* tab : {inventory->GetTab(), taskPanel->GetTab(), goal.GetTab()}) tabs.Register(tab);
    taskPanel->SelectTab();
    if (inventory->GetTab())
        inventory->GetTab()->SetDisabled(meta.GetRoot("Interface").GetBool("lock_inventory"));

    controller->penaltyThreshold = kMissThatPullsCursor;
    hintPaths.start = FlightStart::Flask;
    hintTips.emplace();
    for (SimpleXmlNode node = document.GetRoot("Hint"); node; node.Next())
        hintButtons.push_back(std::make_unique<HintButton>(*this, node));
    flask = std::make_unique<QvManaFlask>(document.GetRoot("Kolba"));
}

void QvISpyBoard::RegisterLevelCallbacks() {
    controller->namedCallbacks["Qv_L3_RandomizePuzzle"] = [this](ispy::Object* caller,
                                                                 const std::string& parameters) {
        const auto [part, count] = ParseIntPair(parameters);
        const float angle = ringPuzzle.Randomize(part, count);
        if (caller && caller->GetCurrentLayer()) caller->GetCurrentLayer()->picture->SetRotation(angle);
    };
    controller->namedCallbacks["Qv_L3_RotatePart"] = [this](ispy::Object*, const std::string& parameters) {
        ringPuzzle.Rotate(Lark::LeadingInt(parameters));
        if (ringPuzzle.IsSolved()) controller->level->flags.AddFlags("puzzle_complete");
    };
}

// ---- On the screen

void QvISpyBoard::OnAddedToManager(Lark::WidgetManager* manager) {
    // Only now, since a board that is being preloaded must leave the profile alone.
    for (const std::string& topic : topicsTakenAsSeen) RecordTutorialSeen(topic);
    AttachPages();
    AttachToBoard(*this);
    ISpyBaseBoard::OnAddedToManager(manager);
}

void QvISpyBoard::AttachPages() {
    AddWidget(inventory.get());
    AddWidget(taskPanel.get());
    AddWidget(&goal);
    tabs.AttachTabs(*this);
    for (const auto& button : hintButtons) AddWidget(button.get());
}

void QvISpyBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    ISpyBaseBoard::OnRemovedFromManager(manager);
    DetachFromBoard(*this);
    RemoveAllWidgets();
    if (hintTips) hintTips->PointerLeft();
}

void QvISpyBoard::StartPanels() {
    taskPanel->FillCells();
    if (flask) journalReminder = kJournalReminderDelay;
}

void QvISpyBoard::UpdateFraction(float fraction) {
    const float seconds = fraction * kTimeStep;
    ISpyBaseBoard::UpdateFraction(fraction);
    if (hintTips) hintTips->Update(seconds);
    UpdatePanel(seconds);
    if (!controller->GetActiveHint()) {
        for (const auto& button : hintButtons) button->hintRunning = false;
        if (!IsPaused()) game.mana.AddMana(game.mana.growth * seconds);
    }
    if (flask) flask->Update(seconds);

    const ispy::SubLocationBase* closeUp = controller->TopSubLocation();
    goal.ShowSubLocationGoal(closeUp);
    if (closeButton) SetPanelRequest(kCloseButton, closeUp && !closeUp->IsModal() && !IsLevelCompleted());
    SyncWithBoardState(*this);
    UpdateJournalReminder(seconds);
}

void QvISpyBoard::UpdateJournalReminder(float seconds) {
    if (game.IsJournalOpen()) journalReminder.reset();
    if (!journalReminder || !IsGameplayActive() || (*journalReminder -= seconds) >= 0) return;
    journalReminder.reset();
    RemindOfJournal();
}

void QvISpyBoard::Draw(Lark::Graphics* g) {
    ISpyBaseBoard::Draw(g);
    DrawPanel(g);
    if (flask) flask->Draw(g);
}

void QvISpyBoard::DrawOnTop(Lark::Graphics* g) {
    ISpyBaseBoard::DrawOnTop(g);
    if (flask) flask->DrawParticles(g);
}

// ---- Input

void QvISpyBoard::OnMouseMove(int atX, int atY) {
    PointerMoved(atX, atY);
    ISpyBaseBoard::OnMouseMove(atX, atY);
}

void QvISpyBoard::OnMouseDown(int atX, int atY, int clicks) {
    PointerPressed(atX, atY);
    ISpyBaseBoard::OnMouseDown(atX, atY, clicks);
}

void QvISpyBoard::OnButtonDepress(int id) {
    ispy::SubLocationBase* closeUp = controller->TopSubLocation();
    if (id == kMenuId) {
        OpenMenu();
    } else if (id == kHelpId && help) {
        help->selectedTopic = closeUp ? closeUp->GetName() + "_help" : "";
        Help();
    } else if (id == kSkipId && closeUp) {
        closeUp->Skip();
    } else if (id == kCloseId && closeUp && closeUp->Show(*controller, false)) {
        controller->OnSubLocationShown(closeUp, false);
    }
}

void QvISpyBoard::OnWrongClick(bool suppressed) {
    if (suppressed || !flask) return;
    if (controller->wrongClickCount == kMissThatCostsMana) {
        flask->TakePenalty();
        controller->ShowTutorial("kolba_penalty");
    } else if (controller->wrongClickCount >= kMissThatPullsCursor) {
        cursorPull.Start();
    }
}

void QvISpyBoard::ShowTutorialSpot(const std::string& event) {
    constexpr std::string_view kKey = "tab=";
    const size_t at = event.find(kKey);
    const std::string name = at == std::string::npos ? "" : event.substr(at + kKey.size());
    if (name == "inv") inventory->SelectTab();
    if (name == "goal") goal.SelectTab();
    if (name == "items") taskPanel->SelectTab();
}

void QvISpyBoard::ShowSkipButton(bool on, float seconds) {
    RequestSkipButton(*this, on, seconds);
}

// ---- Progress

bool QvISpyBoard::FitsOwnState(const ispy::SceneProgress& progress) const {
    const std::vector<int>& saved = progress.boardState;
    return progress.slots.empty() && (saved.empty() || RingPuzzle(ringPuzzle).Restore(saved));
}

void QvISpyBoard::RestoreOwnState(const ispy::SceneProgress& progress) {
    if (!progress.boardState.empty()) ringPuzzle.Restore(progress.boardState);
    sphere.QueueTip();
}

std::string QvISpyBoard::GetFoundCountText() const {
    // A find counts from the click that made it, not from when its sparkle ends and the list takes it.
    const std::vector<ispy::Object*> underWay =
        controller ? controller->GetObjectsUnderWay() : std::vector<ispy::Object*>{};
    const auto completedUnderWay = std::ranges::count_if(taskPanel->GetTasks(), [&](const auto& task) {
        return !task.hidden && task.count > 0 &&
               std::ranges::count_if(task.objects, [&](const ispy::Object* object) {
                   return std::ranges::count(underWay, object) > 0;
               }) >= task.count;
    });
    return std::to_string(taskPanel->total - taskPanel->CountRemaining() +
                          static_cast<int>(completedUnderWay));
}

void QvISpyBoard::OnTaskObjectFound() {
    sphere.QueueTip();
    if (journalReminder) journalReminder = kJournalReminderDelay;
}

void QvISpyBoard::AddManaFromTask(Lark::Point from, float amount) {
    if (!flask) return;
    flask->StartSpark(from);
    flask->Credit(amount);
}

void QvISpyBoard::RestartFlaskEffects() {
    if (flask) flask->RestartStartHint();
}

void QvISpyBoard::OnLevelWon() {
    ISpyBaseBoard::OnLevelWon();
    OnBoardWon();
}

// ---- Hints

HintButtonBase* QvISpyBoard::FindHintButton(const std::string& kind) const {
    const auto button = std::ranges::find(hintButtons, kind, &HintButton::hintType);
    return button == hintButtons.end() ? nullptr : button->get();
}

void QvISpyBoard::UseHint(const std::string& kind, float cost) {
    // A hint that was waiting for its task could no longer be paid for.
    taskPanel->EndHintMode();
    if (ispy::Object* target = taskPanel->GetSingleCellObject()) return ApplyHint(target, kind, cost);
    if (kind == "SphereContours") return ApplyHint(&scene->rootObject, kind, cost);
    taskPanel->StartHintMode(kind, cost);
}

void QvISpyBoard::ApplyHint(ispy::Object* target, const std::string& kind, float cost) {
    const auto known = std::ranges::find(kHintKinds, kind);
    if (!target || (target->IsHintLocked() && !target->HintUsesDefault())) return ExplainWhyNoHint(target);
    if (known == kHintKinds.end()) return ExplainWhyNoHint(nullptr);

    // The old hint goes first: it would undo what the new one sets up.
    controller->SetMagicWandHint(nullptr);
    controller->SetMagicWandHint(CreateHint(*target, kind));
    game.PlaySound("spell" + std::to_string(known - kHintKinds.begin() + 1));
    for (const auto& button : hintButtons) button->hintRunning = button.get() == FindHintButton(kind);
    game.mana.AddMana(-cost);
}

std::unique_ptr<ispy::BasicHint> QvISpyBoard::CreateHint(ispy::Object& target, const std::string& kind) {
    if (kind == "ShowObject") return std::make_unique<QvShowObjectHint>(target, hintPaths);
    if (kind == "ShowArea")
        return std::make_unique<QvAreaHint>(hintPaths, GetGeneralHint(), GetScreenBounds(target));
    if (kind == "MagicWand") return std::make_unique<QvISpyMagicWandHint>(target, sphere, hintPaths);
    if (kind == "SphereObject") return std::make_unique<QvShowObjectSphereHint>(sphere, target, hintPaths);
    return std::make_unique<QvShowActiveContoursHint>(sphere, taskPanel->PickCellObjects(), hintPaths);
}

void QvISpyBoard::ExplainWhyNoHint(const ispy::Object* target) const {
    const std::string message = target ? target->GetHintMessage() : "";
    controller->ShowRemark(
        nullptr, game.ResolveText(message.empty() ? "HINT_NO_OBJECT_" + std::to_string(Lark::GameRandBelow(3))
                                                  : message));
}
