// Files and folders on the disk.
//
// Every path taken here may use '\' or '/' and any letter case, as the game's data does.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The path as the disk spells it. From the first name that does not exist in any letter case the
/// path is kept as given, so the result also says where a new file belongs.
std::string LocatePath(std::string_view path);

struct FileInfo {
    std::string name;  ///< Without its folder.
    bool isFolder = false;
    uint64_t size = 0;
    int64_t writeTime = 0;  ///< Seconds since 1970, UTC.
};

std::optional<FileInfo> GetFileInfo(std::string_view path);
/// True for a file, false for a folder.
bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
/// What a folder holds, sorted by name without regard to case. "" is the working folder.
std::optional<std::vector<FileInfo>> ListFolder(std::string_view folder);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// Takes the modes of fopen. Null when it fails, and for a folder.
File OpenFile(std::string_view path, const char* mode);
std::optional<std::string> ReadWholeFile(std::string_view path);
/// Writes a temporary file and renames it, so a failure or a crash leaves the old file whole.
bool ReplaceFile(std::string_view path, std::string_view bytes);
bool AppendToFile(std::string_view path, std::string_view bytes);
bool RenameFile(std::string_view from, std::string_view to);
bool RemoveFile(std::string_view path);

/// Makes every missing folder along the path; true when it exists afterwards.
bool MakeFolders(std::string_view path);
/// Removes a folder with all it holds, following no link. True when everything went.
bool RemoveFolderTree(std::string_view path);

std::string WorkingFolder();
bool SetWorkingFolder(std::string_view path);

/// Makes `$XDG_DATA_HOME/<company>/<product>/`, private to the user, and returns it with its final
/// slash; "" when it cannot be made. An empty name is left out.
std::string MakePlayerFolder(std::string_view company, std::string_view product);
/// The folder that `MakePlayerFolder` makes, as it is asked for; "" when the user has no folder for data.
std::string PlayerFolderPath(std::string_view company, std::string_view product);

/// A whole file mapped into memory for reading.
class MappedFile {
public:
    /// Null when the file is missing, unreadable or empty.
    static std::unique_ptr<MappedFile> Open(std::string_view path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    [[nodiscard]] std::span<const uint8_t> Bytes() const { return bytes; }

    /// Lets the system take back the memory that the pages holding `part` of a mapping take in this process;
    /// they are read from the file again when next touched. What has been read of an archive need not stay
    /// resident for as long as the archive is open.
    static void ReleasePages(std::span<const uint8_t> part);

private:
    explicit MappedFile(std::span<const uint8_t> bytes) : bytes(bytes) {}

    std::span<const uint8_t> bytes;
};

}  // namespace platform
