// Fixed-width fonts whose layout a test can work out by hand, and a host for loading bitmap fonts.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/font.h"
#include "display/shared_image.h"
#include "ui/fonts/font_host.h"

namespace test {

class TempFolder;

/// Needs no files. Every character but the blank is a solid block that stands on the baseline.
class BlockFont : public Lark::Font {
public:
    static constexpr int kAdvance = 8;
    static constexpr int kBlockWidth = 6;
    static constexpr int kAscent = 10;  ///< Also the height of a block.
    static constexpr int kHeight = 12;

    BlockFont();

    int StringWidth(std::u16string_view text) override;
    void DrawString(Lark::Graphics* g, int x, int y, std::u16string_view text, const Lark::Color& color,
                    const Lark::Rect& clipRect) override;
    [[nodiscard]] std::unique_ptr<Lark::Font> Duplicate() const override;

    /// The strings that this font has drawn.
    int drawnStrings = 0;
};

/// Writes the descriptor and the picture of a bitmap font that looks and measures like `BlockFont`
/// for printable ASCII, and returns the descriptor's full path.
std::string WriteBlockFont(const TempFolder& folder, std::string_view name = "fonts/block.txt");

/// Loads pictures into a table of its own and collects the messages that the player would be shown.
class RecordingFontHost : public Lark::FontHost {
public:
    RecordingFontHost();
    virtual ~RecordingFontHost() = default;

    Lark::SharedImageHandle AcquireSharedImage(const std::string& path, const std::string& variant,
                                               bool* isNew) override;
    void ShowFatalError(const std::string& text) override { messages.push_back(text); }

    Lark::SharedImageTable images;
    std::vector<std::string> messages;
};

}  // namespace test
