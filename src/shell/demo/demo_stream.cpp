#include "shell/demo/demo_stream.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/byte_reader.h"

namespace Lark {
namespace {

using Code = DemoEventCode;

constexpr int kGapBits = 4;
constexpr int kLongestGap = 15;
constexpr int kLongCodeBits = 5;
constexpr int kFirstShortCode = static_cast<int>(Code::MouseStep);
constexpr int kLongestMouseStep = 31;

// A drag can leave the window on any side, so the top quarter of a position's 12 bits lies below zero.
constexpr int kMouseRange = 4096;
constexpr int kLowestMouse = -1024;
constexpr int kHighestMouse = kLowestMouse + kMouseRange - 1;

struct Field {
    int bits = 0;
    bool isSigned = false;
};

struct Payload {
    Field first;
    Field second;
    Field byteCount;
};

/// The layout of an event's values. That of a character depends on the first of them.
Payload PayloadOf(Code code, int first) {
    switch (code) {
        case Code::MouseStep: return {{6, true}, {6, true}};
        case Code::MouseButton: return {{1}, {3, true}};
        case Code::MouseJump: return {{12}, {12}};
        case Code::Activation:
        case Code::SettingWritten: return {{1}};
        case Code::Sized:
        case Code::KeyDown:
        case Code::KeyUp: return {{8}};
        case Code::Character: return {{1}, {first != 0 ? 16 : 8}};
        case Code::HttpResult: return {{32}, {8}, {16}};
        case Code::Data: return {.byteCount = {32}};
        case Code::MouseWheel: return {{8, true}};
        case Code::DisplayMode: return {{8}, {8}};
        default: return {};
    }
}

int UnwrapMouse(int stored) {
    return stored > kHighestMouse ? stored - kMouseRange : stored;
}

}  // namespace

void DemoStream::Write(int update, const DemoEvent& event) {
    WriteTimingBlock(update);
    WriteCode(event.code);
    const Payload payload = PayloadOf(event.code, event.first);
    bits.WriteNumBits(event.first, payload.first.bits);
    bits.WriteNumBits(event.second, payload.second.bits);
    if (event.code == Code::HttpResult) {
        bits.WriteString(event.bytes);
    } else if (event.code == Code::Data) {
        bits.WriteLong(static_cast<int32_t>(event.bytes.size()));
        bits.WriteBytes(AsBytes(event.bytes));
    }
    FollowMouse(event);
}

void DemoStream::WriteTimingBlock(int update) {
    for (; update - lastEventUpdate > kLongestGap; lastEventUpdate += kLongestGap) {
        bits.WriteNumBits(kLongestGap, kGapBits);
        WriteCode(Code::Filler);
    }
    bits.WriteNumBits(update - std::exchange(lastEventUpdate, update), kGapBits);
}

void DemoStream::WriteCode(Code code) {
    const int number = static_cast<int>(code);
    const bool isShort = number >= kFirstShortCode;
    bits.WriteNumBits(isShort, 1);
    bits.WriteNumBits(number % kFirstShortCode, isShort ? 1 : kLongCodeBits);
}

void DemoStream::WriteMousePosition(int update, Point position) {
    const Point to{std::clamp(position.x, kLowestMouse, kHighestMouse),
                   std::clamp(position.y, kLowestMouse, kHighestMouse)};
    if (to == mouse) return;
    const Point step = to - mouse;
    const bool isNear = std::max(std::abs(step.x), std::abs(step.y)) <= kLongestMouseStep;
    Write(update,
          isNear ? DemoEvent{Code::MouseStep, step.x, step.y} : DemoEvent{Code::MouseJump, to.x, to.y});
}

void DemoStream::FollowMouse(const DemoEvent& event) {
    if (event.code == Code::MouseJump) mouse = {UnwrapMouse(event.first), UnwrapMouse(event.second)};
    if (event.code == Code::MouseStep) {
        mouse = {std::clamp(mouse.x + event.first, kLowestMouse, kHighestMouse),
                 std::clamp(mouse.y + event.second, kLowestMouse, kHighestMouse)};
    }
}

void DemoStream::Load(std::span<const uint8_t> bytes) {
    *this = {};
    bits.SetData(bytes);
    bitsLeft = std::ssize(bytes) * 8;
    next = ReadEvent();
}

const DemoEvent* DemoStream::Due(int update) const {
    return next && lastEventUpdate <= update ? &*next : nullptr;
}

bool DemoStream::IsDue(int update, Code code) const {
    const DemoEvent* event = Due(update);
    return event && event->code == code;
}

DemoEvent DemoStream::Take() {
    FollowMouse(*next);
    return *std::exchange(next, ReadEvent());
}

std::optional<DemoEvent> DemoStream::ReadEvent() {
    DemoEvent event;
    // Fillers only pass time, and must not stand between an event and the code that comes to take it.
    do {
        lastEventUpdate += ReadBits(kGapBits);
        const bool isShort = ReadBits(1) != 0;
        event.code = static_cast<Code>(isShort ? kFirstShortCode + ReadBits(1) : ReadBits(kLongCodeBits));
    } while (event.code == Code::Filler && bitsLeft > 0);

    const auto read = [this](Field field) { return ReadBits(field.bits, field.isSigned); };
    event.first = read(PayloadOf(event.code, 0).first);
    const Payload payload = PayloadOf(event.code, event.first);
    event.second = read(payload.second);
    const int64_t byteCount = static_cast<uint32_t>(read(payload.byteCount));
    if (byteCount * 8 > bitsLeft) return std::nullopt;

    event.bytes.resize(byteCount);
    for (char& byte : event.bytes) byte = static_cast<char>(ReadBits(8));
    return event;
}

int DemoStream::ReadBits(int count, bool isSigned) {
    bitsLeft -= count;
    return bits.ReadNumBits(count, isSigned);
}

}  // namespace Lark
