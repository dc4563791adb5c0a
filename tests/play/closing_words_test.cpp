// Every level whose story has closing words for it speaks them, whole and in order, once it is won and the
// player goes on, before the next level begins; and so does a trick that is tried again and won once more.

#include <algorithm>
#include <string>
#include <vector>

#include "boards/dialogs/focus_restart_dialog.h"
#include "play/on_screen.h"
#include "play/play_driver.h"
#include "services/texts.h"
#include "story/bubble.h"
#include "story/story_texts.h"
#include "support/level_start.h"
#include "support/plain_board.h"
#include "ui/widgets/widget_manager.h"

namespace {

/// The boards that end by asking whether to try again.
const std::vector<std::string> kTriedAgain{"PARLOUR_SCROLL", "PARLOUR_VANISHING", "PARLOUR_RUNES",
                                           "PARLOUR_WORDS",  "PARLOUR_GROUPS",    "PARLOUR_ILLUSIONS"};

class ClosingWords : public Play, public testing::WithParamInterface<std::string> {
protected:
    /// The lines that the story gives the level for its end, as its file spells them.
    static std::vector<std::string> Closing(const std::string& name) {
        std::vector<std::string> lines;
        if (const auto* block = story::Texts::Instance().Find(name + "_END"))
            for (const story::DialogLine& line : *block) lines.push_back(line.text);
        return lines;
    }

    /// From now on, hears what every drawn frame's bubbles say while the level lasts, each text once, in the
    /// order shown.
    void Listen() {
        said.clear();
        driver.drawEveryFrame = true;
        driver.ListenToFrames([this](double) {
            if (HasLeftLevel()) return;
            for (const Bubble* bubble : test::Shown<Bubble>(*app.GetWidgetManager())) {
                const std::string& text = bubble->GetText();
                if (!text.empty() && std::ranges::find(said, text) == said.end()) said.push_back(text);
            }
        });
    }

    /// Goes on from the won level as its player would, clicking each line away once it has shown a while,
    /// until the level is left. Snaps each of the `closing` lines at rest.
    void GoOn(const std::vector<std::string>& closing) {
        std::vector<std::string> snapped;
        const std::string continueLabel = app.GetTexts().GetText("BUTTON_CONTINUE");
        for (int rounds = 0; rounds < 300 && !HasLeftLevel(); ++rounds) {
            test::AwaitBuild(driver, app);
            const BaseBoard* board = app.GetCurrentBoard();
            if (!board) {
                // The way to the next level may lead off the board.
            } else if (board->IsStoryOrTutorialShowing()) {
                for (const Bubble* bubble : test::Shown<Bubble>(*app.GetWidgetManager())) {
                    const auto line = std::ranges::find(closing, bubble->GetText());
                    if (line == closing.end() || std::ranges::find(snapped, *line) != snapped.end()) continue;
                    snapped.push_back(*line);
                    driver.FastForward(1500);
                    Snap("closing " + std::to_string(line - closing.begin()));
                }
                driver.Click(kCorner);
            } else if (const Lark::Widget* button = FindButton(*app.GetWidgetManager(), continueLabel)) {
                Click(*button);
            }
            driver.FastForward(500);
        }
        driver.ListenToFrames({});
        EXPECT_TRUE(HasLeftLevel());
        EXPECT_TRUE(app.GetProfile().IsLevelCompleted(level));
    }

    /// Whether `said` holds each of `closing` whole, in that order.
    static testing::AssertionResult SpokeInOrder(const std::vector<std::string>& said,
                                                 const std::vector<std::string>& closing) {
        auto from = said.begin();
        for (const std::string& line : closing) {
            from = std::find(from, said.end(), line);
            if (from == said.end()) {
                std::string heard;
                for (const std::string& text : said) heard += "\n  \"" + text + '"';
                return testing::AssertionFailure()
                       << "never said, or out of turn: \"" << line << "\"; said:" << heard;
            }
            ++from;
        }
        return testing::AssertionSuccess();
    }

    void WinOnce(const std::string& name) { (this->*Solutions().at(name))(); }

    std::vector<std::string> said;
};

}  // namespace

TEST_P(ClosingWords, AreSpokenWholeBeforeTheNextLevel) {
    const std::string name = GetParam();
    const std::vector<std::string> closing = Closing(name);
    if (closing.empty()) GTEST_SKIP() << name << " has no closing words";
    Enter<BaseBoard>(name);
    Listen();
    WinOnce(name);
    GoOn(closing);
    EXPECT_TRUE(SpokeInOrder(said, closing));
}

INSTANTIATE_TEST_SUITE_P(Play, ClosingWords, testing::ValuesIn(test::SampleLevels()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

class ClosingWordsTriedAgain : public ClosingWords {};

TEST_P(ClosingWordsTriedAgain, AreSpokenAfterTheSecondWin) {
    const std::string name = GetParam();
    const std::vector<std::string> closing = Closing(name);
    ASSERT_FALSE(closing.empty());
    Enter<BaseBoard>(name);
    const Lark::Widget* performed = app.GetCurrentScreen();
    WinOnce(name);
    const FocusRestartDialog* dialog = nullptr;
    for (int rounds = 0; rounds < 40 && !dialog; ++rounds) {
        if (app.GetCurrentBoard()->IsStoryOrTutorialShowing()) driver.Click(kCorner);
        driver.FastForward(250);
        dialog = test::FindWidget<FocusRestartDialog>(*app.GetWidgetManager());
    }
    ASSERT_NE(dialog, nullptr) << "no offer to try again";
    driver.FastForward(1500);
    Click(*dialog->FindControl("try_again_button"));
    AwaitLevelStart(performed);
    ASSERT_EQ(app.GetCurrentLevelName(), name);
    ReadOn();
    Listen();
    WinOnce(name);
    GoOn(closing);
    EXPECT_TRUE(SpokeInOrder(said, closing));
}

INSTANTIATE_TEST_SUITE_P(Play, ClosingWordsTriedAgain, testing::ValuesIn(kTriedAgain),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
