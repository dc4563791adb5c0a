// Holds the story dialogs of a board and plays one at a time.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "story/buttons/four_state_button.h"
#include "story/characters.h"
#include "story/dialog_backdrop.h"
#include "story/dialog_frame.h"
#include "story/story_board.h"

class SimpleXml;

/// While it plays, it covers the screen to take the clicks; its board draws it, with `DrawStage`. A board may
/// instead drive it frame by frame, with `ShowFrame` and `RemoveFromManager`.
class DialogSequence : public GameWidget, public Lark::ButtonListener, public CharactersHandler {
public:
    class DialogButtonsHandler {
    public:
        virtual void OnDialogNext() {}
        virtual void OnDialogYes() {}
        virtual void OnDialogNo() {}

    protected:
        ~DialogButtonsHandler() = default;
    };

    explicit DialogSequence(StoryBoard& board);
    ~DialogSequence() override;

    void LoadCharacters(const SimpleXmlNode& node);
    void AddDialog(const SimpleXmlNode& node);
    /// Adds the story's block of that name, unless it is there already. Its index, or -1 when there is none.
    int AddStoryDialog(const std::string& name);
    /// Lengthens the first bubble of a dialog's last group, if there is one.
    void AppendToLastGroup(int index, const std::string& text);

    [[nodiscard]] int GetDialogCount() const { return static_cast<int>(dialogs.size()); }
    /// Empty for an index that names no dialog, as is the next.
    [[nodiscard]] std::string GetDialogName(int index) const;
    [[nodiscard]] std::span<const DialogFrames> GetGroups(int index) const;
    /// -1 when there is none.
    [[nodiscard]] int FindDialog(std::string_view name) const;
    [[nodiscard]] bool HasDialog(std::string_view name) const { return FindDialog(name) >= 0; }

    /// Does nothing for a dialog without frames.
    void Start(Lark::WidgetContainer& container, int index, ToolTipSequenceHandler* finishedHandler,
               DialogMode mode);
    /// Opens one bubble, whose clicks go to `owner`. False when there is no such frame.
    bool ShowFrame(int group, int frame, int dialog, Lark::WidgetContainer& bubbleContainer,
                   Lark::Widget* owner, bool selectSpeaker = true);
    /// Closes the bubbles and their buttons.
    void RemoveFromManager();
    /// Leaves the screen at once with all its widgets, and reports nothing.
    void Withdraw();

    /// From `Start` until the last character has left.
    [[nodiscard]] bool IsPlaying() const { return parent != nullptr && !IsFinished(); }
    [[nodiscard]] bool IsInProgress() const {
        return (HasGroupsLeft() || stage->IsBusy()) && !bubbles.empty();
    }
    [[nodiscard]] bool IsFinished() const;
    [[nodiscard]] const DialogFrame* GetCurrentFrame() const { return FindFrame(groupIndex, frameIndex); }
    [[nodiscard]] bool IsBubbleTyping() const { return !bubbles.empty() && bubbles.back()->IsTyping(); }
    void FinishBubbleTyping();
    [[nodiscard]] Characters& GetStage() const { return *stage; }

    /// The backdrop and then the speakers, for a board that draws nothing between them.
    void DrawStage(Lark::Graphics* g);
    /// The blurred scene or the shade, behind the board's own panels and buttons.
    void DrawBackdrop(Lark::Graphics* g);
    /// The characters who speak, in front of everything of their board.
    void DrawSpeakers(Lark::Graphics* g);
    void Update() override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnButtonDepress(int id) override;
    void OnCharactersReady() override;

    DialogButtonsHandler* buttonsHandler = nullptr;
    std::unique_ptr<FourStateButton> skipButton;
    std::unique_ptr<FourStateButton> nextButton;
    std::unique_ptr<FourStateButton> yesButton;
    std::unique_ptr<FourStateButton> noButton;

private:
    struct Dialog {
        std::string name;
        MagicWindow magicWindow;
        std::vector<DialogFrames> groups;  ///< None is empty.
    };

    void CreateButtons(const SimpleXml& settings);
    [[nodiscard]] const DialogFrame* FindFrame(int group, int frame) const;
    [[nodiscard]] bool HasGroupsLeft() const { return groupIndex < std::ssize(GetGroups(dialogIndex)); }
    [[nodiscard]] bool IsSkippable() const;

    void Advance();
    bool StartSwap();
    bool StartWalkIn();
    void ShowNextFrame(bool selectSpeaker);
    void OnReadyForButtons();
    void Skip();
    /// Ends the leaving at once and gives the click to what lies below.
    void HandOnClick(Lark::Point at, int clicks);
    void Close();
    void CoverScene(bool cover);

    StoryBoard& board;
    std::vector<Dialog> dialogs;
    BubbleStyle style;
    MagicWindow magicDefaults;
    std::string magicParticles;
    ImageHandle clickAnywhere;
    Lark::Point clickAnywherePlace;

    std::unique_ptr<Characters> stage;
    std::optional<DialogBackdrop> backdrop;
    std::vector<std::unique_ptr<DialogFrameDiag>> bubbles;
    BubbleArrow arrow;
    ToolTipSequenceHandler* handler = nullptr;

    int dialogIndex = -1;
    int groupIndex = -1;
    int frameIndex = -1;
    /// The next frame shows when the stage reports that it is ready.
    bool awaitingStage = false;
    Character* swappedOut = nullptr;
    bool coversScene = false;
};
