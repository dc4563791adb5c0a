// Keeps a player's folder to one running copy of a program, and lets a later copy wake the first.
#pragma once

#include <chrono>
#include <string>

namespace platform {

/// What a later copy learns of the one that holds the lock.
struct LockHolder {
    int processId = 0;  ///< 0 when it cannot be told.
    bool showsWindow = false;
    bool released = false;  ///< It let the lock go while it was waited for.
};

/// A lock file in the folder, and a socket in the user's runtime folder that the lock file names. The lock
/// goes with the process, however it ends, and no process that it starts holds it.
class InstanceLock {
public:
    /// Without a folder the lock lies in the runtime folder.
    InstanceLock(const std::string& name, const std::string& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// False only when someone else holds the lock: a lock that cannot be made keeps no one from playing.
    bool Claim();
    /// How long a later copy waits for a holder that is starting to show its window.
    static constexpr std::chrono::milliseconds kStartingWait{20'000};

    /// For the holder: later copies are told that a window of its own is on the screen.
    void MarkWindowShown();
    /// For the holder: while it shows a message before any window of its own, it is no longer starting.
    void MarkMessageShown(bool shown);
    /// Waits up to `wait` for a holder that is still starting to show its window or to let go, then wakes
    /// it and tells of it. Not for the holder itself: the lock of a process goes when it closes any file that
    /// it opened on the lock file, as this reads it.
    [[nodiscard]] LockHolder NotifyHolder(std::chrono::milliseconds wait = kStartingWait) const;
    /// For the holder: true once for every notification. Never waits.
    bool TakeNotification();

private:
    void Listen();
    void WriteRecord() const;

    std::string lockPath;
    std::string socketPath;
    int lockFile = -1;
    int listener = -1;
    bool windowShown = false;
    bool messageShown = false;
};

}  // namespace platform
