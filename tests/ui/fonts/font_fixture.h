// A folder with a small sheet of glyphs, for tests that write their own font descriptors.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/graphics.h"
#include "display/imagelib/image_lib.h"
#include "display/memory_image.h"
#include "support/temp_folder.h"
#include "support/test_font.h"
#include "ui/fonts/image_font.h"

namespace Lark {

/// One row of a picture as letters: '.' black, 'W' white, 'R', 'G', 'B', 'Y' yellow, '?' anything else.
inline std::string RowOf(MemoryImage& image, int y) {
    std::string row;
    for (int x = 0; x < image.width; ++x) {
        const uint32_t pixel = image.GetBits()[y * image.width + x];
        int bits = 0;
        for (const int shift : {16, 8, 0}) {
            const uint32_t channel = pixel >> shift & 0xFF;
            bits = bits << 1 | (channel > 245 ? 1 : channel < 10 ? 0 : 8);
        }
        row += bits < 8 ? ".BG?R?YW"[bits] : '?';
    }
    return row;
}

class FontFixture : public testing::Test {
protected:
    /// A is 4 x 4 and V is 2 x 4, both solid; they stand on the baseline and advance by 5 and 3.
    static constexpr const char* kMainLayer =
        "Define Chars ('A', 'V');\n"
        "CreateLayer Main; LayerSetImage Main 'sheet'; LayerSetAscent Main 4;\n"
        "LayerSetCharWidths Main Chars (5, 3); LayerSetImageMap Main Chars ((0,0,4,4), (4,0,2,4));\n";

    FontFixture() {
        ImageLib::WritePNGImage(folder.Write("fonts/sheet.png", ""),
                                {8, 4, std::vector<uint32_t>(32, 0xFFFFFFFF)});
    }

    ImageFont Load(const std::string& descriptor) {
        return {host, folder.Write("fonts/font.txt", descriptor)};
    }
    ImageFont LoadMainAnd(const std::string& commands) { return Load(kMainLayer + commands); }

    /// The row just above the baseline of the text, drawn at the left edge of a black picture.
    static std::string Drawn(Font& font, std::u16string_view text, int width, Color color = Color::White) {
        MemoryImage image;
        image.Create(width, 20);
        Graphics g(&image);
        g.FillRect(image.GetRect());
        font.DrawString(&g, 0, 16, text, color, image.GetRect());
        return RowOf(image, 15);
    }

    test::TempFolder folder;
    test::RecordingFontHost host;
};

}  // namespace Lark
