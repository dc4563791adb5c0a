// Finds the spelling on the disk of a path that data names without regard to case.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/files.h"

namespace platform {
namespace {

std::string Folded(std::string name) {
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return name;
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

/// Remembers the names in each folder, because loading one picture asks for many files that do not exist.
class Spellings {
public:
    /// How the folder spells a name; nothing when it holds no such name.
    std::optional<std::string> Find(const std::string& folder, const std::string& name) {
        struct stat status {};
        if (stat(folder.c_str(), &status) != 0) return std::nullopt;

        const std::scoped_lock lock(mutex);
        Listing& listing = listings[{status.st_dev, status.st_ino}];
        if (listing.readAt < status.st_ctime + kSettlingSeconds) listing = Read(folder);
        const auto found = listing.names.find(Folded(name));
        if (found == listing.names.end()) return std::nullopt;
        return found->second;
    }

private:
    /// File times are coarse: only a listing made this long after the folder's last change is trusted.
    static constexpr std::time_t kSettlingSeconds = 3;

    struct Listing {
        std::time_t readAt = 0;
        std::unordered_map<std::string, std::string> names;
    };

    static Listing Read(const std::string& folder) {
        Listing listing{.readAt = std::time(nullptr)};
        DIR* directory = opendir(folder.c_str());
        if (!directory) return {};
        while (const dirent* entry = readdir(directory)) {
            // Of names that differ only in case the same one must win on every disk.
            std::string& spelling = listing.names[Folded(entry->d_name)];
            if (spelling.empty() || entry->d_name < spelling) spelling = entry->d_name;
        }
        closedir(directory);
        return listing;
    }

    std::mutex mutex;
    std::map<std::pair<dev_t, ino_t>, Listing> listings;
};

std::optional<std::string> FindSpelling(const std::string& folder, const std::string& name) {
    // Never destroyed: files are still written while the program exits.
    static auto& spellings = *new Spellings;
    if (Exists(folder + name)) return name;
    return spellings.Find(folder.empty() ? "." : folder, name);
}

}  // namespace

std::string LocatePath(std::string_view path) {
    std::string given(path);
    std::ranges::replace(given, '\\', '/');
    if (Exists(given)) return given;

    std::string located;
    size_t start = 0;
    while (start < given.size()) {
        const size_t end = std::min(given.find('/', start), given.size());
        if (end > start) {
            const auto spelling = FindSpelling(located, given.substr(start, end - start));
            if (!spelling) return located + given.substr(start);
            located += *spelling;
        }
        if (end < given.size()) located += '/';
        start = end + 1;
    }
    return located;
}

}  // namespace platform
