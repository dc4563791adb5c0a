// What dialogs and tutorials need of the board that they play over, and how they report to it.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Lark {
class ButtonWidget;
}

/// The buttons that the bottom panel slides in on request. Each is a bit, so that they can form a set.
enum PanelPart : unsigned {
    kCloseButton = 1,
    kSkipButton = 2,
    kContinueButton = 4,
    kTutorialSkipButton = 8,
    kDialogSkipButton = 16,
};

class StoryBoard {
public:
    virtual void SetPanelRequest(unsigned parts, bool on) = 0;
    /// Lends the panel the button that it is to show as one of the two story skip buttons.
    virtual void LendSkipButton(PanelPart part, Lark::ButtonWidget* button) = 0;
    /// The button is about to be deleted.
    virtual void ForgetSkipButton(Lark::ButtonWidget* button) = 0;
    /// Covers nest. While there is one, the scene need not be drawn.
    virtual void SetSceneCovered(bool covered) = 0;
    virtual void ShowTutorialSpot(const std::string& event) = 0;
    /// The player has skipped a tutorial and wants no more of them in this level.
    virtual void BlockTutorials() = 0;
    /// A click on the board would now be a move of play.
    [[nodiscard]] virtual bool TakesMoves() const = 0;

protected:
    ~StoryBoard() = default;
};

class ToolTipSequenceHandler {
public:
    virtual ~ToolTipSequenceHandler() = default;
    virtual void OnSequenceFinished(int /*index*/) {}
    /// The player has left that frame.
    virtual void OnSequenceFrame(int /*index*/, int /*group*/, int /*frame*/) {}
};

/// Hands a sequence's reports on to functions.
class FinishedRedirector : public ToolTipSequenceHandler {
public:
    explicit FinishedRedirector(std::function<void()> onFinished,
                                std::function<void(int, int, int)> onFrame = {})
        : onFinished(std::move(onFinished)), onFrame(std::move(onFrame)) {}

    void OnSequenceFinished(int /*index*/) override { onFinished(); }
    void OnSequenceFrame(int index, int group, int frame) override {
        if (onFrame) onFrame(index, group, frame);
    }

private:
    std::function<void()> onFinished;
    std::function<void(int, int, int)> onFrame;
};
