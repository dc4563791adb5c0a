#include "support/fake_game.h"

#include <utility>

#include "display/imagelib/image_lib.h"
#include "ui/widgets/widget.h"

namespace test {

FakeGame::FakeGame() {
    folder.Enter();
    screen.Create(1024, 768);
    LoadTexts("<none/>");
    folder.Write("interface/fonts.xml", "<none/>");
    look.fonts.Load(*this);
    look.buttonParams.label = look.fonts.Get("button");
}

FakeGame::~FakeGame() {
    queuedWidgets.clear();
}

void FakeGame::AddPicture(const std::string& path, int width, int height, uint32_t color) {
    pictures[path] = {width, height, color};
}

SimpleXmlNode FakeGame::Element(std::string_view name, std::string_view text) {
    documents.emplace_back().Parse(text);
    return documents.back().GetRoot(name);
}

Lark::Graphics* FakeGame::BeginFrame() {
    screen.FillRect(screen.GetRect(), Lark::Color::Black, Lark::DrawMode::Normal);
    graphics = std::make_unique<Lark::Graphics>(&screen);
    return graphics.get();
}

void FakeGame::QueueWidgetDelete(std::unique_ptr<Lark::Widget> widget) {
    queuedWidgets.push_back(std::move(widget));
}

void FakeGame::LoadTexts(std::string_view xml) {
    const std::string path = folder.Write("test_texts.xml", xml);
    texts = std::make_unique<Texts>(path);
    levelTexts = std::make_unique<LevelTexts>(path);
}

std::unique_ptr<Lark::MemoryImage> FakeGame::LoadImageFile(const std::string& path, bool /*commit*/) {
    auto image = std::make_unique<Lark::MemoryImage>();
    if (const auto found = pictures.find(path); found != pictures.end()) {
        const auto [width, height, color] = found->second;
        image->SetBits(std::vector(static_cast<size_t>(width) * height, color).data(), width, height);
    } else if (const auto file = ImageLib::GetImage(path)) {
        image->SetBits(file->pixels.data(), file->width, file->height);
    } else {
        return nullptr;
    }
    return image;
}

}  // namespace test
