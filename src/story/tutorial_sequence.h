// Holds a board's tutorials or help topics and plays one at a time: a spotlight, and tooltips around it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "story/buttons/four_state_button.h"
#include "story/story_board.h"
#include "story/tool_tip.h"
#include "story/tool_tip_shadow.h"

/// While it plays, it covers the screen to take the clicks.
class TutorialSequence : public GameWidget, public Lark::ButtonListener {
public:
    struct Topic {
        std::string name;
        bool reset = false;       ///< Playing it clears the selected topic.
        bool useSubtype = false;  ///< It is remembered as seen for each game apart.
        bool always = false;      ///< It plays although it was seen.
        bool noSkip = false;
        std::vector<ToolTipFrames> groups;  ///< None is empty.
    };

    explicit TutorialSequence(StoryBoard& board);
    ~TutorialSequence() override;

    void AddSequence(const SimpleXmlNode& node);
    /// -1 when there is none.
    [[nodiscard]] int FindSequence(std::string_view name) const;
    /// The group's spotlight; empty when there is no such group.
    [[nodiscard]] Lark::Rect GetFrameRect(int sequence, int group) const;

    /// Plays the selected topic if there is one. False, and nothing is reported, when there is nothing to
    /// play.
    bool Start(int sequence, Lark::WidgetContainer& container, ToolTipSequenceHandler* finishedHandler);
    void SkipToLastFrame();
    /// Leaves the screen at once with all its widgets, and reports nothing.
    void Withdraw();
    /// Shows a group's first tooltip, for a board that leads through the tutorial itself.
    void ShowFrameToolTip(int sequence, int group, Lark::WidgetContainer& container, bool noOwner);
    [[nodiscard]] bool IsShowing() const {
        return parent != nullptr && (HasGroupsLeft() || shadow.IsMoving());
    }
    [[nodiscard]] int GetSequenceIndex() const { return sequenceIndex; }

    void Update() override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnButtonDepress(int id) override;

    std::vector<Topic> sequences;
    std::string selectedTopic;
    bool skipAllowed = true;
    ToolTipHolder toolTips;
    ToolTipShadowWidget shadow{this};
    std::unique_ptr<FourStateButton> skipButton;

private:
    [[nodiscard]] const ToolTipFrames* FindGroup(int sequence, int group) const;
    [[nodiscard]] bool HasGroupsLeft() const {
        return groupIndex < 0 || FindGroup(sequenceIndex, groupIndex) != nullptr;
    }
    void Advance();
    void OpenGroup(const ToolTipFrames& group);
    /// Once the last tip has gone only the shade is still lifting, and a click is meant for what lies under
    /// it: the sequence ends at once and the press goes on there.
    void FinishAndPassOn(Lark::Point at, int clicks);
    void ShowFrame(const ToolTipFrames& group, Lark::WidgetContainer& container, Lark::Widget* owner);
    void Finish();

    StoryBoard& board;
    ToolTipSequenceHandler* handler = nullptr;
    int sequenceIndex = -1;
    int groupIndex = -1;
    int frameIndex = -1;
};
