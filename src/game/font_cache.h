// The game's bitmap fonts, each loaded once.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "base/text.h"
#include "ui/fonts/image_font.h"

class FontCache {
public:
    static constexpr const char* kDefaultFont = "fonts/Windsor15.txt";

    explicit FontCache(Lark::FontHost& host) : host(host) {}

    /// Never null: a font that does not load is warned about and draws nothing. Any thread.
    Lark::ImageFont* Get(const std::string& path);

private:
    Lark::FontHost& host;
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Lark::ImageFont>, Lark::StringLessNoCase> fonts;
};
