// The new level that docs/data-files.md makes, step by step, loads and can be won.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "base/diag/warning.h"
#include "game/tallis2_app.h"
#include "hidden_object_boards/qv_ispy_board.h"
#include "play/scene_player.h"
#include "support/app_driver.h"
#include "support/level_start.h"
#include "support/project_paths.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The page's XML examples, in their order.
std::vector<std::string> XmlBlocks(const std::string& page) {
    std::vector<std::string> blocks;
    const std::regex block("```xml\n([^`]*)```");
    for (auto match = std::sregex_iterator(page.begin(), page.end(), block); match != std::sregex_iterator();
         ++match)
        blocks.push_back((*match)[1]);
    return blocks;
}

/// The first inline example on the page that begins with `start`.
std::string InlineElement(const std::string& page, const std::string& start) {
    const auto at = page.find("`" + start);
    if (at == std::string::npos) return {};
    return page.substr(at + 1, page.find('`', at + 1) - at - 1);
}

void Append(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::app) << '\n' << text << '\n';
}

/// The sample game, with the level of the page added as a reader of the page would add it. The files that
/// the page changes are copied; everything else is the build's own.
class WorkedExample : public testing::Test {
protected:
    WorkedExample() {
        const std::string page = ReadFile(fs::path(test::SourceDir()) / "docs/data-files.md");
        const auto blocks = XmlBlocks(page);
        EXPECT_EQ(blocks.size(), 3U) << "the page shows the layers, the logic and the level's line";
        const std::string levelName = InlineElement(page, "<level id=");
        const std::string taskText = InlineElement(page, "<text id=");
        EXPECT_FALSE(levelName.empty());
        EXPECT_FALSE(taskText.empty());
        if (blocks.size() < 3) return;

        const fs::path built = fs::path(test::BinaryDir()) / "game";
        const fs::path game = folder.Path();
        for (const auto& entry : fs::directory_iterator(built)) {
            const auto name = entry.path().filename();
            if (name == "levels.xml" || name == "languages" || name == "scenes")
                fs::copy(entry.path(), game / name, fs::copy_options::recursive);
            else
                fs::create_symlink(entry.path(), game / name);
        }
        std::ofstream(game / "scenes/pantry.xml") << blocks[0];
        std::ofstream(game / "scenes/pantry_meta.xml") << blocks[1];
        Append(game / "levels.xml", blocks[2]);
        Append(game / "languages/eng_levels.xml", levelName + "\n" + taskText);
    }

    test::TempFolder folder;
};

TEST_F(WorkedExample, TheDocumentedLevelIsWonByClickingItsThings) {
    const Lark::WarningCapture warnings;  // A picture that the page names and the build did not draw, say.
    test::AppDriver driver(folder.Path());
    driver.arguments = " -nologo";
    driver.hasAudio = false;
    auto& app = driver.Launch<Tallis2App>();

    ASSERT_TRUE(test::EnterLevel(driver, app, "PANTRY"));
    driver.Advance(100);
    auto* board = dynamic_cast<QvISpyBoard*>(app.GetCurrentBoard());
    ASSERT_NE(board, nullptr) << "PANTRY did not open as a scene";
    driver.FastForward(3000);

    for (const char* name : {"lemon", "pear"}) {
        const ispy::Object* object = board->GetScene().FindObject(name);
        ASSERT_NE(object, nullptr) << name;
        driver.Click(test::PointOn(board->GetController(), *object));
        driver.FastForward(2600);
    }
    EXPECT_TRUE(driver.AdvanceUntil([&] { return app.GetProfile().IsLevelCompleted("PANTRY"); }, 30'000));
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
}

}  // namespace
