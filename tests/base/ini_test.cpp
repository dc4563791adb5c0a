#include "base/ini.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

using Lark::IniFile;
using testing::ElementsAre;

TEST(IniFile, ReadsWhatPeopleWrite) {
    const IniFile ini(
        "\xEF\xBB\xBFtop=1\r\n[ Wind ]\r\n; gain=9\r\n Volume = 0.5 \r\nvolume=2\r\nname=\" a=b \"\r\n"
        "nonsense\r\n[Rain\nDelay=12s");
    EXPECT_THAT(ini.Sections(), ElementsAre("Wind", "Rain"));
    EXPECT_EQ(ini.GetInt("", "top"), 1);
    EXPECT_EQ(ini.GetDouble("WIND", "volume"), 0.5);
    EXPECT_EQ(ini.GetString("wind", "name"), " a=b ");
    EXPECT_EQ(ini.GetInt("wind", "gain", 3), 3);
    EXPECT_EQ(ini.GetInt("rain", "delay"), 12);
    EXPECT_THAT(ini.Keys("rain"), ElementsAre("Delay"));
}

TEST(IniFile, KeepsValuesAndCommentsThroughASave) {
    const test::TempFolder folder;
    IniFile ini("[A]\n; mine\nold=1\ngone=1\n[B]\nx=1\n");
    EXPECT_TRUE(ini.Set("a", "OLD", " spaced "));
    EXPECT_TRUE(ini.Set("C", "quoted", "'q'"));
    EXPECT_FALSE(ini.Set("a", "old", "1\n[B]\nx=2"));
    EXPECT_FALSE(ini.Set("a", "k=", "1"));
    EXPECT_TRUE(ini.Remove("a", "GONE") && ini.RemoveSection("b"));
    ASSERT_TRUE(ini.Save(folder / "s.ini"));
    EXPECT_EQ(folder.Read("s.ini"), "[A]\n; mine\nold=\" spaced \"\n\n[C]\nquoted=\"'q'\"\n");

    IniFile loaded;
    ASSERT_TRUE(loaded.Load(folder / "S.INI"));
    EXPECT_EQ(loaded.Find("c", "quoted"), "'q'");
    EXPECT_FALSE(loaded.Load(folder / "missing.ini"));
}
