#include "base/paths.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

using namespace Lark;

TEST(Paths, AreResolvedAgainstAFolder) {
    const char* const cases[][3] = {
        {"../b.txt", "C:\\games\\data", "C:\\games\\b.txt"},
        {"x/y.png", "", "x/y.png"},
        {"D:/a", "/games", "D:/a"},
        {"./../a/../b", "/games/data/", "/games/a/../b"},
        {"../../../a", "games", "../../a"},
        {"../a", "..", "../../a"},
        {"../a", ".", "./../a"},
        {"../../a", "/games", "/a"},
        {"/etc/a", "games", "/etc/a"},
        {"a\\b", "games/data", "games\\data\\a\\b"},
    };
    for (const auto& [path, folder, expected] : cases) EXPECT_EQ(ResolvePath(path, folder), expected) << path;
}

TEST(Paths, ADotInAFolderStartsNoExtension) {
    EXPECT_EQ(GetFileBaseName("dir.old/file"), "file");
    EXPECT_EQ(GetFileBaseName("a\\b.c.d"), "b.c");
    EXPECT_EQ(GetFileFolder("a/b\\c.d"), "a/b");
    EXPECT_EQ(GetFileFolder("c.d"), "");
    EXPECT_EQ(RemoveExtension("dir.old\\file"), "dir.old\\file");
    EXPECT_EQ(GetExtension("a.b.png"), "png");
    EXPECT_EQ(GetExtension("a.b/png"), "");
    EXPECT_EQ(ChangeExtension("levels/room1.xml", "_meta.xml"), "levels/room1_meta.xml");
    EXPECT_EQ(ReplaceSuffix("a/b_up.png", "_up", "_down"), "a/b_down");
    EXPECT_EQ(ReplaceSuffix("a_up/b", "_up", "_down"), "a_up/b_down");
}

TEST(Paths, FilesAreListedByExtension) {
    test::TempFolder folder;
    folder.Enter();
    for (const char* name : {"B.PNG", "a.png", "png", "c.txt", ".hidden.png", "sub.png/d.png"}) {
        folder.Write(std::string("Art/") + name, "");
    }
    EXPECT_THAT(ListFilesByExtension("art\\", "png"), testing::ElementsAre("art\\a.png", "art\\B.PNG"));
    EXPECT_EQ(ListFilesByExtension("art/", "*").size(), 4U);
    EXPECT_TRUE(ListFilesByExtension("missing/", "*").empty());
}
