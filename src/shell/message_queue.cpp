#include "shell/message_queue.h"

#include <algorithm>

namespace Lark {

using platform::Event;
using platform::EventType;

void MessageQueue::Push(const Event& event) {
    if (!IsRedundant(event.type)) events.push_back(event);
}

std::optional<Event> MessageQueue::Pop() {
    if (events.empty()) return std::nullopt;
    const Event oldest = events.front();
    events.pop_front();
    return oldest;
}

bool MessageQueue::IsRedundant(EventType type) const {
    if (events.empty()) return false;
    if (events.back().type == EventType::Close) return true;
    if (type == EventType::Timer) return events.back().type == type;
    return type == EventType::DisplayChanged && std::ranges::count(events, type, &Event::type) > 0;
}

}  // namespace Lark
