#include "base/buffer.h"

#include <algorithm>

namespace Lark {
namespace {

constexpr int kByteBits = 8;
constexpr int kIntBits = 32;

}  // namespace

void Buffer::Clear() {
    *this = Buffer();
}

void Buffer::SetData(std::span<const uint8_t> bytes) {
    data = std::vector(bytes.begin(), bytes.end());
    bitCount = data.size() * kByteBits;
}

void Buffer::WriteByte(uint8_t value) {
    WriteNumBits(value, kByteBits);
}

void Buffer::WriteNumBits(int value, int count) {
    for (int bit = 0; bit < std::min(count, kIntBits); ++bit, ++bitCount) {
        if (bitCount % kByteBits == 0) data.push_back(0);
        data.back() |= ((value >> bit) & 1) << (bitCount % kByteBits);
    }
}

void Buffer::WriteBoolean(bool value) {
    WriteByte(value ? 1 : 0);
}

void Buffer::WriteShort(int16_t value) {
    WriteNumBits(value, 2 * kByteBits);
}

void Buffer::WriteLong(int32_t value) {
    WriteNumBits(value, kIntBits);
}

void Buffer::WriteString(std::string_view text) {
    text = text.substr(0, kLongestString);
    WriteShort(static_cast<int16_t>(text.size()));
    for (const char c : text) WriteByte(c);
}

void Buffer::WriteBytes(std::span<const uint8_t> bytes) {
    for (const uint8_t byte : bytes) WriteByte(byte);
}

uint8_t Buffer::ReadByte() {
    if (readPosition + kByteBits > data.size() * kByteBits) return 0;
    return static_cast<uint8_t>(ReadNumBits(kByteBits, false));
}

int Buffer::ReadNumBits(int count, bool signExtend) {
    count = std::min(count, kIntBits);
    uint32_t value = 0;
    uint32_t lastBit = 0;
    for (int bit = 0; bit < count && readPosition / kByteBits < data.size(); ++bit, ++readPosition) {
        lastBit = (data[readPosition / kByteBits] >> (readPosition % kByteBits)) & 1;
        value |= lastBit << bit;
    }
    if (signExtend && lastBit != 0 && count < kIntBits) value |= ~0U << count;
    return static_cast<int>(value);
}

bool Buffer::ReadBoolean() {
    return ReadByte() != 0;
}

int16_t Buffer::ReadShort() {
    const int low = ReadByte();
    return static_cast<int16_t>(low | ReadByte() << kByteBits);
}

int32_t Buffer::ReadLong() {
    const auto low = static_cast<uint16_t>(ReadShort());
    return low | ReadShort() << (2 * kByteBits);
}

std::string Buffer::ReadString() {
    std::string text(std::max<int>(ReadShort(), 0), '\0');
    for (char& c : text) c = static_cast<char>(ReadByte());
    return text;
}

void Buffer::ReadBytes(std::span<uint8_t> bytes) {
    for (uint8_t& byte : bytes) byte = ReadByte();
}

}  // namespace Lark
