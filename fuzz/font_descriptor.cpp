// Damaged font descriptors, loaded and drawn with.
#include <algorithm>
#include <memory>

#include "base/diag/warning.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "display/shared_image.h"
#include "input_file.h"
#include "ui/fonts/font_host.h"
#include "ui/fonts/image_font.h"

namespace {

/// Whatever picture a descriptor names is a sheet of white, so that its layers get as far as drawing.
class SheetHost final : public Lark::FontHost {
public:
    Lark::SharedImageHandle AcquireSharedImage(const std::string& path, const std::string& variant,
                                               bool* isNew) override {
        return sheets.Acquire(path, variant, isNew);
    }
    void ShowFatalError(const std::string& /*text*/) override {}

private:
    static std::unique_ptr<Lark::MemoryImage> Sheet() {
        auto sheet = std::make_unique<Lark::MemoryImage>();
        sheet->Create(96, 48);
        std::fill_n(sheet->GetBits(), 96 * 48, 0xFFFFFFFF);
        return sheet;
    }
    Lark::SharedImageTable sheets{[](std::string_view) { return Sheet(); }, Sheet};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Lark::WarningCapture quiet;
    SheetHost host;
    Lark::ImageFont font(host, fuzz::WriteInputFile(data, size, ".txt"));
    if (!font.IsLoaded()) return 0;

    Lark::MemoryImage canvas;
    canvas.Create(120, 40);
    Lark::Graphics g(&canvas);
    // Layers may ask for a tag, a range of sizes or a scale: these pick different ones.
    font.AddTag("bold");
    const int pointSize = font.GetDefaultPointSize();
    for (const auto& [scale, size] :
         {std::pair{1.0, pointSize}, {0.5, pointSize / 2 + 1}, {3.0, pointSize / 3}}) {
        font.SetScale(scale);
        font.SetPointSize(size);
        const std::u16string_view text = u"Ag \u00e9\u4e2d\t!";
        font.StringWidth(text);
        font.DrawString(&g, 2, 30, text, Lark::Color::White, canvas.GetRect());
    }
    return 0;
}
