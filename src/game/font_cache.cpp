#include "game/font_cache.h"

#include <utility>

#include "base/diag/warning.h"

Lark::ImageFont* FontCache::Get(const std::string& path) {
    if (path.empty()) return Get(kDefaultFont);
    std::unique_lock lock(mutex);
    if (const auto found = fonts.find(path); found != fonts.end()) return found->second.get();

    // Loading takes the display's lock and may show a message, so it must not hold up other threads.
    lock.unlock();
    auto font = std::make_unique<Lark::ImageFont>(host, path);
    if (!font->IsLoaded()) Lark::WarnAboutFile(path, "the font is missing or damaged");
    // Threads that share a prepared font only read it.
    font->Prepare();
    lock.lock();
    return fonts.try_emplace(path, std::move(font)).first->second.get();
}
