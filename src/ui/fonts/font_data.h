// Everything that one font descriptor says, and the interpreter of its commands.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/fonts/desc_parser.h"
#include "ui/fonts/font_data_layer.h"

namespace Lark {

class FontHost;

/// Loaded once and never changed afterwards, so the copies of a font share it across threads.
class FontData final : public DescParser {
public:
    /// False when a command fails, which the host is shown, when the file cannot be opened, and
    /// when the data is loaded already.
    bool LoadDescriptorFile(const std::string& path, FontHost& fontHost);

    [[nodiscard]] bool IsLoaded() const { return loaded; }
    [[nodiscard]] int GetDefaultPointSize() const { return defaultPointSize; }
    /// In the order of their creation.
    [[nodiscard]] const std::deque<FontDataLayer>& GetLayers() const { return layers; }

private:
    /// A command's elements after its word and, for a layer's command, after the layer's name.
    using Parameters = std::span<const DataElement>;
    using Characters = std::vector<std::u16string>;
    struct Command;

    bool ReportError(const std::string& message) override;
    bool ExecuteCommand(const ListDataElement& command) override;
    static const Command* FindCommand(std::u16string_view word);

    bool ReportTypeError();
    FontDataLayer* FindLayer(const DataElement& name);
    std::optional<Color> ReadColor(const DataElement& element);
    std::optional<Point> ReadPoint(const DataElement& element);
    std::optional<Rect> ReadRect(const DataElement& element);
    bool AddLayer(const DataElement& name, const FontDataLayer& layer);

    bool DefineValue(Parameters parameters);
    bool CreateHorzSpanRectList(Parameters parameters);
    bool SetDefaultPointSize(Parameters parameters);
    bool SetCharMap(Parameters parameters);
    bool CreateLayer(Parameters parameters);
    bool CreateLayerFrom(Parameters parameters);

    template <int FontDataLayer::*Field>
    bool SetNumber(FontDataLayer& layer, Parameters parameters);
    template <Color FontDataLayer::*Field>
    bool SetColor(FontDataLayer& layer, Parameters parameters);
    template <std::vector<std::string> FontDataLayer::*Field>
    bool AddTags(FontDataLayer& layer, Parameters parameters);
    bool SetPointRange(FontDataLayer& layer, Parameters parameters);
    bool SetImage(FontDataLayer& layer, Parameters parameters);
    bool SetDrawMode(FontDataLayer& layer, Parameters parameters);
    bool SetOffset(FontDataLayer& layer, Parameters parameters);

    template <int GlyphRecord::*Field>
    bool SetGlyphNumbers(FontDataLayer& layer, Parameters parameters);
    bool SetImageMap(FontDataLayer& layer, Parameters parameters);
    bool SetCharOffsets(FontDataLayer& layer, Parameters parameters);
    bool SetKerningPairs(FontDataLayer& layer, Parameters parameters);

    template <class Value>
    bool Assign(Value& field, const std::optional<Value>& value);
    template <class Values>
    bool CheckPairing(const std::optional<Characters>& keys, const std::optional<Values>& values);
    template <class Values, class Store>
    bool StorePairs(const Characters& keys, size_t keyLength, const Values& values, Store store);

    bool loaded = false;
    FontHost* host = nullptr;
    std::string sourcePath;
    int defaultPointSize = 0;
    std::deque<FontDataLayer> layers;
    std::map<std::u16string, FontDataLayer*> layersByName;
};

}  // namespace Lark
