// Reads little-endian fields from bytes in memory, and never past their end.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Lark {

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A read that asks for more than is left gets what is left and sets `RanOut`, so a parser can read
/// a whole record and check once.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : rest(bytes) {}

    std::span<const uint8_t> Take(size_t count) {
        if (count > rest.size()) ranOut = true;
        const auto taken = rest.first(std::min(count, rest.size()));
        rest = rest.subspan(taken.size());
        return taken;
    }

    template <std::unsigned_integral Number>
    Number Read() {
        uint64_t value = 0;
        for (int shift = 0; const uint64_t byte : Take(sizeof(Number))) {
            value |= byte << shift;
            shift += 8;
        }
        return static_cast<Number>(value);
    }

    [[nodiscard]] std::span<const uint8_t> Rest() const { return rest; }
    [[nodiscard]] bool RanOut() const { return ranOut; }

private:
    std::span<const uint8_t> rest;
    bool ranOut = false;
};

}  // namespace Lark
