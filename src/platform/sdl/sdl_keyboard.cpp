#include "platform/sdl/sdl_keyboard.h"

#include <array>
#include <utility>

#include "platform/keys.h"
#include "platform/sdl/sdl_handle.h"

namespace platform {
namespace {

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_BACKSPACE, kKeyBackspace},
    {SDLK_TAB, kKeyTab},
    {SDLK_CLEAR, kKeyClear},
    {SDLK_RETURN, kKeyReturn},
    {SDLK_KP_ENTER, kKeyReturn},
    {SDLK_LSHIFT, kKeyShift},
    {SDLK_RSHIFT, kKeyShift},
    {SDLK_LCTRL, kKeyControl},
    {SDLK_RCTRL, kKeyControl},
    {SDLK_LALT, kKeyAlt},
    {SDLK_RALT, kKeyAlt},
    {SDLK_PAUSE, kKeyPause},
    {SDLK_CAPSLOCK, kKeyCapsLock},
    {SDLK_ESCAPE, kKeyEscape},
    {SDLK_SPACE, kKeySpace},
    {SDLK_PAGEUP, kKeyPageUp},
    {SDLK_PAGEDOWN, kKeyPageDown},
    {SDLK_END, kKeyEnd},
    {SDLK_HOME, kKeyHome},
    {SDLK_LEFT, kKeyLeft},
    {SDLK_UP, kKeyUp},
    {SDLK_RIGHT, kKeyRight},
    {SDLK_DOWN, kKeyDown},
    {SDLK_PRINTSCREEN, kKeyPrintScreen},
    {SDLK_INSERT, kKeyInsert},
    {SDLK_DELETE, kKeyDelete},
    {SDLK_LGUI, kKeyLeftSystem},
    {SDLK_RGUI, kKeyRightSystem},
    {SDLK_APPLICATION, kKeyMenu},
    {SDLK_KP_MULTIPLY, kKeyPadMultiply},
    {SDLK_KP_PLUS, kKeyPadAdd},
    {SDLK_KP_MINUS, kKeyPadSubtract},
    {SDLK_KP_DIVIDE, kKeyPadDivide},
    {SDLK_NUMLOCKCLEAR, kKeyNumLock},
    {SDLK_SCROLLLOCK, kKeyScrollLock},
    {SDLK_SEMICOLON, kKeySemicolon},
    {SDLK_EQUALS, kKeyEquals},
    {SDLK_PLUS, kKeyEquals},
    {SDLK_COMMA, kKeyComma},
    {SDLK_MINUS, kKeyMinus},
    {SDLK_PERIOD, kKeyPeriod},
    {SDLK_SLASH, kKeySlash},
    {SDLK_BACKQUOTE, kKeyBacktick},
    {SDLK_LEFTBRACKET, kKeyLeftBracket},
    {SDLK_BACKSLASH, kKeyBackslash},
    {SDLK_RIGHTBRACKET, kKeyRightBracket},
    {SDLK_QUOTE, kKeyApostrophe},
};

/// What the number pad's keys are without Num Lock, in SDL's order: 1 to 9, 0 and the point.
constexpr std::array kPadNavigation = {kKeyEnd,  kKeyDown, kKeyPageDown, kKeyLeft,   kKeyClear, kKeyRight,
                                       kKeyHome, kKeyUp,   kKeyPageUp,   kKeyInsert, kKeyDelete};

int NumberPadKey(SDL_Keycode code, bool numLock) {
    if (!numLock) return kPadNavigation[code - SDLK_KP_1];
    if (code == SDLK_KP_PERIOD) return kKeyPadDecimal;
    return code == SDLK_KP_0 ? kKeyPad0 : kKeyPad0 + 1 + (code - SDLK_KP_1);
}

int VirtualKey(const SDL_Keysym& symbol) {
    const SDL_Keycode code = symbol.sym;
    if (code >= SDLK_a && code <= SDLK_z) return 'A' + (code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return '0' + (code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return kKeyF1 + (code - SDLK_F1);
    if (code >= SDLK_KP_1 && code <= SDLK_KP_PERIOD) return NumberPadKey(code, symbol.mod & KMOD_NUM);
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) return key;
    }
    // On a layout with other letters, shortcuts go by where the key lies.
    if (symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z) {
        return 'A' + (symbol.scancode - SDL_SCANCODE_A);
    }
    return kKeyNone;
}

/// SDL reports only printable text; the rest is made from the key. 0 when the key types none.
char32_t ControlCharacter(int key, bool control) {
    constexpr char32_t kRubOut = 0x7F;
    switch (key) {
        case kKeyBackspace: return control ? kRubOut : U'\b';
        case kKeyReturn: return control ? U'\n' : U'\r';
        case kKeyTab:
        case kKeyEscape: return key;
        default: return control && key >= 'A' && key <= 'Z' ? key - 'A' + 1 : 0;
    }
}

}  // namespace

void SdlKeyboard::TranslateKey(const SDL_KeyboardEvent& event, std::deque<Event>& events) {
    modifiers = event.keysym.mod;
    const int key = VirtualKey(event.keysym);
    const bool control = modifiers & KMOD_CTRL;
    const bool alt = modifiers & KMOD_ALT;
    const bool system = alt && !control;
    const bool down = event.state == SDL_PRESSED;
    if (key == kKeyNone || (system && event.repeat)) return;

    events.push_back({.type = down ? EventType::KeyDown : EventType::KeyUp, .key = key, .system = system});
    if (!down || (control && alt)) return;
    if (const char32_t character = ControlCharacter(key, control)) {
        events.push_back({.type = EventType::Character, .character = character, .system = system});
    }
}

void SdlKeyboard::TranslateText(const SDL_TextInputEvent& event, std::deque<Event>& events) const {
    // The right Alt key types the extra characters of many layouts.
    if ((modifiers & KMOD_CTRL) && !(modifiers & KMOD_RALT)) return;
    const SdlHandle<char, SDL_free> text(
        SDL_iconv_string("WCHAR_T", "UTF-8", event.text, SDL_strlen(event.text) + 1));
    for (auto* at = reinterpret_cast<const char32_t*>(text.get()); at && *at; ++at) {
        events.push_back(
            {.type = EventType::Character, .character = *at, .system = (modifiers & KMOD_LALT) != 0});
    }
}

}  // namespace platform
