// The X server's screen saver, which SDL does not describe: how soon it starts, and whether it runs.
#pragma once

#include <memory>

#include "platform/desktop.h"

namespace platform {

class X11ScreenSaver {
public:
    X11ScreenSaver();
    ~X11ScreenSaver();
    X11ScreenSaver(const X11ScreenSaver&) = delete;
    X11ScreenSaver& operator=(const X11ScreenSaver&) = delete;

    /// Not enabled when the X server cannot be reached.
    [[nodiscard]] ScreenSaverInfo Query() const;

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
};

}  // namespace platform
