#include "base/paths.h"

#include <algorithm>
#include <mutex>

#include "base/text.h"
#include "platform/files.h"

namespace {

constexpr std::string_view kSeparators = "/\\";

std::mutex appDataMutex;
std::string appDataFolder;

/// The index at which the file name begins.
size_t NameStart(std::string_view path) {
    return path.find_last_of(kSeparators) + 1;
}

/// The path up to the last `suffix` in its file name; all of it when there is none.
std::string_view CutAtLast(std::string_view path, std::string_view suffix) {
    const size_t at = path.rfind(suffix);
    return at >= NameStart(path) ? path.substr(0, at) : path;
}

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':';
}

/// Goes up from a folder that ends in a separator.
void StepUp(std::string& folder) {
    const size_t last = NameStart(std::string_view(folder).substr(0, folder.size() - 1));
    const std::string_view name = std::string_view(folder).substr(last, folder.size() - 1 - last);
    if (name == ".." || name == ".") {
        folder += "../";
    } else if (folder.size() > 1) {
        folder.erase(last);
    }
}

}  // namespace

namespace Lark {

std::string GetFileName(std::string_view path) {
    return std::string(path.substr(NameStart(path)));
}

std::string GetFileBaseName(std::string_view path) {
    return GetFileName(CutAtLast(path, "."));
}

std::string GetFileFolder(std::string_view path) {
    return RemoveTrailingSlash(path.substr(0, NameStart(path)));
}

std::string RemoveTrailingSlash(std::string_view path) {
    if (!path.empty() && IsPathSeparator(path.back())) path.remove_suffix(1);
    return std::string(path);
}

std::string AddTrailingSlash(std::string_view path) {
    std::string folder(path);
    if (!folder.empty() && !IsPathSeparator(folder.back())) folder += '/';
    return folder;
}

std::string ResolvePath(std::string_view path, std::string_view baseFolder) {
    if (HasDrive(path)) return std::string(path);
    const bool backslashes = path.find('\\') != path.npos || baseFolder.find('\\') != baseFolder.npos;
    const std::string drive(baseFolder.substr(0, HasDrive(baseFolder) ? 2 : 0));
    std::string folder = AddTrailingSlash(baseFolder.substr(drive.size()));

    while (!folder.empty()) {
        const size_t end = path.find_first_of(kSeparators);
        if (end == path.npos) break;
        const std::string_view name = path.substr(0, end);
        if (name.empty()) folder.clear();
        if (name != "." && name != "..") break;
        if (name == "..") StepUp(folder);
        path.remove_prefix(end + 1);
    }

    std::string resolved = drive + folder + std::string(path);
    std::ranges::replace_if(resolved, IsPathSeparator, backslashes ? '\\' : '/');
    return resolved;
}

std::string GetCurrentFolder() {
    return platform::WorkingFolder();
}

std::string GetFullPath(std::string_view path) {
    return ResolvePath(path, GetCurrentFolder());
}

void MakeDirectories(std::string_view path) {
    platform::MakeFolders(path);
}

bool DeleteFolderTree(std::string_view folder) {
    return folder.size() >= 2 && platform::RemoveFolderTree(folder);
}

int64_t GetFileTime(std::string_view path) {
    const auto info = platform::GetFileInfo(path);
    return info ? info->writeTime : 0;
}

std::string GetAppDataFolder() {
    const std::scoped_lock lock(appDataMutex);
    return appDataFolder;
}

void SetAppDataFolder(std::string_view folder) {
    const std::scoped_lock lock(appDataMutex);
    appDataFolder = AddTrailingSlash(folder);
}

}  // namespace Lark

std::string RemoveExtension(std::string_view path) {
    return std::string(CutAtLast(path, "."));
}

std::string GetExtension(std::string_view path) {
    return std::string(path.substr(std::min(CutAtLast(path, ".").size() + 1, path.size())));
}

std::string ChangeExtension(std::string_view path, std::string_view suffix) {
    return ReplaceSuffix(path, ".", suffix);
}

std::string ReplaceSuffix(std::string_view path, std::string_view oldSuffix, std::string_view newSuffix) {
    return std::string(CutAtLast(path, oldSuffix)).append(newSuffix);
}

std::vector<std::string> ListFilesByExtension(std::string_view folder, std::string_view extension) {
    std::vector<std::string> files;
    for (const auto& entry : platform::ListFolder(folder).value_or(std::vector<platform::FileInfo>())) {
        if (entry.isFolder || entry.name.starts_with('.')) continue;
        if (extension == "*" || Lark::EqualsNoCase(GetExtension(entry.name), extension)) {
            files.push_back(std::string(folder) + entry.name);
        }
    }
    return files;
}
