// Keeps a program to one running copy for each user, and lets a later copy wake the first.
#pragma once

#include <string>

namespace platform {

/// A lock file and a socket in the user's runtime folder. The lock goes with the process, however it ends.
class InstanceLock {
public:
    explicit InstanceLock(const std::string& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// False only when someone else holds the name: a lock that cannot be made keeps no one from playing.
    bool Claim();
    void NotifyHolder() const;
    /// For the holder: true once for every notification. Never waits.
    bool TakeNotification();

private:
    void Listen();

    std::string lockPath;
    std::string socketPath;
    int lockFile = -1;
    int listener = -1;
};

}  // namespace platform
