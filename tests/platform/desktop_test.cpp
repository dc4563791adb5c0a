#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/instance_lock.h"
#include "platform/letterbox.h"
#include "support/temp_folder.h"

namespace {

using platform::Position;

TEST(Letterbox, KeepsTheShapeAndMapsThePointerBack) {
    const platform::Letterbox wide(1024, 768, 1920, 1080);
    EXPECT_EQ(wide.Shown().x, 240);
    EXPECT_EQ(wide.Shown().width, 1440);
    EXPECT_EQ(wide.ToPicture({240, 0}), (Position{0, 0}));
    EXPECT_EQ(wide.ToPicture({960, 540}), (Position{512, 384}));
    EXPECT_EQ(wide.ToPicture({1679, 1079}), (Position{1023, 767}));
    EXPECT_EQ(wide.ToPicture({239, 0}).x, -1);
    EXPECT_EQ(wide.ToPicture({1680, 0}).x, 1024);

    EXPECT_EQ(platform::Letterbox(1024, 768, 1280, 1024).Shown().y, 32);
    EXPECT_EQ(platform::Letterbox(1024, 768, 1024, 768).ToPicture({-3, 767}), (Position{-3, 767}));
}

TEST(InstanceLock, ASecondCopyWakesTheHolderAndMayFollowIt) {
    const test::TempFolder runtime;
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    std::optional<platform::InstanceLock> first("A/Game");
    platform::InstanceLock second("A/Game");
    ASSERT_TRUE(first->Claim());
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(platform::InstanceLock("Another").Claim());

    EXPECT_FALSE(first->TakeNotification());
    second.NotifyHolder();
    EXPECT_TRUE(first->TakeNotification());
    EXPECT_FALSE(first->TakeNotification());

    first.reset();
    EXPECT_TRUE(second.Claim());
}

}  // namespace
