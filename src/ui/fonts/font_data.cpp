#include "ui/fonts/font_data.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <utility>
#include <variant>

#include "base/paths.h"
#include "base/text.h"
#include "display/memory_image.h"
#include "ui/fonts/font_host.h"
#include "ui/fonts/glyph_queue.h"

namespace Lark {
namespace {

DataElement NumberElement(int64_t number) {
    return {Utf8ToWide(std::to_string(number))};
}

int LowestGlyphBottom(const GlyphTable& glyphs) {
    int64_t bottom = 0;
    for (const GlyphRecord& glyph : glyphs.Records()) {
        bottom = std::max(bottom, int64_t{glyph.rect.height} + glyph.offset.y);
    }
    return Trunc(static_cast<double>(bottom));
}

}  // namespace

struct FontData::Command {
    using ForFont = bool (FontData::*)(Parameters);
    using ForLayer = bool (FontData::*)(FontDataLayer&, Parameters);

    std::u16string_view word;
    size_t elementCount;  // The word included.
    std::variant<ForFont, ForLayer> run;
};

const FontData::Command* FontData::FindCommand(std::u16string_view word) {
    using Layer = FontDataLayer;
    static constexpr Command kCommands[] = {
        {u"Define", 3, &FontData::DefineValue},
        {u"CreateHorzSpanRectList", 4, &FontData::CreateHorzSpanRectList},
        {u"SetDefaultPointSize", 2, &FontData::SetDefaultPointSize},
        {u"SetCharMap", 3, &FontData::SetCharMap},
        {u"CreateLayer", 2, &FontData::CreateLayer},
        {u"CreateLayerFrom", 3, &FontData::CreateLayerFrom},
        {u"LayerRequireTags", 3, &FontData::AddTags<&Layer::requiredTags>},
        {u"LayerExcludeTags", 3, &FontData::AddTags<&Layer::excludedTags>},
        {u"LayerPointRange", 4, &FontData::SetPointRange},
        {u"LayerSetPointSize", 3, &FontData::SetNumber<&Layer::pointSize>},
        {u"LayerSetHeight", 3, &FontData::SetNumber<&Layer::height>},
        {u"LayerSetImage", 3, &FontData::SetImage},
        {u"LayerSetDrawMode", 3, &FontData::SetDrawMode},
        {u"LayerSetColorMult", 3, &FontData::SetColor<&Layer::colorMultiplier>},
        {u"LayerSetColorAdd", 3, &FontData::SetColor<&Layer::colorAddend>},
        {u"LayerSetAscent", 3, &FontData::SetNumber<&Layer::ascent>},
        {u"LayerSetAscentPadding", 3, &FontData::SetNumber<&Layer::ascentPadding>},
        {u"LayerSetLineSpacingOffset", 3, &FontData::SetNumber<&Layer::lineSpacingOffset>},
        {u"LayerSetOffset", 3, &FontData::SetOffset},
        {u"LayerSetCharWidths", 4, &FontData::SetGlyphNumbers<&GlyphRecord::width>},
        {u"LayerSetSpacing", 3, &FontData::SetNumber<&Layer::spacing>},
        {u"LayerSetImageMap", 4, &FontData::SetImageMap},
        {u"LayerSetCharOffsets", 4, &FontData::SetCharOffsets},
        {u"LayerSetKerningPairs", 4, &FontData::SetKerningPairs},
        {u"LayerSetBaseOrder", 3, &FontData::SetNumber<&Layer::baseOrder>},
        {u"LayerSetCharOrders", 4, &FontData::SetGlyphNumbers<&GlyphRecord::order>},
    };
    const std::u16string wanted = WideToUpper(word);
    for (const Command& command : kCommands) {
        if (WideToUpper(command.word) == wanted) return &command;
    }
    return nullptr;
}

bool FontData::LoadDescriptorFile(const std::string& path, FontHost& fontHost) {
    if (loaded) return false;
    host = &fontHost;
    sourcePath = path;
    loaded = LoadFile(path);
    return loaded;
}

bool FontData::ExecuteCommand(const ListDataElement& elements) {
    const Command* command = FindCommand(*elements.front().AsSingle());
    if (!command) return ReportError("Unknown Command");
    if (elements.size() != command->elementCount) return ReportError("Invalid Number of Parameters");

    const Parameters parameters = Parameters(elements).subspan(1);
    if (const auto* run = std::get_if<Command::ForFont>(&command->run)) return (this->**run)(parameters);
    FontDataLayer* layer = FindLayer(parameters.front());
    if (!layer) return ReportTypeError();
    return (this->*std::get<Command::ForLayer>(command->run))(*layer, parameters.subspan(1));
}

bool FontData::ReportError(const std::string& message) {
    if (host) {
        std::string text = "Font Descriptor Error in " + sourcePath + "\r\n" + message;
        if (!currentCommand.empty()) {
            text += " on Line " + std::to_string(currentLine) + ":\r\n\r\n" + WideToUtf8(currentCommand);
        }
        host->ShowFatalError(text);
    }
    return DescParser::ReportError(message);
}

bool FontData::ReportTypeError() {
    return ReportError("Invalid Paramater Type");
}

// Parameters

FontDataLayer* FontData::FindLayer(const DataElement& name) {
    if (!name.AsSingle()) return nullptr;
    const auto found = layersByName.find(WideToUpper(*name.AsSingle()));
    if (found != layersByName.end()) return found->second;
    ReportError("Undefined Layer");
    return nullptr;
}

std::optional<Color> FontData::ReadColor(const DataElement& element) {
    if (const std::optional<int> argb = ReadInt(element)) return Color(static_cast<uint32_t>(*argb));
    if (!element.AsList()) return std::nullopt;
    const auto reals = ReadRealList(element);
    if (!reals || reals->size() != 4) return std::nullopt;
    const auto channel = [&](size_t i) { return Trunc((*reals)[i] * 255); };
    return Color(channel(0), channel(1), channel(2), channel(3));
}

std::optional<Point> FontData::ReadPoint(const DataElement& element) {
    const auto numbers = ReadIntList(element);
    if (!numbers || numbers->size() != 2) return std::nullopt;
    return Point{(*numbers)[0], (*numbers)[1]};
}

std::optional<Rect> FontData::ReadRect(const DataElement& element) {
    const auto numbers = ReadIntList(element);
    if (!numbers || numbers->size() != 4) return std::nullopt;
    return Rect{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
}

template <class Value>
bool FontData::Assign(Value& field, const std::optional<Value>& value) {
    if (!value) return ReportTypeError();
    field = *value;
    return true;
}

template <class Values>
bool FontData::CheckPairing(const std::optional<Characters>& keys, const std::optional<Values>& values) {
    if (!keys || !values) return ReportTypeError();
    return keys->size() == values->size() || ReportError("List Size Mismatch");
}

/// A key of the wrong length, or a value that `store` refuses, is a type error; the other pairs are
/// stored all the same.
template <class Values, class Store>
bool FontData::StorePairs(const Characters& keys, size_t keyLength, const Values& values, Store store) {
    bool wellTyped = true;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].size() != keyLength || !store(keys[i], values[i])) wellTyped = false;
    }
    return wellTyped || ReportTypeError();
}

