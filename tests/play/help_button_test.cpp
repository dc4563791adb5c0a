// Every level of the sample game answers its Help button with help that tells the player what to do.

#include <string>
#include <vector>

#include "base/xml/simple_xml.h"
#include "play/play_driver.h"
#include "support/project_paths.h"

namespace {

std::vector<std::string> SampleLevels() {
    std::vector<std::string> names;
    const SimpleXml levels(test::BinaryDir() + "/game/levels.xml");
    for (SimpleXmlNode level = levels.GetRoot("Level"); level; level.Next()) names.push_back(level.GetString("name"));
    return names;
}

class HelpButton : public Play, public testing::WithParamInterface<std::string> {};

}  // namespace

TEST_P(HelpButton, ShowsHelp) {
    Open(GetParam());
    ReadOn();
    ASSERT_FALSE(HasLeftLevel());
    BaseBoard& board = *app.GetCurrentBoard();
    ASSERT_FALSE(board.IsStoryOrTutorialShowing());
    Snap("board");
    Press("BUTTON_HELP");
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryOrTutorialShowing(); }, 1000)) << "no help shows";
    // Each click turns a page; the last one gives the level back.
    for (int page = 1; board.IsStoryOrTutorialShowing(); ++page) {
        ASSERT_LE(page, 10) << "the help never ends";
        driver.Advance(800);
        Snap("help " + std::to_string(page));
        driver.Click(kCorner);
        driver.Advance(300);
    }
    EXPECT_TRUE(board.IsPlayAllowed());
}

INSTANTIATE_TEST_SUITE_P(Play, HelpButton, testing::ValuesIn(SampleLevels()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
