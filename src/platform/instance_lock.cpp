#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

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

std::optional<sockaddr_un> AddressOf(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    if (path.empty() || path.size() >= sizeof address.sun_path) return std::nullopt;
    std::ranges::copy(path, address.sun_path);
    return address;
}

int OpenSocket() {
    return socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

}  // namespace

InstanceLock::InstanceLock(const std::string& name) {
    const std::string folder = RuntimeFolder();
    if (folder.empty()) return;
    std::string fileName = name;
    std::ranges::replace(fileName, '/', '_');
    lockPath = folder + "/" + fileName + "Mutex";
    socketPath = folder + "/Notify" + fileName;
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
    if (lockFile < 0) {
        lockFile = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    }
    if (lockFile < 0) return true;
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
    if (listener < 0) Listen();
    return true;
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

void InstanceLock::NotifyHolder() const {
    const std::optional<sockaddr_un> address = AddressOf(socketPath);
    const int sender = address ? OpenSocket() : -1;
    if (sender < 0) return;
    const char knock = 0;
    sendto(sender, &knock, sizeof knock, 0, reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    close(sender);
}

bool InstanceLock::TakeNotification() {
    char knock = 0;
    return listener >= 0 && recv(listener, &knock, sizeof knock, 0) > 0;
}

}  // namespace platform
