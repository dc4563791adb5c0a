// The system's cursors and our two hands, each made when first shown.
#pragma once

#include <SDL.h>

#include <map>

#include "platform/desktop.h"
#include "platform/sdl/sdl_handle.h"

namespace platform {

class SdlCursors {
public:
    void Show(Cursor cursor);

private:
    std::map<Cursor, SdlHandle<SDL_Cursor, SDL_FreeCursor>> made;
    Cursor shown = Cursor::Arrow;
};

}  // namespace platform
