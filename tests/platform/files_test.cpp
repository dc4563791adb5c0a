#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/fault.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using namespace platform;
using testing::ElementsAre;
using testing::Field;

namespace {

class Files : public testing::Test {
protected:
    void SetUp() override { folder.Enter(); }

    test::TempFolder folder;
};

TEST_F(Files, AreFoundInAnyCaseWithEitherSeparator) {
    folder.Write("Images/Rooms/Hall.PNG", "hall");
    EXPECT_EQ(LocatePath("images\\ROOMS/hall.png"), "Images/Rooms/Hall.PNG");
    EXPECT_EQ(LocatePath("images\\rooms\\New\\File"), "Images/Rooms/New/File");
    EXPECT_EQ(ReadWholeFile(".\\IMAGES//rooms/../Rooms/hall.png"), "hall");
    EXPECT_EQ(ReadWholeFile(folder / "images/rooms/hall.png"), "hall");
    EXPECT_EQ(ReadWholeFile("images/rooms"), std::nullopt);
    EXPECT_EQ(ReadWholeFile("/dev/zero"), std::nullopt);

    folder.Write("Images/Rooms/hall.png", "exact");
    EXPECT_EQ(ReadWholeFile("IMAGES/rooms/hall.png"), "exact");
}

TEST_F(Files, ThatAppearInALongUnchangedFolderAreFound) {
    std::this_thread::sleep_for(std::chrono::milliseconds(3200));
    EXPECT_FALSE(FileExists("late.txt"));
    folder.Write("Late.txt", "");
    EXPECT_TRUE(FileExists("late.txt"));
}

TEST_F(Files, AreReplacedWholeOrNotAtAll) {
    folder.Write("Save.xml", "old");
    EXPECT_TRUE(ReplaceFile("save.XML", "new"));
    EXPECT_FALSE(ReplaceFile("missing/save.xml", "new"));

    // A limit on the size of files stands in for a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{4, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool replaced = ReplaceFile("save.xml", "far too long");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(folder.Read("Save.xml"), "new");
    EXPECT_THAT(*ListFolder(""), ElementsAre(Field(&FileInfo::name, "Save.xml")));
}

TEST_F(Files, LeftHalfWrittenByAProcessThatEndedAreClearedWhenReplacedAgain) {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string abandoned = "Save.xml." + std::to_string(ended) + "-3.tmp";
    const std::string inUse = "Save.xml." + std::to_string(getppid()) + "-0.tmp";
    const std::string another = "Other.xml." + std::to_string(ended) + "-0.tmp";
    for (const std::string& name :
         {std::string("Save.xml"), abandoned, inUse, another, std::string("Save.xml.notes.tmp")})
        folder.Write(name, "half");
    EXPECT_TRUE(ReplaceFile("save.xml", "new"));
    EXPECT_THAT(*ListFolder(""),
                ElementsAre(Field(&FileInfo::name, another), Field(&FileInfo::name, "Save.xml"),
                            Field(&FileInfo::name, inUse), Field(&FileInfo::name, "Save.xml.notes.tmp")));
}

TEST_F(Files, BehindALinkSurviveTheRemovalOfATree) {
    folder.Write("kept/file", "x");
    folder.Write("Tree/inner/file", "x");
    fs::create_directory_symlink(folder / "kept", "Tree/link");
    EXPECT_TRUE(RemoveFolderTree("tree\\"));
    EXPECT_FALSE(FolderExists("tree"));
    EXPECT_TRUE(FileExists("kept/file"));
    EXPECT_FALSE(RemoveFolderTree("kept/file"));
}

TEST_F(Files, OfThePlayerLieInAPrivateFolder) {
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    const std::string made = MakePlayerFolder("Company", "Game");
    EXPECT_EQ(made, folder / "data/Company/Game/");
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
    EXPECT_EQ(MakePlayerFolder("", "Game"), folder / "data/Game/");

    folder.Write("data/Blocked", "a file");
    EXPECT_EQ(MakePlayerFolder("Blocked", "Game"), "");
}

TEST_F(Files, ThatAreNoRegularFilesAreRefusedWithoutWaiting) {
    // Nobody opens the other end of the pipes, so any wait would be for ever.
    ASSERT_EQ(mkfifo("settings.ini", S_IRUSR | S_IWUSR), 0);
    ASSERT_EQ(mkfifo("main.pak", S_IRUSR | S_IWUSR), 0);
    EXPECT_EQ(ReadWholeFile("Settings.ini"), std::nullopt);
    EXPECT_EQ(MappedFile::Open("main.pak"), nullptr);
    EXPECT_EQ(OpenFile("main.pak", "rb"), nullptr);
    EXPECT_EQ(OpenFile("main.pak", "wb"), nullptr);
    EXPECT_FALSE(AppendToFile("main.pak", "x"));
    EXPECT_EQ(OpenFile("/dev/null", "ab"), nullptr);
    // Nor does the report of a crash.
    ASSERT_EQ(mkfifo("crash.txt", S_IRUSR | S_IWUSR), 0);
    WriteFileAfterFault("crash.txt", "report");
    folder.Write("old_crash.txt", "a longer report of an earlier crash");
    WriteFileAfterFault("old_crash.txt", "report");
    EXPECT_EQ(ReadWholeFile("old_crash.txt"), "report");

    folder.Write("plain.txt", "old");
    EXPECT_TRUE(AppendToFile("plain.txt", " and new"));
    EXPECT_EQ(ReadWholeFile("plain.txt"), "old and new");
    const File written = OpenFile("fresh.txt", "w");
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(std::fputs("fresh", written.get()), 1);
}

/// The kilobytes of the mapping that begins at `start` that are resident in this process.
long ResidentKibOfMapping(const void* start) {
    std::ifstream maps("/proc/self/smaps");
    const auto wanted = reinterpret_cast<uintptr_t>(start);
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        unsigned long from = 0;
        unsigned long to = 0;
        char dash = 0;
        if (std::istringstream range(line); range >> std::hex >> from >> dash >> to && dash == '-') {
            inside = from <= wanted && wanted < to;
        } else if (inside && line.starts_with("Rss:")) {
            return std::stol(line.substr(4));
        }
    }
    return -1;
}

