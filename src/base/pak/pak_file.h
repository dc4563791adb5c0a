// Reading data files, from an archive that holds them and otherwise from the disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

/// One open file. Each thread uses handles of its own.
struct PakFileHandle {
    /// The archive's pages of an entry that has been read need not stay in memory.
    ~PakFileHandle();

    platform::File diskFile;         ///< Null for an entry of an archive.
    std::span<const uint8_t> entry;  ///< The entry's bytes, still scrambled.
    size_t position = 0;             ///< Within the entry.
};

/// Dropping it closes the file.
using PakFile = std::unique_ptr<PakFileHandle>;

/// Only the modes "r", "rb" and "rt" look into the archives. Null when the file is nowhere.
PakFile PakOpenFile(std::string_view path, const char* mode = "rb");
/// The origin is SEEK_SET, SEEK_CUR or SEEK_END; 0 on success. In an entry it stops at either end.
int PakSeekFile(PakFileHandle& file, int offset, int origin);
int PakTellFile(PakFileHandle& file);
/// Returns the number of whole elements read.
size_t PakReadFile(void* buffer, size_t elementSize, size_t count, PakFileHandle& file);
/// The next byte, or -1 at the end. An entry's carriage returns are skipped.
int PakGetChar(PakFileHandle& file);
/// Steps back over the character just read, and returns it.
int PakUngetChar(int character, PakFileHandle& file);
/// Reads a line as fgets does, without an entry's carriage returns. Null at the end.
char* PakGetString(std::span<char> buffer, PakFileHandle& file);
/// An entry is at its end after its last byte, a file on the disk only after a read has failed.
bool PakAtEof(PakFileHandle& file);

std::optional<std::string> PakReadWholeFile(std::string_view path);
