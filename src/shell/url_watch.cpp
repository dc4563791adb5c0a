#include "shell/url_watch.h"

namespace Lark {
namespace {

constexpr uint32_t kTimerGapMs = 500;
constexpr uint32_t kSettleMs = 5000;
constexpr uint32_t kDoneAfterMs = 8000;
constexpr uint32_t kFailedAfterMs = 12000;

}  // namespace

UrlWatch::Verdict UrlWatch::OnTimer(uint32_t now, uint32_t previousTimerTick, bool hasFocus) {
    if (now - previousTimerTick > kTimerGapMs) timerStreamStart = now;
    if (!pending || now - timerStreamStart <= kSettleMs) return Verdict::None;
    if (hasFocus) return now - openTick > kFailedAfterMs ? Verdict::Failed : Verdict::None;
    return now - openTick > kDoneAfterMs ? Verdict::Done : Verdict::None;
}

}  // namespace Lark
