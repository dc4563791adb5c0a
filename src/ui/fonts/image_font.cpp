#include "ui/fonts/image_font.h"

#include <algorithm>
#include <cstdint>
#include <mutex>

#include "base/text.h"
#include "ui/fonts/font_data.h"
#include "ui/fonts/glyph_queue.h"

namespace Lark {
namespace {

std::shared_ptr<const FontData> LoadFontData(FontHost& host, const std::string& path) {
    auto data = std::make_shared<FontData>();
    data->LoadDescriptorFile(path, host);
    return data;
}

GlyphDrawCommand PlaceGlyph(const ActiveFontLayer& layer, char16_t character, Point pen, const Color& color) {
    const FontDataLayer& base = layer.Base();
    const Point offset = base.glyphs.Get(character).offset;
    const int right = layer.Scaled(static_cast<double>(base.offset.x) + offset.x);
    const int up = layer.Scaled(static_cast<double>(base.ascent) - base.offset.y - offset.y);
    return {layer.GetImage(), pen + Point{right, -up}, layer.GlyphRect(character), base.drawMode,
            base.Shade(color)};
}

}  // namespace

ImageFont::ImageFont() : data(std::make_shared<FontData>()) {}

ImageFont::ImageFont(FontHost& host, const std::string& descriptorPath)
    : data(LoadFontData(host, descriptorPath)), pointSize(data->GetDefaultPointSize()) {
    Prepare();
}

std::unique_ptr<Font> ImageFont::Duplicate() const {
    return std::make_unique<ImageFont>(*this);
}

bool ImageFont::IsLoaded() const {
    return data->IsLoaded();
}

int ImageFont::GetDefaultPointSize() const {
    return data->GetDefaultPointSize();
}

void ImageFont::SetPointSize(int size) {
    if (size != pointSize) activeLayersValid = false;
    pointSize = size;
}

void ImageFont::SetScale(double factor) {
    if (factor != scale) activeLayersValid = false;
    scale = factor;
}

void ImageFont::LimitGlyphs(std::u16string_view characters) {
    if (glyphLimit != characters) activeLayersValid = false;
    glyphLimit = characters;
}

bool ImageFont::AddTag(std::string_view tag) {
    if (HasTag(tag)) return false;
    tags.push_back(ToUpper(tag));
    activeLayersValid = false;
    return true;
}

bool ImageFont::RemoveTag(std::string_view tag) {
    if (std::erase(tags, ToUpper(tag)) == 0) return false;
    activeLayersValid = false;
    return true;
}

bool ImageFont::HasTag(std::string_view tag) const {
    return std::ranges::find(tags, ToUpper(tag)) != tags.end();
}

std::u16string ImageFont::LookupDefine(std::u16string_view name) const {
    const DataElement* definition = data->FindDefinition(name);
    return definition ? DescParser::ElementToText(*definition) : std::u16string();
}

void ImageFont::Prepare() {
    if (activeLayersValid) return;
    if (IsLoaded()) BuildActiveLayers();
    activeLayersValid = true;
}

void ImageFont::BuildActiveLayers() {
    activeLayers.clear();
    ascent = ascentPadding = height = lineSpacingOffset = 0;
    for (const FontDataLayer& base : data->GetLayers()) {
        if (!base.AppliesTo(pointSize, tags)) continue;
        const bool isFirst = activeLayers.empty();
        const ActiveFontLayer& layer = activeLayers.emplace_back(base, pointSize, scale, glyphLimit);
        const int padding = layer.Scaled(base.ascentPadding);
        const int spacingOffset = layer.Scaled(base.lineSpacingOffset);
        ascent = std::max(ascent, layer.Scaled(base.ascent));
        height = std::max(height, layer.Scaled(base.height != 0 ? base.height : base.imageMapHeight));
        ascentPadding = isFirst ? padding : std::min(ascentPadding, padding);
        lineSpacingOffset = isFirst ? spacingOffset : std::max(lineSpacingOffset, spacingOffset);
    }
}

int ImageFont::CharAdvanceKerned(char16_t character, char16_t previous) {
    Prepare();
    int advance = 0;
    for (const ActiveFontLayer& layer : activeLayers) {
        advance = std::max(advance, layer.Width(character) + layer.Gap(previous, character));
    }
    return advance;
}

int ImageFont::CharWidth(char16_t character) {
    return CharAdvanceKerned(character, 0);
}

int ImageFont::StringWidth(std::u16string_view text) {
    Prepare();
    double width = 0;
    char16_t previous = 0;
    for (const char16_t character : text) {
        width += CharAdvanceKerned(character, previous);
        previous = character;
    }
    return Trunc(width);
}

void ImageFont::DrawString(Graphics* g, int x, int y, std::u16string_view text, const Color& color,
                           const Rect& /*clipRect*/) {
    DrawStringLayered(g, x, y, text, color);
}

int ImageFont::DrawStringLayered(Graphics* g, int x, int y, std::u16string_view text, const Color& color,
                                 std::vector<Rect>* drawnAreas) {
    if (drawnAreas) drawnAreas->clear();
    Prepare();

    const std::scoped_lock lock(ImageFontLock());
    static GlyphQueue queue;
    queue.Clear();

    int width = 0;
    for (size_t i = 0; i < text.size() && !queue.IsFull(); ++i) {
        const char16_t character = text[i];
        const char16_t next = i + 1 < text.size() ? text[i + 1] : 0;
        int advance = 0;
        for (const ActiveFontLayer& layer : activeLayers) {
            if (queue.IsFull()) break;
            const GlyphDrawCommand piece = PlaceGlyph(layer, character, {x + width, y}, color);
            queue.Add(piece, int64_t{layer.Base().baseOrder} + layer.Base().glyphs.Get(character).order);
            if (drawnAreas)
                drawnAreas->emplace_back(piece.at.x, piece.at.y, piece.source.width, piece.source.height);
            advance = std::max(advance, layer.Width(character) + layer.Gap(character, next));
        }
        width += advance;
    }
    queue.Draw(*g);
    return width;
}

}  // namespace Lark
