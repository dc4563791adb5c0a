// Taking paths apart and putting them together, and the folders they name. '/' and '\' both separate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Lark {

constexpr bool IsPathSeparator(char character) {
    return character == '/' || character == '\\';
}

/// What follows the last separator.
std::string GetFileName(std::string_view path);
/// The file name without its last extension.
std::string GetFileBaseName(std::string_view path);
/// What precedes the last separator; "" when there is none.
std::string GetFileFolder(std::string_view path);
std::string RemoveTrailingSlash(std::string_view path);
/// An empty path stays empty.
std::string AddTrailingSlash(std::string_view path);

/// A relative path joined to a folder. Only its leading "." and ".." are worked out.
std::string ResolvePath(std::string_view path, std::string_view baseFolder);
std::string GetCurrentFolder();
std::string GetFullPath(std::string_view path);

void MakeDirectories(std::string_view path);
/// True when the folder and all in it went. A path of fewer than two characters is refused.
bool DeleteFolderTree(std::string_view folder);
/// When a file on the disk was last written, in seconds since 1970; 0 when it is missing.
int64_t GetFileTime(std::string_view path);

/// Where the player's files go. It ends in a separator, or is empty until it is set.
std::string GetAppDataFolder();
void SetAppDataFolder(std::string_view folder);

}  // namespace Lark

/// A dot in a folder's name starts no extension.
std::string RemoveExtension(std::string_view path);
/// Without the dot; "" when there is none.
std::string GetExtension(std::string_view path);
/// The suffix brings its own dot, as in "_meta.xml".
std::string ChangeExtension(std::string_view path, std::string_view suffix);
/// Cuts the file name at the last `oldSuffix`, if it has one, and appends `newSuffix`.
std::string ReplaceSuffix(std::string_view path, std::string_view oldSuffix, std::string_view newSuffix);

/// Folder + name of each file on the disk with that extension ("png", or "*" for any), in name order.
/// The folder ends in a separator. Names that begin with a dot are left out.
std::vector<std::string> ListFilesByExtension(std::string_view folder, std::string_view extension);
