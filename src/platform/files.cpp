#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/process.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

std::optional<FileInfo> Describe(const fs::path& located) {
    struct stat status {};
    if (stat(located.c_str(), &status) != 0) return std::nullopt;
    return FileInfo{located.filename(), S_ISDIR(status.st_mode), static_cast<uint64_t>(status.st_size),
                    status.st_mtime};
}

bool WriteAll(std::FILE* file, std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) return false;
    return std::fflush(file) == 0;
}

bool MakeFoldersWithMode(std::string_view path, mode_t mode) {
    fs::path folder;
    for (const fs::path& name : fs::path(LocatePath(path))) {
        folder /= name;
        mkdir(folder.c_str(), mode);
    }
    return FolderExists(path);
}

/// The copies that processes which no longer run left of `target` while they replaced it: a game killed while
/// it saves would otherwise leave one more each time. Those of a process that still runs may be in use.
void RemoveAbandonedCopies(const std::string& target) {
    const fs::path located(target);
    const std::string prefix = located.filename().string() + '.';
    std::error_code error;
    for (fs::directory_iterator entry(located.parent_path().empty() ? "." : located.parent_path(), error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
        int writer = 0;
        unsigned serial = 0;
        char end = 0;
        const std::string rest = name.substr(prefix.size());
        if (std::sscanf(rest.c_str(), "%d-%u.tm%c", &writer, &serial, &end) != 3 || end != 'p') continue;
        if (writer > 0 && writer != ProcessId() && kill(writer, 0) != 0 && errno == ESRCH) {
            unlink(entry->path().c_str());
        }
    }
}

std::string UserDataFolder() {
    if (const auto folder = EnvironmentVariable("XDG_DATA_HOME"); folder && folder->starts_with('/')) {
        return *folder;
    }
    if (const auto home = EnvironmentVariable("HOME")) return *home + "/.local/share";
    const passwd* user = getpwuid(getuid());
    return user ? std::string(user->pw_dir) + "/.local/share" : "";
}

}  // namespace

std::optional<FileInfo> GetFileInfo(std::string_view path) {
    return Describe(LocatePath(path));
}

bool FileExists(std::string_view path) {
    const auto info = GetFileInfo(path);
    return info && !info->isFolder;
}

bool FolderExists(std::string_view path) {
    const auto info = GetFileInfo(path);
    return info && info->isFolder;
}

