#include "shell/probe_app.h"
#include "ui/widgets/dialog.h"

namespace {

using Lark::Dialog;
using Lark::DialogButtons;
using testing::ElementsAre;
using Dialogs = test::ProbeAppTest;
using WebPages = test::ProbeAppTest;

Lark::Point CentreOf(const Lark::Widget& widget) {
    return widget.GetAbsPos() + Lark::Point{widget.width / 2, widget.height / 2};
}

struct Mortal : Lark::Widget {
    explicit Mortal(bool& deletedFlag) : deleted(deletedFlag) {}
    ~Mortal() override { deleted = true; }
    bool& deleted;
};

TEST_F(Dialogs, AModalDialogBlocksTheGameAndAnswersUnderItsOwnIds) {
    driver.Start();
    app.ShowDialog(7, true, "Old", "", "", DialogButtons::None);
    Dialog* dialog = app.ShowDialog(7, true, "Leave?", "Really?", "", DialogButtons::YesNo);
    EXPECT_EQ(app.GetDialogCount(), 1);
    EXPECT_EQ(dialog->GetRect(), Lark::Rect(80, 48, 160, dialog->GetPreferredHeight(160)));

    driver.Click({2, 2});
    driver.Click(CentreOf(*dialog->yesButton));
    driver.Click(CentreOf(*dialog->noButton));
    EXPECT_THAT(app.buttons, ElementsAre(2007, 3007));
    EXPECT_THAT(probe.heard, testing::IsEmpty());

    EXPECT_TRUE(app.CloseDialog(7));
    EXPECT_FALSE(app.CloseDialog(7));
    driver.PressKey('A');
    EXPECT_THAT(probe.heard, ElementsAre("key 65"));
}

TEST_F(Dialogs, AWidgetQueuedByAnOuterPassOutlivesTheLoopOfADialog) {
    driver.Start();
    bool outerDeleted = false;
    bool innerDeleted = false;
    driver.After(0, [&] {
        app.QueueWidgetDelete(std::make_unique<Mortal>(outerDeleted));
        Dialog* dialog = app.ShowDialog(1, true, "Wait", "", "OK", DialogButtons::Footer);
        driver.After(100, [&] { app.QueueWidgetDelete(std::make_unique<Mortal>(innerDeleted)); });
        driver.After(200, [&] { driver.Click(CentreOf(*dialog->yesButton)); });
        EXPECT_EQ(dialog->WaitForResult(), Dialog::kYesButtonId);
        EXPECT_TRUE(innerDeleted);
        EXPECT_FALSE(outerDeleted);
    });
    driver.Advance(500);
    EXPECT_TRUE(outerDeleted);
    EXPECT_EQ(app.GetDialogCount(), 0);
}

TEST_F(WebPages, APageCountsAsOpenWhenTheBrowserTakesTheFocus) {
    driver.Start();
    EXPECT_TRUE(app.OpenUrl("http://example.org", true));
    EXPECT_TRUE(app.OpenUrl("http://example.org", true));
    EXPECT_EQ(desktop.openedUrls.size(), 1u);
    driver.Send({.type = platform::EventType::Activation, .gained = false});
    EXPECT_TRUE(app.quitting);
}

TEST_F(WebPages, APageThatNeverAppearsIsGivenUp) {
    driver.Start();
    app.OpenUrl("http://example.org", true);
    driver.Advance(11'900);
    app.OpenUrl("http://example.org", true);
    EXPECT_EQ(desktop.openedUrls.size(), 1u);

    driver.Advance(200);
    desktop.urlsOpen = false;
    EXPECT_FALSE(app.OpenUrl("http://example.org", true));
    driver.Send({.type = platform::EventType::Activation, .gained = false});
    EXPECT_FALSE(app.quitting);
}

}  // namespace
