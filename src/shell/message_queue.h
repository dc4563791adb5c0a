// Events that wait for the main loop, so that input reaches the game only between updates.
#pragma once

#include <deque>
#include <optional>

#include "platform/events.h"

namespace Lark {

class MessageQueue {
public:
    /// Drops an event behind a close, a timer behind a timer, and a display change while another waits.
    void Push(const platform::Event& event);
    std::optional<platform::Event> Pop();
    [[nodiscard]] bool IsEmpty() const { return events.empty(); }

private:
    [[nodiscard]] bool IsRedundant(platform::EventType type) const;

    std::deque<platform::Event> events;
};

}  // namespace Lark
