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
    /// Bounded by the data: one font for each descriptor file that it names (the sample's campaign loads
    /// eight, about 2 MB with their pictures as palettes and alpha runs). They last as long as the game,
    /// since callers keep plain pointers to them; their decoded pixels are let go of once converted.
    std::map<std::string, std::unique_ptr<Lark::ImageFont>, Lark::StringLessNoCase> fonts;
};
