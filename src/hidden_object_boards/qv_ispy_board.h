// This game's hidden-object board: a scene above the bottom panel, with its tasks, items, hints and mana.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hidden_object_boards/controller/qv_interface.h"
#include "hidden_object_boards/ispy_base_board.h"
#include "hidden_object_boards/panel/goal.h"
#include "hidden_object_boards/panel/interface_elements.h"
#include "hidden_object_boards/panel/inventory_page.h"
#include "hidden_object_boards/panel/mana_flask.h"
#include "hidden_object_boards/ring_puzzle.h"
#include "hidden_object_boards/tasks/task_shower_base.h"

/// Words in the level's type choose the controller ("Spot", "MagicGlass", "Pairs") and the task page
/// ("Contour", "Pairs", "Names4", "Names2").
class QvISpyBoard : public ISpyBaseBoard, public QvInterfaceElements, public QvTaskShowerBase::Listener {
public:
    QvISpyBoard(GameServices& game, const std::string& storyPath);
    ~QvISpyBoard() override;

    /// Null when the panel has no button for that kind of hint.
    [[nodiscard]] HintButtonBase* FindHintButton(const std::string& kind) const;
    using ISpyBaseBoard::UseHint;
    /// Casts at once when there is only one task to choose from.
    virtual void UseHint(const std::string& kind, float cost);
    void ApplyHint(ispy::Object* target, const std::string& kind, float cost) override;
    void RestartFlaskEffects();

    void UpdateFraction(float fraction) override;
    void Draw(Lark::Graphics* g) override;
    void DrawOnTop(Lark::Graphics* g) override;
    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnButtonDepress(int id) override;

    void OnLevelWon() override;
    /// The fourth of a run costs mana, and the sixth the pointer.
    void OnWrongClick(bool suppressed) override;
    /// A tutorial's "tab=inv", "tab=goal" or "tab=items" turns to that page.
    void ShowTutorialSpot(const std::string& event) override;
    void ShowSkipButton(bool on, float seconds) override;
    void ShowContinueButton(bool on) override { SetPanelRequest(kContinueButton, on); }

    [[nodiscard]] std::string GetFoundCountText() const override;
    [[nodiscard]] std::string GetTotalCountText() const override { return std::to_string(taskPanel->total); }
    void OnTaskObjectFound() override;
    void AddManaFromTask(Lark::Point from, float amount) override;

    // These exist once it is loaded.
    std::unique_ptr<QvTaskShowerBase> taskPanel;
    std::unique_ptr<QvInventory> inventory;
    QvGoal goal;

protected:
    void StartPanels() override;
    void SaveOwnState(ispy::SceneProgress& progress) const override {
        progress.boardState = ringPuzzle.Save();
    }
    [[nodiscard]] bool FitsOwnState(const ispy::SceneProgress& progress) const override;
    /// The sphere shows the count that the player comes back to.
    void RestoreOwnState(const ispy::SceneProgress& progress) override;
    [[nodiscard]] std::unique_ptr<ispy::Interface> CreateInterface(const std::string& type) override;
    void LoadLevel(const std::string& type, const SimpleXml& meta, const SimpleXml& document) override;
    /// All but the hints and the mana. `kind` is the panel's.
    void LoadPages(const std::string& type, const std::string& kind, const SimpleXml& meta,
                   const SimpleXml& document);
    virtual void RegisterLevelCallbacks();
    /// Adds the pages and the hint buttons as children.
    virtual void AttachPages();

    std::unique_ptr<QvManaFlask> flask;  ///< May be null.

private:
    class HintButton;

    [[nodiscard]] std::unique_ptr<QvTaskShowerBase> CreateTaskPanel(const std::string& type);
    [[nodiscard]] std::unique_ptr<ispy::BasicHint> CreateHint(ispy::Object& target, const std::string& kind);
    void ExplainWhyNoHint(const ispy::Object* target) const;
    void UpdateJournalReminder(float seconds);

    TabGroup tabs;
    std::optional<QvHintTips> hintTips;
    std::vector<std::unique_ptr<HintButton>> hintButtons;
    std::optional<float> journalReminder;  ///< Seconds without a find until the journal sparkles.
    std::vector<std::string> topicsTakenAsSeen;
    RingPuzzle ringPuzzle;
};
