#include "ui/widgets/widget_host.h"

#include "ui/widgets/flash_player.h"

namespace Lark {
namespace {

WidgetHost* currentHost = nullptr;

}  // namespace

WidgetHost::WidgetHost() {
    currentHost = this;
}

WidgetHost::~WidgetHost() {
    if (currentHost == this) currentHost = nullptr;
}

WidgetHost* WidgetHost::Current() {
    return currentHost;
}

void WidgetHost::SetSystemCaret(std::optional<Point> /*position*/) {}

std::unique_ptr<FlashPlayer> WidgetHost::CreateFlashPlayer(FlashSite& /*site*/) {
    return nullptr;
}

}  // namespace Lark