// Commands for the whole font

bool FontData::DefineValue(Parameters parameters) {
    const SingleDataElement* name = parameters[0].AsSingle();
    if (!name || IsLiteralToken(*name)) return ReportTypeError();
    return Define(*name, parameters[1]);
}

bool FontData::CreateHorzSpanRectList(Parameters parameters) {
    const SingleDataElement* name = parameters[0].AsSingle();
    const std::optional<Rect> span = name ? ReadRect(parameters[1]) : std::nullopt;
    const auto widths = span ? ReadIntList(parameters[2]) : std::nullopt;
    if (!widths) return ReportTypeError();

    ListDataElement rects;
    int64_t x = span->x;
    for (const int width : *widths) {
        rects.push_back({ListDataElement{NumberElement(x), NumberElement(span->y), NumberElement(width),
                                         NumberElement(span->height)}});
        x += width;
    }
    return Define(*name, {std::move(rects)});
}

bool FontData::SetDefaultPointSize(Parameters parameters) {
    return Assign(defaultPointSize, ReadInt(parameters[0]));
}

/// Descriptors may carry a character map. It is checked, but no lookup goes through it.
bool FontData::SetCharMap(Parameters parameters) {
    const auto from = ReadTextList(parameters[0]);
    const auto to = from ? ReadTextList(parameters[1]) : std::nullopt;
    return CheckPairing(from, to) && StorePairs(*from, 1, *to, [](const auto&, const std::u16string& text) {
               return text.size() == 1;
           });
}

bool FontData::CreateLayer(Parameters parameters) {
    return AddLayer(parameters[0], {});
}

bool FontData::CreateLayerFrom(Parameters parameters) {
    const FontDataLayer* source = FindLayer(parameters[1]);
    return source ? AddLayer(parameters[0], *source) : ReportTypeError();
}

bool FontData::AddLayer(const DataElement& name, const FontDataLayer& layer) {
    if (!name.AsSingle()) return ReportTypeError();
    FontDataLayer& added = layers.emplace_back(layer);
    // A name that is taken does not stop the load: the new layer just stays without one.
    if (!layersByName.emplace(WideToUpper(*name.AsSingle()), &added).second)
        ReportError("Layer Already Exists");
    return true;
}

// Commands for one layer

template <int FontDataLayer::*Field>
bool FontData::SetNumber(FontDataLayer& layer, Parameters parameters) {
    return Assign(layer.*Field, ReadInt(parameters[0]));
}

