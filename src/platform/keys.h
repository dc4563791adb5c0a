// Virtual-key codes: the numbers by which key events name a key.
#pragma once

namespace platform {

/// Letter and digit keys have the code of their capital ASCII character. The codes are stored in demo
/// files and index the table of held keys, so this is a plain enumeration that converts to `int`.
enum Key : int {
    kKeyNone = 0x00,
    kKeyBackspace = 0x08,
    kKeyTab = 0x09,
    kKeyClear = 0x0C,
    kKeyReturn = 0x0D,
    kKeyShift = 0x10,
    kKeyControl = 0x11,
    kKeyAlt = 0x12,
    kKeyPause = 0x13,
    kKeyCapsLock = 0x14,
    kKeyEscape = 0x1B,
    kKeySpace = 0x20,
    kKeyPageUp = 0x21,
    kKeyPageDown = 0x22,
    kKeyEnd = 0x23,
    kKeyHome = 0x24,
    kKeyLeft = 0x25,
    kKeyUp = 0x26,
    kKeyRight = 0x27,
    kKeyDown = 0x28,
    kKeyPrintScreen = 0x2C,
    kKeyInsert = 0x2D,
    kKeyDelete = 0x2E,
    kKeyLeftSystem = 0x5B,
    kKeyRightSystem = 0x5C,
    kKeyMenu = 0x5D,
    kKeyPad0 = 0x60,  ///< The other digits of the number pad follow in order.
    kKeyPadMultiply = 0x6A,
    kKeyPadAdd = 0x6B,
    kKeyPadSubtract = 0x6D,
    kKeyPadDecimal = 0x6E,
    kKeyPadDivide = 0x6F,
    kKeyF1 = 0x70,
    kKeyF2,
    kKeyF3,
    kKeyF4,
    kKeyF5,
    kKeyF6,
    kKeyF7,
    kKeyF8,
    kKeyF9,
    kKeyF10,
    kKeyF11,
    kKeyF12,
    kKeyNumLock = 0x90,
    kKeyScrollLock = 0x91,
    kKeySemicolon = 0xBA,
    kKeyEquals = 0xBB,
    kKeyComma = 0xBC,
    kKeyMinus = 0xBD,
    kKeyPeriod = 0xBE,
    kKeySlash = 0xBF,
    kKeyBacktick = 0xC0,
    kKeyLeftBracket = 0xDB,
    kKeyBackslash = 0xDC,
    kKeyRightBracket = 0xDD,
    kKeyApostrophe = 0xDE,
};

/// Every code is below this number.
inline constexpr int kKeyCount = 255;

}  // namespace platform
