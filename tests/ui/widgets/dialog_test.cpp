#include "ui/widgets/dialog.h"

#include <gmock/gmock.h>

#include "probe.h"
#include "support/test_font.h"
#include "support/widget_stage.h"

namespace Lark {
namespace {

using test::Events;
using testing::ElementsAre;
using testing::Pair;

class Dialogs : public testing::Test {
protected:
    static constexpr int kId = 7;
    static constexpr Point kOnYes{80, 150};
    static constexpr Point kOnNo{200, 150};

    Dialogs() { stage.Add(board, {0, 0, 320, 240}); }

    void Show(DialogButtons buttons) {
        dialog = std::make_unique<Dialog>(nullptr, nullptr, kId, true, "Title", "aaaa bbbb", "Done", buttons);
        dialog->SetHeaderFont(&font);
        dialog->SetLinesFont(&font);
        dialog->SetButtonFont(&font);
        stage.Add(*dialog, {40, 40, 200, 140});
        stage.manager.PushModalLayerDefault(dialog.get());
    }
    void Close() {
        stage.manager.RemoveWidget(dialog.get());
        stage.manager.PopModalLayer(dialog.get());
    }

    test::WidgetStage stage;
    test::BlockFont font;
    test::Probe board;
    std::unique_ptr<Dialog> dialog;
};

TEST_F(Dialogs, AModalDialogBlocksWhatIsUnderItAndGivesTheFocusBack) {
    stage.manager.SetFocus(&board);
    stage.Press({5, 5});
    board.Take();
    Show(DialogButtons::YesNo);
    EXPECT_EQ(board.Take(), (Events{"leave", "left up 5,5", "blur"}));

    stage.Release({5, 5});
    stage.Click({6, 6});
    stage.Type("x");
    stage.Update();
    stage.Click(kOnNo);
    EXPECT_EQ(board.Take(), Events{});
    EXPECT_EQ(board.updateCount, 1);
    EXPECT_EQ(stage.ColorAt({5, 5}), 0xFFFFFFu);
    EXPECT_THAT(stage.answers, ElementsAre(Pair(kId, Dialog::kNoButtonId)));

    Close();
    EXPECT_THAT(stage.manager.children, ElementsAre(&board));
    stage.Press({5, 5});
    EXPECT_EQ(board.Take(), (Events{"focus", "enter", "left down 5,5"}));
}

TEST_F(Dialogs, LaysOutItsTextAndButtons) {
    Show(DialogButtons::OkCancel);
    EXPECT_EQ(dialog->yesButton->GetRect(), Rect(64, 132, 72, 24));
    EXPECT_EQ(dialog->noButton->GetRect(), Rect(144, 132, 72, 24));
    EXPECT_EQ(dialog->noButton->label, "CANCEL");
    EXPECT_EQ(dialog->noButton->GetColor(ButtonWidget::kLabelColor), Color::Black);
    // Insets, header, gap and lines, gap and footer, buttons between two gaps.
    const int wide = dialog->GetPreferredHeight(200);
    Graphics g;
    g.SetFont(&font);
    EXPECT_EQ(wide, 48 + 12 + 10 + g.MeasureWordWrappedHeight("aaaa", 148) + 8 + 12 + 8 + 24 + 8);
    EXPECT_EQ(dialog->GetPreferredHeight(100), wide + 12);
    Close();

    Show(DialogButtons::Footer);
    EXPECT_EQ(dialog->yesButton->GetRect(), Rect(64, 132, 152, 24));
    EXPECT_EQ(dialog->yesButton->label, "Done");
    EXPECT_EQ(dialog->GetPreferredHeight(200), wide - 20);
}

TEST_F(Dialogs, DraggingStopsAtTheEdgeAndLeavesNoTrail) {
    Show(DialogButtons::YesNo);
    stage.Draw();
    stage.Drag({60, 60}, {100, 60});
    EXPECT_EQ(dialog->x, 80);
    stage.Press({100, 60}, 2 * kLeftClick);
    stage.Release({120, 60});
    EXPECT_EQ(dialog->x, 80) << "a double click does not drag";

    stage.Press({100, 60});
    stage.MoveTo({250, 60});
    EXPECT_EQ(dialog->x, 320 + 8 - 200);
    stage.MoveTo({249, 60});
    EXPECT_EQ(dialog->x, 127);
    EXPECT_EQ(dialog->yesButton->x, 127 + 24);
    const std::vector<uint32_t> partial = stage.Draw();
    EXPECT_TRUE(partial == stage.DrawAll());
}

TEST_F(Dialogs, WaitingEndsWithTheAnswer) {
    Show(DialogButtons::YesNo);
    stage.onStep = [&] {
        if (board.updateCount == 3) stage.Click(kOnYes);
        return board.updateCount < 100;
    };
    EXPECT_EQ(dialog->WaitForResult(true), Dialog::kYesButtonId);
    EXPECT_EQ(board.updateCount, 3);
    EXPECT_THAT(stage.closedDialogs, ElementsAre(kId));
}

TEST_F(Dialogs, WaitingSurvivesTheDialogsRemovalAndDeletion) {
    Show(DialogButtons::YesNo);
    stage.onStep = [&] {
        Close();
        return true;
    };
    EXPECT_EQ(dialog->WaitForResult(false), Dialog::kNoResult);

    Show(DialogButtons::YesNo);
    stage.onStep = [&] {
        stage.Click(kOnNo);
        Close();
        dialog.reset();
        return true;
    };
    EXPECT_EQ(dialog->WaitForResult(true), Dialog::kNoButtonId);
}

}  // namespace
}  // namespace Lark