TEST_F(Files, MappedGiveBackTheirPagesAndReadTheSameAfterwards) {
    constexpr size_t kBytes = size_t{1} << 20;
    std::string content(kBytes, '\0');
    for (size_t i = 0; i < kBytes; ++i) content[i] = static_cast<char>(i * 7 % 251);
    folder.Write("main.pak", content);
    const auto mapped = MappedFile::Open("main.pak");
    ASSERT_NE(mapped, nullptr);
    const std::span<const uint8_t> bytes = mapped->Bytes();
    const std::string read(bytes.begin(), bytes.end());
    ASSERT_EQ(read, content);
    EXPECT_GE(ResidentKibOfMapping(bytes.data()), 1000);

    // A part that starts and ends inside pages takes those pages with it.
    MappedFile::ReleasePages(bytes.subspan(10, kBytes - 20));
    EXPECT_LE(ResidentKibOfMapping(bytes.data()), 8);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);
    MappedFile::ReleasePages(bytes.first(0));
}

TEST_F(Files, BehindALinkAreReplacedByAFileWhenAppendedTo) {
    folder.Write("elsewhere/log.xml", "<A/>\n");
    fs::create_symlink(folder / "elsewhere/log.xml", "statistics.xml");
    EXPECT_TRUE(AppendToFile("statistics.xml", "<B/>\n"));
    EXPECT_FALSE(fs::is_symlink("statistics.xml"));
    EXPECT_EQ(folder.Read("statistics.xml"), "<A/>\n<B/>\n");
    EXPECT_EQ(folder.Read("elsewhere/log.xml"), "<A/>\n") << "the file behind the link was written";

    fs::create_symlink(folder / "nowhere", "dangling.xml");
    EXPECT_TRUE(AppendToFile("dangling.xml", "<C/>"));
    EXPECT_EQ(folder.Read("dangling.xml"), "<C/>");
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
}

}  // namespace
