// Reads the fields of a binary file without trusting the lengths and offsets in it. Long fields go
// straight from the file to the caller, without a copy of the file in between.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_reader.h"
#include "base/pak/pak_file.h"

namespace Lark {

/// The first read or move that would leave the file fails, and so does every later one. A failed
/// read gives nothing, or 0.
class FieldReader {
public:
    /// The file may lie in the archive. With a missing one the reader has failed from the start.
    explicit FieldReader(const std::string& path);

    [[nodiscard]] bool IsOk() const { return file != nullptr; }
    [[nodiscard]] size_t Position() const { return position; }
    void MoveTo(size_t newPosition);

    std::vector<uint8_t> Bytes(size_t count);
    std::string Text(size_t length);

    template <class Unsigned>
    Unsigned LittleEndian() {
        return ByteReader(Bytes(sizeof(Unsigned))).Read<Unsigned>();
    }

    template <class Unsigned>
    Unsigned BigEndian() {
        std::vector<uint8_t> bytes = Bytes(sizeof(Unsigned));
        std::ranges::reverse(bytes);
        return ByteReader(bytes).Read<Unsigned>();
    }

private:
    PakFile file;
    size_t size = 0;
    size_t position = 0;
};

}  // namespace Lark
