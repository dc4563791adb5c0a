// Making archives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class PakWriter {
public:
    /// The name is a relative path. False when it is longer than 255 bytes or the data too large.
    bool Add(std::string_view name, std::string_view bytes, int64_t writeTime = 0);
    /// Adds every file below a folder under its path from there, but none whose name begins with a dot.
    /// False, with a warning that names it, when one cannot be added.
    bool AddFolder(std::string_view folder, std::string_view namePrefix = {});

    /// The finished archive.
    [[nodiscard]] std::string Bytes() const;
    bool Save(std::string_view path) const;

private:
    std::string table;
    std::string data;
};
