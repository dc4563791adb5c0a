// The layout of an archive, on which its reader and its writer agree.
//
//     magic (4)  version (4)  record...  end of table (1)  the data of each entry, in table order
//     record:  flags (1)  name length (1)  name  size (4)  file time (8)
//
// Numbers are little-endian, names use backslashes, and every byte of the file is scrambled.
#pragma once

#include <cstdint>
#include <span>

namespace pak_format {

constexpr uint32_t kMagic = 0xBAC04AC0;
constexpr uint32_t kVersion = 0;
/// A flags byte with this bit ends the table.
constexpr uint8_t kEndOfTable = 0x80;
constexpr uint8_t kScramble = 0x5B;

/// A file time counts tenths of a microsecond since 1601.
constexpr int64_t kFileTimesPerSecond = 10'000'000;
constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;

/// Copies while scrambling, which also unscrambles. The two ranges must not overlap.
void CopyScrambling(std::span<const uint8_t> from, void* to);

}  // namespace pak_format
