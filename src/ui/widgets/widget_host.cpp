#include "ui/widgets/widget_host.h"

#include <vector>

#include "ui/widgets/flash_player.h"

namespace Lark {
namespace {

/// The newest serves: a modal window is the host for as long as it is open.
constinit std::vector<WidgetHost*> hosts;

}  // namespace

WidgetHost::WidgetHost() {
    hosts.push_back(this);
}

WidgetHost::~WidgetHost() {
    std::erase(hosts, this);
}

WidgetHost* WidgetHost::Current() {
    return hosts.empty() ? nullptr : hosts.back();
}

void WidgetHost::SetSystemCaret(std::optional<Point> /*position*/) {}

std::unique_ptr<FlashPlayer> WidgetHost::CreateFlashPlayer(FlashSite& /*site*/) {
    return nullptr;
}

}  // namespace Lark
