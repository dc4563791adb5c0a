#include <gmock/gmock.h>

#include <cstdio>
#include <random>

#include "base/diag/warning.h"
#include "base/pak/pak_format.h"
#include "base/pak/pak_interface.h"
#include "base/pak/pak_writer.h"
#include "support/temp_folder.h"

using namespace std::string_literals;

namespace {

class Pak : public testing::Test {
protected:
    void SetUp() override { folder.Enter(); }

    static std::string Archive(const std::vector<std::pair<std::string, std::string>>& entries) {
        PakWriter writer;
        for (const auto& [name, bytes] : entries) EXPECT_TRUE(writer.Add(name, bytes, 1));
        return writer.Bytes();
    }

    bool Mount(const std::string& archive) {
        return pak.AddPakFile(folder.Write(std::to_string(++archiveCount) + ".pak", archive));
    }

    std::string Read(std::string_view path, const char* mode = "rb") {
        const PakFile file = pak.OpenFile(path, mode);
        if (!file) return "missing";
        char bytes[1000];
        return {bytes, PakReadFile(bytes, 1, sizeof bytes, *file)};
    }

    test::TempFolder folder;
    PakInterface pak;
    int archiveCount = 0;
};

TEST_F(Pak, HasItsFixedLayout) {
    std::string plain = Archive({{"a/B", "hi"}});
    for (char& byte : plain) byte ^= pak_format::kScramble;
    EXPECT_EQ(plain, "\xC0\x4A\xC0\xBA\0\0\0\0\0\3a\\B\2\0\0\0\x80\x16\xD7\xD5\xDE\xB1\x9D\x01\x80hi"s);
}

TEST_F(Pak, FindsEntriesByAnySpellingAndOtherwiseAsksTheDisk) {
    const std::string longText(300, 'p');
    folder.Write("images/foo.png", "disk");
    ASSERT_TRUE(Mount(Archive({{"images/Foo.png", "old"}, {"long", longText}})));
    ASSERT_TRUE(Mount(Archive({{"IMAGES/foo.png", "new"}})));

    for (const std::string& path : {"IMAGES\\FOO.PNG"s, "images//foo.png"s, "images/a/b/..\\../foo.png"s,
                                    folder / "images/foo.png", longText + "/../images/foo.png"}) {
        EXPECT_EQ(Read(path), "new") << path;
    }
    EXPECT_EQ(Read("long", "RT"), longText);
    EXPECT_EQ(Read("./images/foo.png"), "disk");
    EXPECT_EQ(Read("images/foo.png", "r+"), "disk");
    EXPECT_EQ(Read("../../long"), "missing");
}

TEST_F(Pak, EntriesStopAtTheirEndsAndDropCarriageReturns) {
    ASSERT_TRUE(Mount(Archive({{"text", "ab\r\ncd"}, {"next", "zzzzzzzzzzzz"}})));
    const PakFile file = pak.OpenFile("text", "r");
    char line[16];
    EXPECT_STREQ(PakGetString(line, *file), "ab\n");
    EXPECT_EQ(PakUngetChar(PakGetChar(*file), *file), 'c');
    EXPECT_STREQ(PakGetString(line, *file), "cd");
    EXPECT_TRUE(PakAtEof(*file));
    EXPECT_EQ(PakGetString(line, *file), nullptr);

    PakSeekFile(*file, -5, SEEK_SET);
    EXPECT_EQ(PakTellFile(*file), 0);
    PakSeekFile(*file, 99, SEEK_CUR);
    EXPECT_EQ(PakTellFile(*file), 6);
    PakSeekFile(*file, -5, SEEK_END);
    EXPECT_EQ(PakReadFile(line, 4, 3, *file), 1U);
    EXPECT_EQ(std::string(line, 5), "b\r\ncd");
    EXPECT_EQ(PakGetChar(*file), -1);
}

TEST_F(Pak, SearchListsAPackedFolderBeforeTheDisk) {
    for (const char* name :
         {"source/Fonts/z.txt", "source/Fonts/B.txt", "source/Fonts/b.png", "fonts/a.txt"}) {
        folder.Write(name, "1");
    }
    PakWriter writer;
    ASSERT_TRUE(writer.AddFolder("source"));
    EXPECT_FALSE(writer.Add(std::string(256, 'n'), ""));
    ASSERT_TRUE(Mount(writer.Bytes()));

    std::vector<std::string> names;
    for (const auto& file : pak.FindFiles("fonts/*.txt")) names.push_back(file.name);
    EXPECT_THAT(names, testing::ElementsAre("B.txt", "z.txt", "a.txt"));
    EXPECT_EQ(pak.FindFiles("fonts/*.*").size(), 4U);
    EXPECT_EQ(pak.FindRecord("fonts/z.txt")->writeTime,
              platform::GetFileInfo("source/fonts/z.txt")->writeTime);
}

TEST_F(Pak, DamagedArchivesAreNeverReadPastTheirEnd) {
    const Lark::WarningCapture warnings;
    const std::string whole = Archive({{"first", "1111"}, {"second", "2222"}});
    constexpr size_t kHeaderSize = 8;  // A header alone is an archive of nothing.
    for (size_t length = 0; length < whole.size(); ++length) {
        pak = {};
        EXPECT_EQ(Mount(whole.substr(0, length)), length == kHeaderSize) << length;
        EXPECT_EQ(Read("first"), length >= whole.size() - 4 ? "1111" : "missing") << length;
        EXPECT_EQ(Read("second"), "missing") << length;
    }
    EXPECT_TRUE(warnings.Mentions("/1.pak: cannot be read"));  // It is empty.
    EXPECT_TRUE(warnings.Mentions("20.pak"));

    std::mt19937 random(1);
    for (size_t at = 0; at < whole.size(); ++at) {
        std::string scrambled = whole;
        scrambled[at] ^= static_cast<char>(1 + random() % 255);
        pak = {};
        EXPECT_TRUE(!Mount(scrambled) || at >= kHeaderSize) << at;
        EXPECT_LT(Read("second").size(), whole.size());
    }
}

}  // namespace
