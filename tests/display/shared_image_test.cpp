#include "display/shared_image.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

namespace Lark {
namespace {

struct SharedImages : testing::Test {
    std::unique_ptr<MemoryImage> Load(std::string_view path) {
        ++loads;
        whileLoading();
        if (path == "missing") return nullptr;
        auto image = std::make_unique<MemoryImage>();
        image->filePath = path;
        return image;
    }

    std::atomic<int> loads = 0;
    std::function<void()> whileLoading = [] {};
    SharedImageTable table{[this](std::string_view path) { return Load(path); },
                           [] { return std::make_unique<MemoryImage>(); }};
};

TEST_F(SharedImages, OnePathInAnyCaseIsLoadedOnceForEachVariant) {
    bool isNew = false;
    const SharedImageHandle first = table.Acquire("Dir/Pic", "", &isNew);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(first.GetImage()->filePath, "Dir/Pic");
    EXPECT_EQ(table.Acquire("DIR/pic", "", &isNew).GetImage(), first.GetImage());
    EXPECT_FALSE(isNew);
    EXPECT_NE(table.Acquire("Dir/Pic", "dark").GetImage(), first.GetImage());
    EXPECT_NE(table.Acquire("!canvas").GetImage(), nullptr);
    EXPECT_EQ(table.Acquire("missing").GetImage(), nullptr);
    EXPECT_EQ(table.Acquire("missing").GetImage(), nullptr);
    EXPECT_EQ(loads, 3);
}

TEST_F(SharedImages, AnEntryLastsUntilTheFirstCleaningAfterItsLastUser) {
    table.Acquire("pic");
    SharedImageHandle handle;
    handle = table.Acquire("pic");
    const SharedImageHandle& same = handle;
    handle = same;
    SharedImageHandle copy = handle;
    handle.Release();
    table.Clean();
    EXPECT_EQ(loads, 1);
    EXPECT_NE(copy.GetImage(), nullptr);

    copy.Release();
    table.Clean();
    EXPECT_TRUE(table.ListEntries().empty());

    handle = table.Acquire("pic");
    table.Clear();
    EXPECT_EQ(handle.GetImage(), nullptr);
}

TEST_F(SharedImages, ThreadsThatRaceForOnePathAllGetTheFinishedImage) {
    std::latch bothLoading(2);
    whileLoading = [&] { bothLoading.arrive_and_wait(); };
    std::array<SharedImageHandle, 2> handles;
    std::array<bool, 2> isNew{};
    const auto acquire = [&](int i) {
        handles[i] = table.Acquire("pic", "", &isNew[i]);
        for (int copies = 0; copies < 10000; ++copies) SharedImageHandle copy = handles[i];
    };
    std::thread other(acquire, 0);
    acquire(1);
    other.join();

    EXPECT_NE(handles[0].GetImage(), nullptr);
    EXPECT_EQ(handles[0].GetImage(), handles[1].GetImage());
    EXPECT_NE(isNew[0], isNew[1]);
    EXPECT_EQ(table.ListEntries().at(0).userCount, 2);
}

TEST(SharedImageHandle, ACopyShowsAPrivateImageWithoutOwningIt) {
    SharedImageHandle owner(std::make_unique<MemoryImage>());
    SharedImageHandle copy(owner);
    EXPECT_EQ(copy.GetImage(), owner.GetImage());
    copy = owner;
    EXPECT_EQ(copy.GetImage(), nullptr);
    EXPECT_EQ(owner.GetImage()->GetWidth(), 0);
}

}  // namespace
}  // namespace Lark
