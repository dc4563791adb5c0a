// Turns SDL's keyboard events into virtual keys and typed characters.
#pragma once

#include <SDL.h>

#include <deque>

#include "platform/events.h"

namespace platform {

class SdlKeyboard {
public:
    /// Appends the key's event and, for a key that types a control character, that character's.
    void TranslateKey(const SDL_KeyboardEvent& key, std::deque<Event>& events);
    void TranslateText(const SDL_TextInputEvent& text, std::deque<Event>& events) const;

private:
    /// As of the latest key event, which is the one that a text event belongs to.
    Uint16 modifiers = KMOD_NONE;
};

}  // namespace platform
