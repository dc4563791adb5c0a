#include "base/buffer.h"

#include <gmock/gmock.h>

using Lark::Buffer;

TEST(Buffer, PacksValuesWithoutAlignment) {
    Buffer buffer;
    buffer.WriteNumBits(18, 5);
    buffer.WriteByte(0xAB);
    EXPECT_THAT(std::vector(buffer.GetData().begin(), buffer.GetData().end()),
                testing::ElementsAre(0x72, 0x15));
    buffer.WriteNumBits(-3, 6);
    buffer.WriteNumBits(-3, 6);
    buffer.WriteBoolean(true);
    buffer.WriteShort(-2);
    buffer.WriteLong(-0x12347678);
    buffer.WriteString("key");
    EXPECT_EQ(buffer.GetDataLen(), 16);

    EXPECT_EQ(buffer.ReadNumBits(5, false), 18);
    EXPECT_EQ(buffer.ReadByte(), 0xAB);
    EXPECT_EQ(buffer.ReadNumBits(6, true), -3);
    EXPECT_EQ(buffer.ReadNumBits(6, false), 61);
    EXPECT_TRUE(buffer.ReadBoolean());
    EXPECT_EQ(buffer.ReadShort(), -2);
    EXPECT_EQ(buffer.ReadLong(), -0x12347678);
    EXPECT_EQ(buffer.ReadString(), "key");
    EXPECT_TRUE(buffer.AtEnd());
}

TEST(Buffer, GivesZerosPastItsEnd) {
    Buffer buffer;
    buffer.SetData(std::vector<uint8_t>{0xFF});
    EXPECT_EQ(buffer.ReadNumBits(3, false), 7);
    EXPECT_EQ(buffer.ReadByte(), 0);
    EXPECT_FALSE(buffer.AtEnd());
    EXPECT_EQ(buffer.ReadNumBits(20, false), 31);
    EXPECT_TRUE(buffer.AtEnd());
}

TEST(Buffer, StaysInStepAfterAnOverlongString) {
    Buffer buffer;
    buffer.WriteString(std::string(40000, 'x'));
    buffer.WriteLong(7);
    EXPECT_EQ(buffer.ReadString().size(), 32767U);
    EXPECT_EQ(buffer.ReadLong(), 7);
}
