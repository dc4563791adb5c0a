// Everything that reached the application from outside, as a stream of bits in the order of the updates.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/buffer.h"
#include "display/geometry.h"

namespace Lark {

/// The values are those of the file, where the two commonest events have a short code of their own.
enum class DemoEventCode {
    MouseJump = 0,   ///< x, y
    Activation = 1,  ///< has the focus
    Sized = 2,       ///< minimised
    KeyDown = 3,     ///< key
    KeyUp = 4,       ///< key
    Character = 5,   ///< wide, character
    Close = 6,
    MouseEnter = 7,
    MouseExit = 8,
    LoadingDone = 9,
    SettingWritten = 12,  ///< succeeded
    HttpResult = 17,      ///< transfer id, result, content
    Data = 18,            ///< bytes
    MouseWheel = 21,      ///< notches
    DisplayMode = 23,     ///< windowed, refresh rate
    Filler = 31,

    MouseStep = 32,    ///< Short code 0: dx, dy
    MouseButton = 33,  ///< Short code 1: down, clicks
};

/// Its code says what the values mean.
struct DemoEvent {
    DemoEventCode code = DemoEventCode::Filler;
    int first = 0;
    int second = 0;
    std::string bytes;
    bool operator==(const DemoEvent&) const = default;
};

/// One stream is either written or read. Every `update` is the application's count of updates.
class DemoStream {
public:
    void Write(int update, const DemoEvent& event);
    /// Writes the shortest event that gets the mouse there, or none.
    void WriteMousePosition(int update, Point position);
    [[nodiscard]] std::span<const uint8_t> GetData() const { return bits.GetData(); }

    /// Reading ends before an event that is not whole, such as the last byte's spare bits.
    void Load(std::span<const uint8_t> bytes);
    /// The next event if its time has come, otherwise null.
    [[nodiscard]] const DemoEvent* Due(int update) const;
    [[nodiscard]] bool IsDue(int update, DemoEventCode code) const;
    /// Only while an event is due.
    DemoEvent Take();
    [[nodiscard]] bool AtEnd() const { return !next; }

    /// In window coordinates, after the events written or taken so far.
    [[nodiscard]] Point MousePosition() const { return mouse; }

private:
    void WriteTimingBlock(int update);
    void WriteCode(DemoEventCode code);
    std::optional<DemoEvent> ReadEvent();
    int ReadBits(int count, bool isSigned = false);
    void FollowMouse(const DemoEvent& event);

    Buffer bits;
    int lastEventUpdate = 0;
    Point mouse;
    /// Negative once a read has run over the end.
    int64_t bitsLeft = 0;
    std::optional<DemoEvent> next;
};

}  // namespace Lark
