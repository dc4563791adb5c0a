#include "platform/sdl/x11_screen_saver.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace platform {

struct X11ScreenSaver::Connection {
    Display* display = XOpenDisplay(nullptr);
    ~Connection() {
        if (display) XCloseDisplay(display);
    }
};

X11ScreenSaver::X11ScreenSaver() : connection(std::make_unique<Connection>()) {}

X11ScreenSaver::~X11ScreenSaver() = default;

ScreenSaverInfo X11ScreenSaver::Query() const {
    Display* display = connection->display;
    if (!display) return {};
    int timeoutSeconds = 0;
    int interval = 0;
    int blanking = 0;
    int exposures = 0;
    XGetScreenSaver(display, &timeoutSeconds, &interval, &blanking, &exposures);

    // Without the extension the saver is only known to be set, not whether it runs.
    bool running = false;
    int eventBase = 0;
    int errorBase = 0;
    if (XScreenSaverQueryExtension(display, &eventBase, &errorBase)) {
        XScreenSaverInfo state{};
        if (XScreenSaverQueryInfo(display, DefaultRootWindow(display), &state)) {
            running = state.state == ScreenSaverOn;
        }
    }
    return {.enabled = timeoutSeconds > 0, .running = running, .timeoutSeconds = timeoutSeconds};
}

}  // namespace platform
