#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

namespace platform {
namespace {

/// A folder that only this user can enter, or nothing.
std::string RuntimeFolder() {
    if (const char* folder = std::getenv("XDG_RUNTIME_DIR"); folder && *folder) return folder;

    const std::string folder = "/tmp/lark-" + std::to_string(getuid());
    mkdir(folder.c_str(), S_IRWXU);
    struct stat status {};
    const bool ours = lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
                      status.st_uid == getuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    return ours ? folder : "";
}

std::string WithSlash(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

std::optional<sockaddr_un> AddressOf(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    if (path.empty() || path.size() >= sizeof address.sun_path) return std::nullopt;
    std::ranges::copy(path, address.sun_path);
    return address;
}

int OpenSocket() {
    return socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

/// A lock of the process, which, unlike one of the open file, a child that it forks does not share: the box
/// of a message shown from a child must not keep the lock after the game has ended.
bool LockWhole(int file) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return fcntl(file, F_SETLK, &whole) == 0;
}

/// What the holder is about, as the lock file tells.
enum class HolderState { Starting = 0, ShowsWindow = 1, ShowsMessage = 2 };

/// The lock file holds "<process> <state> <socket path>".
struct Record {
    int processId = 0;
    int state = 0;
    std::string socketPath;
};

std::optional<Record> ReadRecord(const std::string& path) {
    // Opened for reading only, and without waiting, for it is no file of ours when it is no regular one.
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    char text[512] = {};
    struct stat status {};
    const ssize_t length =
        fstat(file, &status) == 0 && S_ISREG(status.st_mode) ? pread(file, text, sizeof text - 1, 0) : -1;
    close(file);
    Record record;
    char socketPath[sizeof text] = {};
    if (length <= 0 ||
        std::sscanf(text, "%d %d %511[^\n]", &record.processId, &record.state, socketPath) < 2) {
        return std::nullopt;
    }
    record.socketPath = socketPath;
    return record;
}

/// The process that holds the lock, as one that does not hold it sees: none when no one holds it, and 0 when
/// the holder cannot be told (one in another process namespace, say).
std::optional<pid_t> HolderOf(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    std::optional<pid_t> holder;
    if (fcntl(file, F_GETLK, &whole) != 0) {
        holder = 0;
    } else if (whole.l_type != F_UNLCK) {
        holder = whole.l_pid;
    }
    close(file);
    return holder;
}

}  // namespace

InstanceLock::InstanceLock(const std::string& name, const std::string& folder) {
    std::string fileName = name;
    std::ranges::replace(fileName, '/', '_');
    const std::string runtime = WithSlash(RuntimeFolder());
    const std::string lockFolder = folder.empty() ? runtime : WithSlash(folder);
    if (!lockFolder.empty()) lockPath = lockFolder + fileName + ".lock";
    // One for each holder, since holders of other folders may run beside it.
    if (!runtime.empty()) socketPath = runtime + "Notify" + fileName + "-" + std::to_string(getpid());
}

InstanceLock::~InstanceLock() {
    if (listener >= 0) {
        unlink(socketPath.c_str());
        close(listener);
    }
    // The file itself stays: were it removed, two later copies could each lock a file of that name.
    if (lockFile >= 0) close(lockFile);
}

bool InstanceLock::Claim() {
    if (lockPath.empty()) return true;
    if (lockFile < 0) {
        lockFile =
            open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, S_IRUSR | S_IWUSR);
    }
    if (lockFile < 0) return true;
    if (!LockWhole(lockFile)) return errno != EAGAIN && errno != EACCES;
    if (listener < 0) Listen();
    WriteRecord();
    return true;
}

void InstanceLock::MarkWindowShown() {
    if (windowShown || lockFile < 0) return;
    windowShown = true;
    WriteRecord();
}

void InstanceLock::MarkMessageShown(bool shown) {
    if (messageShown == shown || lockFile < 0) return;
    messageShown = shown;
    if (!windowShown) WriteRecord();
}

void InstanceLock::WriteRecord() const {
    const HolderState state = windowShown    ? HolderState::ShowsWindow
                              : messageShown ? HolderState::ShowsMessage
                                             : HolderState::Starting;
    const std::string record = std::to_string(getpid()) + " " + std::to_string(static_cast<int>(state)) +
                               " " + (listener >= 0 ? socketPath : "") + "\n";
    if (ftruncate(lockFile, 0) == 0) {
        [[maybe_unused]] const ssize_t written = pwrite(lockFile, record.data(), record.size(), 0);
    }
}

void InstanceLock::Listen() {
    const std::optional<sockaddr_un> address = AddressOf(socketPath);
    if (!address) return;
    unlink(socketPath.c_str());  // A holder that was killed leaves its socket behind.
    listener = OpenSocket();
    if (listener >= 0 && bind(listener, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        close(listener);
        listener = -1;
    }
}

LockHolder InstanceLock::NotifyHolder(std::chrono::milliseconds wait) const {
    // A copy started at about the same moment may not have written its record yet, nor shown its window.
    constexpr std::chrono::milliseconds kPoll{50};
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::optional<Record> record = ReadRecord(lockPath);
    // What an earlier holder wrote stays in the file until the new one writes its own.
    const auto isStale = [&] {
        const std::optional<pid_t> holder = HolderOf(lockPath);
        return holder && *holder > 0 && record->processId != *holder;
    };
    while ((!record || record->state == static_cast<int>(HolderState::Starting) || isStale()) &&
           std::chrono::steady_clock::now() < deadline) {
        if (!HolderOf(lockPath)) return {.released = true};
        std::this_thread::sleep_for(kPoll);
        record = ReadRecord(lockPath);
    }
    if (!record || isStale()) return {};
    const std::optional<sockaddr_un> address = AddressOf(record->socketPath);
    if (const int sender = address ? OpenSocket() : -1; sender >= 0) {
        const char knock = 0;
        sendto(sender, &knock, sizeof knock, 0, reinterpret_cast<const sockaddr*>(&*address),
               sizeof *address);
        close(sender);
    }
    return {.processId = record->processId,
            .showsWindow = record->state == static_cast<int>(HolderState::ShowsWindow)};
}

bool InstanceLock::TakeNotification() {
    char knock = 0;
    return listener >= 0 && recv(listener, &knock, sizeof knock, 0) > 0;
}

}  // namespace platform
