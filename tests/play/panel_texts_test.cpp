// The texts of the bottom panel show in whole lines, whatever the player scrolls, and never a mix of two.

#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "base/xml/simple_xml.h"
#include "display/font.h"
#include "display/geometry_readers.h"
#include "hidden_object_boards/mini_ispy_board.h"
#include "hidden_object_boards/qv_ispy_board.h"
#include "hidden_object_boards/tasks/name_task_showers.h"
#include "minigames/tricks_search/parrots/qv_parrot_trick.h"
#include "play/on_screen.h"
#include "play/play_driver.h"
#include "services/texts.h"
#include "support/project_paths.h"
#include "ui/widgets/button_widget.h"

namespace {

/// The rows of the frame within those columns, from `top` to `bottom`.
std::vector<uint32_t> Rows(const ImageLib::Image& frame, int left, int right, int top, int bottom) {
    std::vector<uint32_t> pixels;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) pixels.push_back(frame.pixels[y * frame.width + x]);
    }
    return pixels;
}

/// The element of the panels' layout file.
Lark::Rect TextBoxOf(const char* panel) {
    const SimpleXml layout(test::BinaryDir() + "/game/interface/qvispy/ispy.xml");
    return ReadXmlRect(layout.GetRoot(panel).GetChild("Text"));
}

}  // namespace

TEST_F(Play, TheSeersLongWordsShowWholeLinesAtEveryScroll) {
    auto& board = Enter<QvParrotTrick>("GARDEN_PARROTS");
    board.panel.SetText(test::kWordsLongerThanThePanel);
    const QvTrickPanel& panel = board.panel;
    const Lark::Widget* down = nullptr;
    for (const Lark::Widget* child : panel.children) {
        const auto* button = dynamic_cast<const Lark::ButtonWidget*>(child);
        if (button && button->id == QvTrickPanel::kScrollDown) down = button;
    }
    ASSERT_NE(down, nullptr);
    ASSERT_FALSE(down->disabled);

    // The box holds as many whole lines as fit, in its middle; none of the text shows above or below them.
    const Lark::Rect box = TextBoxOf("TrickPanel").Translated(panel.x, panel.y);
    const int spacing = app.GetFont("fonts/ink.txt")->GetLineSpacing();
    const int shown = box.height / spacing * spacing;
    const int windowTop = box.y + (box.height - shown) / 2;
    const auto outside = [&] {
        EXPECT_TRUE(driver.AdvanceUntil([&] { return !panel.IsWiping(); }, 5000));
        const ImageLib::Image frame = driver.Frame();
        return std::pair{Rows(frame, box.x, box.Right(), panel.y, windowTop),
                         Rows(frame, box.x, box.Right(), windowTop + shown, panel.y + panel.height)};
    };
    const auto blank = outside();
    Snap("scroll 0");
    for (int press = 1; press < 10 && !down->disabled; ++press) {
        Click(*down);
        Snap("scroll " + std::to_string(press));
        EXPECT_EQ(outside(), blank) << "a line is cut at scroll " << press;
    }
    EXPECT_TRUE(down->disabled);
}

TEST_F(Play, TheGoalShowsItsWholeTextWhenTheLastCloseUpIsWon) {
    auto& board = Enter<QvMiniIspyBoard>("ATTIC_LOCKS");
    WinAtticLocks();
    // The close-up closes and the level is won at once: the goal of the room comes back whole.
    const std::string roomGoal = app.GetTexts().GetText("LOCKS_GOAL");
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.goal.GetText() == roomGoal; }, 5000));
    EXPECT_TRUE(driver.AdvanceUntil([&] { return !board.goal.IsWiping(); }, 2000))
        << "the wipe stops half way, with the first letter of the old text cut";
    Snap("won");
}

TEST_F(Play, EveryGoalFitsItsPanel) {
    const Lark::Rect box = TextBoxOf("Goal");
    Lark::Graphics ruler;
    ruler.SetFont(app.GetFont("fonts/ink.txt"));
    const std::regex goal(R"re(<Goal id="([A-Za-z0-9_]+)")re");
    std::set<std::string> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::SourceDir() + "/sample")) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream file(entry.path());
        const std::string content{std::istreambuf_iterator<char>(file), {}};
        for (auto match = std::sregex_iterator(content.begin(), content.end(), goal);
             match != std::sregex_iterator(); ++match)
            ids.insert((*match)[1]);
    }
    EXPECT_GT(ids.size(), 20u);
    for (const std::string& id : ids) {
        const std::string text = app.GetTexts().GetText(id);
        EXPECT_LE(ruler.MeasureWordWrappedHeight(text, box.width), box.height) << id << ": " << text;
    }
}

TEST_F(Play, EveryEntryOfAListFitsItsCell) {
    // An entry of one line wider than its cell runs into its neighbour's; one of several lines taller than
    // its box runs off the page.
    const SimpleXml layout(test::BinaryDir() + "/game/interface/qvispy/ispy.xml");
    const SimpleXmlNode names2 = layout.GetRoot("Tasks").GetChild("Names2");
    const Lark::Point box{names2.GetInt("w"), names2.GetInt("h")};
    Lark::Font* font = app.GetFont("fonts/ink.txt");
    Lark::Graphics ruler;
    ruler.SetFont(font);
    constexpr int kMargin = 4;
    const SimpleXml levels(test::BinaryDir() + "/game/levels.xml");
    int lists = 0;
    for (SimpleXmlNode level = levels.GetRoot("Level"); level; level.Next()) {
        if (!level.GetString("type").starts_with("QvISpy")) continue;
        const std::string name = level.GetString("name");
        const auto* board = dynamic_cast<const QvISpyBoard*>(&Enter<BaseBoard>(name));
        const auto* shower = board ? dynamic_cast<const QvTaskShower*>(board->taskPanel.get()) : nullptr;
        if (!shower || shower->GetCellCount() == 0) continue;
        ++lists;
        const int cellWidth = shower->GetCellRect(0).width;
        const bool wraps = dynamic_cast<const QvNames2TaskShower*>(shower) != nullptr;
        for (const auto& task : shower->GetTasks()) {
            if (task.hidden) continue;
            const std::string text =
                task.count > 1 ? task.text + " : " + std::to_string(task.count) : task.text;
            if (wraps) {
                EXPECT_LE(ruler.MeasureWordWrappedHeight(text, box.x), box.y) << name << ": " << text;
            } else {
                EXPECT_LE(font->StringWidthA(text), cellWidth - 2 * kMargin) << name << ": " << text;
            }
        }
    }
    EXPECT_GT(lists, 5);
}
