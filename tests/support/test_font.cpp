#include "support/test_font.h"

#include <cstdint>

#include "base/paths.h"
#include "base/text.h"
#include "display/graphics.h"
#include "display/imagelib/image_lib.h"
#include "support/temp_folder.h"

namespace test {
namespace {

std::unique_ptr<Lark::MemoryImage> LoadPicture(std::string_view path) {
    const auto file = ImageLib::GetImage(path);
    if (!file) return nullptr;
    auto image = std::make_unique<Lark::MemoryImage>();
    image->SetBits(file->pixels.data(), file->width, file->height);
    return image;
}

}  // namespace

BlockFont::BlockFont() {
    ascent = kAscent;
    height = kHeight;
}

int BlockFont::StringWidth(std::u16string_view text) {
    return kAdvance * static_cast<int>(text.size());
}

void BlockFont::DrawString(Lark::Graphics* g, int x, int y, std::u16string_view text,
                           const Lark::Color& color, const Lark::Rect& /*clipRect*/) {
    ++drawnStrings;
    Lark::Graphics pen(*g);
    pen.SetColor(color);
    for (const char16_t character : text) {
        if (character != u' ') pen.FillRect(x, y - kAscent, kBlockWidth, kAscent);
        x += kAdvance;
    }
}

std::unique_ptr<Lark::Font> BlockFont::Duplicate() const {
    return std::make_unique<BlockFont>();
}

std::string WriteBlockFont(const TempFolder& folder, std::string_view name) {
    constexpr int kWidth = BlockFont::kBlockWidth;
    constexpr int kHeight = BlockFont::kAscent;
    ImageLib::WritePNGImage(folder.Write(ChangeExtension(name, ".png"), ""),
                            {kWidth, kHeight, std::vector<uint32_t>(kWidth * kHeight, 0xFFFFFFFF)});

    std::string descriptor = Lark::FormatString(
        "CreateLayer Main; LayerSetImage Main '%s'; LayerSetAscent Main %d; LayerSetHeight Main %d;\n",
        Lark::GetFileBaseName(name).c_str(), BlockFont::kAscent, BlockFont::kHeight);
    for (char character = ' '; character <= '~'; ++character) {
        const char quote = character == '\'' ? '"' : '\'';
        descriptor += Lark::FormatString(
            "Define C (%c\\%c%c); LayerSetCharWidths Main C (%d); LayerSetImageMap Main C ((0, 0, %d, "
            "%d));\n",
            quote, character, quote, BlockFont::kAdvance, character == ' ' ? 0 : kWidth, kHeight);
    }
    return folder.Write(name, descriptor);
}

RecordingFontHost::RecordingFontHost()
    : images(LoadPicture, [] { return std::make_unique<Lark::MemoryImage>(); }) {}

Lark::SharedImageHandle RecordingFontHost::AcquireSharedImage(const std::string& path,
                                                              const std::string& variant, bool* isNew) {
    return images.Acquire(path, variant, isNew);
}

}  // namespace test