template <Color FontDataLayer::*Field>
bool FontData::SetColor(FontDataLayer& layer, Parameters parameters) {
    return Assign(layer.*Field, ReadColor(parameters[0]));
}

template <std::vector<std::string> FontDataLayer::*Field>
bool FontData::AddTags(FontDataLayer& layer, Parameters parameters) {
    const auto tags = ReadTextList(parameters[0]);
    if (!tags) return ReportTypeError();
    for (const std::u16string& tag : *tags) (layer.*Field).push_back(ToUpper(WideToUtf8(tag)));
    return true;
}

bool FontData::SetPointRange(FontDataLayer& layer, Parameters parameters) {
    return Assign(layer.minPointSize, ReadInt(parameters[0])) &&
           Assign(layer.maxPointSize, ReadInt(parameters[1]));
}

bool FontData::SetImage(FontDataLayer& layer, Parameters parameters) {
    const std::optional<std::u16string> name = ReadText(parameters[0]);
    if (!name) return ReportTypeError();
    const std::string path = ResolvePath(WideToUtf8(*name), GetFileFolder(sourcePath));
    bool isNew = false;
    SharedImageHandle image = host ? host->AcquireSharedImage(path, "", &isNew) : SharedImageHandle();
    if (!image.GetImage()) return ReportError("Failed to Load Image");
    if (isNew) {
        const std::scoped_lock lock(ImageFontLock());  // Another thread may be drawing from it by now.
        image.GetEntryImage()->ConvertToPalette();
        image.GetEntryImage()->PrepareForDrawingIfMadeAhead();
    }
    layer.image = std::move(image);
    return true;
}

bool FontData::SetDrawMode(FontDataLayer& layer, Parameters parameters) {
    const int mode = ReadInt(parameters[0]).value_or(-1);
    if (mode != 0 && mode != 1) return ReportTypeError();
    layer.drawMode = mode == 1 ? DrawMode::Additive : DrawMode::Normal;
    return true;
}

bool FontData::SetOffset(FontDataLayer& layer, Parameters parameters) {
    return Assign(layer.offset, ReadPoint(parameters[0]));
}

// Commands that pair characters with values

template <int GlyphRecord::*Field>
bool FontData::SetGlyphNumbers(FontDataLayer& layer, Parameters parameters) {
    const auto characters = ReadTextList(parameters[0]);
    const auto numbers = characters ? ReadIntList(parameters[1]) : std::nullopt;
    return CheckPairing(characters, numbers) &&
           StorePairs(*characters, 1, *numbers, [&](const std::u16string& character, int number) {
               layer.glyphs.GetOrCreate(character[0]).*Field = number;
               return true;
           });
}

bool FontData::SetImageMap(FontDataLayer& layer, Parameters parameters) {
    const auto characters = ReadTextList(parameters[0]);
    const auto rects = characters ? ReadElementList(parameters[1]) : std::nullopt;
    if (!CheckPairing(characters, rects)) return false;
    const Image* image = layer.image.GetImage();
    if (!image) return ReportError("Layer image not set");

    bool wellTyped = true;
    for (size_t i = 0; i < characters->size(); ++i) {
        const std::u16string& character = (*characters)[i];
        const std::optional<Rect> rect = character.size() == 1 ? ReadRect((*rects)[i]) : std::nullopt;
        if (!rect) {
            wellTyped = false;
        } else if (Rect(0, 0, image->GetWidth(), image->GetHeight()).Encloses(*rect)) {
            layer.glyphs.GetOrCreate(character[0]).rect = *rect;
        } else {
            return ReportError("Image rectangle out of bounds");
        }
    }
    layer.imageMapHeight = LowestGlyphBottom(layer.glyphs);
    return wellTyped || ReportTypeError();
}

bool FontData::SetCharOffsets(FontDataLayer& layer, Parameters parameters) {
    const auto characters = ReadTextList(parameters[0]);
    const auto offsets = characters ? ReadElementList(parameters[1]) : std::nullopt;
    return CheckPairing(characters, offsets) &&
           StorePairs(*characters, 1, *offsets,
                      [&](const std::u16string& character, const DataElement& element) {
                          const std::optional<Point> offset = ReadPoint(element);
                          if (offset) layer.glyphs.GetOrCreate(character[0]).offset = *offset;
                          return offset.has_value();
                      });
}

bool FontData::SetKerningPairs(FontDataLayer& layer, Parameters parameters) {
    const auto pairs = ReadTextList(parameters[0]);
    const auto values = pairs ? ReadIntList(parameters[1]) : std::nullopt;
    return CheckPairing(pairs, values) &&
           StorePairs(*pairs, 2, *values, [&](const std::u16string& pair, int value) {
               layer.kerning[{pair[0], pair[1]}] = value;
               return true;
           });
}

}  // namespace Lark