std::optional<std::vector<FileInfo>> ListFolder(std::string_view folder) {
    std::error_code error;
    std::vector<FileInfo> entries;
    for (fs::directory_iterator entry(folder.empty() ? "." : LocatePath(folder), error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        if (auto info = Describe(entry->path())) entries.push_back(std::move(*info));
    }
    if (error) return std::nullopt;
    std::ranges::sort(entries, [](const FileInfo& a, const FileInfo& b) {
        const int order = strcasecmp(a.name.c_str(), b.name.c_str());
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return entries;
}

File OpenFile(std::string_view path, const char* mode) {
    // Opened without waiting, because a pipe or a device under the name of a file would hold the game
    // until someone else opens its other end; and kept from programs that the game starts.
    const std::string_view modes(mode);
    int flags = O_NONBLOCK | O_CLOEXEC;
    if (modes.find('+') != modes.npos) {
        flags |= O_RDWR;
    } else {
        flags |= modes.starts_with('r') ? O_RDONLY : O_WRONLY;
    }
    if (modes.starts_with('w')) flags |= O_CREAT | O_TRUNC;
    if (modes.starts_with('a')) flags |= O_CREAT | O_APPEND;
    if (modes.find('x') != modes.npos) flags |= O_EXCL;
    constexpr mode_t kNewFile = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    const int descriptor = open(LocatePath(path).c_str(), flags, kNewFile);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        fcntl(descriptor, F_SETFL, flags & O_APPEND) != 0) {
        close(descriptor);
        return nullptr;
    }
    File file(fdopen(descriptor, mode));
    if (!file) close(descriptor);
    return file;
}

std::optional<std::string> ReadWholeFile(std::string_view path) {
    const File file = OpenFile(path, "rb");
    struct stat status {};
    if (!file || fstat(fileno(file.get()), &status) != 0) return std::nullopt;

    std::string bytes;
    bytes.reserve(status.st_size);
    char block[1 << 16];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool ReplaceFile(std::string_view path, std::string_view bytes) {
    static std::atomic<unsigned> serial = 0;
    const std::string target = LocatePath(path);
    const std::string temporary =
        target + '.' + std::to_string(ProcessId()) + '-' + std::to_string(serial++) + ".tmp";

    File file(std::fopen(temporary.c_str(), "wbe"));
    if (!file) return false;
    const bool written =
        WriteAll(file.get(), bytes) && fsync(fileno(file.get())) == 0 && std::fclose(file.release()) == 0;
    if (written && std::rename(temporary.c_str(), target.c_str()) == 0) {
        RemoveAbandonedCopies(target);
        return true;
    }
    unlink(temporary.c_str());
    return false;
}

bool AppendToFile(std::string_view path, std::string_view bytes) {
    // A link is replaced by a file of its own, as every file that is saved whole replaces it.
    struct stat status {};
    if (const std::string located = LocatePath(path);
        lstat(located.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        return ReplaceFile(located, ReadWholeFile(located).value_or("") + std::string(bytes));
    }
    const File file = OpenFile(path, "ab");
    return file && WriteAll(file.get(), bytes);
}

bool RenameFile(std::string_view from, std::string_view to) {
    return std::rename(LocatePath(from).c_str(), LocatePath(to).c_str()) == 0;
}

bool RemoveFile(std::string_view path) {
    return unlink(LocatePath(path).c_str()) == 0;
}

bool MakeFolders(std::string_view path) {
    return MakeFoldersWithMode(path, ACCESSPERMS);
}

bool RemoveFolderTree(std::string_view path) {
    if (!FolderExists(path)) return false;
    // With a final slash a link would stand for the folder that it points to.
    std::string folder = LocatePath(path);
    while (folder.ends_with('/')) folder.pop_back();
    std::error_code error;
    return fs::remove_all(folder, error) > 0 && !error;
}

std::string WorkingFolder() {
    std::error_code ignored;
    return fs::current_path(ignored);
}

bool SetWorkingFolder(std::string_view path) {
    return chdir(LocatePath(path).c_str()) == 0;
}

std::string PlayerFolderPath(std::string_view company, std::string_view product) {
    std::string folder = UserDataFolder();
    if (folder.empty()) return "";
    for (const std::string_view name : {company, product, std::string_view()}) {
        if (!folder.ends_with('/')) folder += '/';
        folder += name;
    }
    return folder;
}

std::string MakePlayerFolder(std::string_view company, std::string_view product) {
    const std::string folder = PlayerFolderPath(company, product);
    return !folder.empty() && MakeFoldersWithMode(folder, S_IRWXU) ? LocatePath(folder) : "";
}

std::unique_ptr<MappedFile> MappedFile::Open(std::string_view path) {
    const File file = OpenFile(path, "rb");
    struct stat status {};
    if (!file || fstat(fileno(file.get()), &status) != 0) return nullptr;
    const auto size = static_cast<size_t>(status.st_size);
    const void* view = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fileno(file.get()), 0);
    if (view == MAP_FAILED) return nullptr;
    return std::unique_ptr<MappedFile>(new MappedFile({static_cast<const uint8_t*>(view), size}));
}

void MappedFile::ReleasePages(std::span<const uint8_t> part) {
    if (part.empty()) return;
    static const auto kPageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(part.data()) & ~(kPageSize - 1);
    const auto end = reinterpret_cast<uintptr_t>(part.data()) + part.size();
    // The mapping is private and never written, so its pages come back from the file as they were.
    madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    munmap(const_cast<uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace platform
