// The read-only file system of the archives.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/pak/pak_file.h"
#include "platform/files.h"

/// One file inside an archive.
struct PakRecord {
    std::string name;       ///< As the archive spells it.
    int64_t writeTime = 0;  ///< Seconds since 1970, UTC.
    std::span<const uint8_t> data;
};

/// Archives are added at start-up; after that any number of threads may read.
class PakInterface {
public:
    /// Its entries override those of earlier archives. False when it is missing, foreign or cut short;
    /// the entries that lie whole inside a short one are still served.
    bool AddPakFile(std::string_view path);

    /// The handle must not outlive this object.
    [[nodiscard]] PakFile OpenFile(std::string_view path, const char* mode) const;
    /// Null when no archive holds the path.
    [[nodiscard]] const PakRecord* FindRecord(std::string_view path) const;
    /// The files that match a pattern such as "fonts/*.txt": the archives' in key order, then the disk's.
    [[nodiscard]] std::vector<platform::FileInfo> FindFiles(std::string_view pattern) const;

    /// The key of a path: relative to the working folder, in capitals, with single backslashes and
    /// with ".." worked out. A "." stays, so "./x" is not the entry "x".
    static std::string NormalizePath(std::string_view path);

private:
    std::vector<std::unique_ptr<platform::MappedFile>> archives;
    std::map<std::string, PakRecord> index;
};

/// The archives behind `PakOpenFile`.
PakInterface& GetPakInterface();
