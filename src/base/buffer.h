// A growable array of bytes that is written and read as a stream of bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lark {

/// Values lie back to back without alignment, lowest bit first. Reading past the end gives zeros.
class Buffer {
public:
    static constexpr size_t kLongestString = 32767;

    void Clear();
    /// Reading starts again from the first bit.
    void SeekFront() { readPosition = 0; }
    /// Replaces the data. The read position stays; writing goes on after the new bytes.
    void SetData(std::span<const uint8_t> bytes);

    void WriteByte(uint8_t value);
    /// The low `count` bits of the value, at most 32.
    void WriteNumBits(int value, int count);
    /// Takes a whole byte.
    void WriteBoolean(bool value);
    void WriteShort(int16_t value);
    void WriteLong(int32_t value);
    /// A longer text than `kLongestString` is cut.
    void WriteString(std::string_view text);
    void WriteBytes(std::span<const uint8_t> bytes);

    uint8_t ReadByte();
    int ReadNumBits(int count, bool signExtend);
    bool ReadBoolean();
    int16_t ReadShort();
    int32_t ReadLong();
    std::string ReadString();
    void ReadBytes(std::span<uint8_t> bytes);

    [[nodiscard]] std::span<const uint8_t> GetData() const { return data; }
    [[nodiscard]] int GetDataLen() const { return static_cast<int>(data.size()); }
    [[nodiscard]] bool AtEnd() const { return readPosition >= bitCount; }

private:
    std::vector<uint8_t> data;
    size_t bitCount = 0;
    size_t readPosition = 0;
};

}  // namespace Lark
