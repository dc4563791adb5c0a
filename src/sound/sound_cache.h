// The cache of decoded sounds, which spares every run but the first the decoding.
//
// A cache file is a RIFF WAVE file without pad bytes, with two more chunks before "data":
//   "dep "  u16 length and name of the source file, u64 time of the source's last write
//   "xor "  the byte with which every byte of the data is scrambled
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/sample.h"

namespace Lark {

constexpr uint16_t kPcmFormatTag = 1;

/// Where the sound of that name is cached. Empty when there is no folder, and for a name that is
/// shorter than three characters, is not relative, or could leave the cache through "..".
std::string CachePath(const std::string& name, const std::string& appDataFolder);

/// When a file on the disk was last written, in units of 100 ns since 1601; 0 for any other file,
/// so the cache of a sound in the archive stays valid.
uint64_t GetSourceTime(const std::string& path);

/// Makes the folders too. False for an empty cache path, and when the file cannot be written.
bool WriteCache(const std::string& cachePath, const platform::Sample& sample, const std::string& sourcePath);

}  // namespace Lark
