// The half of the resource manager that turns a resource file into records.

#include <algorithm>
#include <cstdlib>

#include "base/numbers.h"
#include "base/paths.h"
#include "base/xml/xml_reader.h"
#include "shell/resources/resource_manager.h"

namespace Lark {
namespace {

using Kind = XmlReaderElement::Kind;

std::optional<ImageAnimType> ParseAnimationType(const std::string& word) {
    static const std::map<std::string, ImageAnimType, StringLessNoCase> kTypes = {
        {"none", ImageAnimType::None},
        {"once", ImageAnimType::Once},
        {"loop", ImageAnimType::Loop},
        {"pingpong", ImageAnimType::PingPong},
    };
    const auto found = kTypes.find(word);
    if (found == kTypes.end()) return std::nullopt;
    return found->second;
}

uint32_t TextureFlagsOf(const ImageRes& record) {
    return (record.Has("a4r4g4b4") ? MemoryImage::kUseA4R4G4B4 : 0) |
           (record.Has("a8r8g8b8") ? MemoryImage::kUseA8R8G8B8 : 0) |
           (record.Has("minsubdivide") ? MemoryImage::kMinimizeSubdivisions : 0);
}

}  // namespace

bool ResourceManager::ReadGroups(XmlReader& fileReader) {
    errorText.clear();
    reader = &fileReader;
    XmlReaderElement root;
    const bool succeeded = ReadItem(root) && ReadChildren([&](const XmlReaderElement& element) {
                               if (element.value != "Group")
                                   return Fail("Invalid Section '" + element.value + "'");
                               const auto id = element.attributes.find("id");
                               if (id == element.attributes.end()) return Fail("No id specified.");
                               currentGroup = id->second;
                               return ReadGroupEntries();
                           });
    reader = nullptr;
    return succeeded;
}

/// The next tag or text. The end of the file is a failure, as some element is always still to come.
bool ResourceManager::ReadItem(XmlReaderElement& element) {
    while (reader->ReadNextItem(element)) {
        if (element.kind != Kind::Instruction && element.kind != Kind::Comment) return true;
    }
    return Fail(reader->HasFailed() ? reader->GetErrorText() : "Unexpected End of File");
}

/// Hands each child's start tag to `readChild`, which reads on to the child's end tag.
template <class ReadChild>
bool ResourceManager::ReadChildren(ReadChild readChild) {
    XmlReaderElement element;
    while (ReadItem(element)) {
        if (element.kind == Kind::End) return true;
        if (element.kind == Kind::Text) return Fail("Element Not Expected '" + element.value + "'");
        if (!readChild(element)) break;
    }
    return false;
}

bool ResourceManager::ReadGroupEntries() {
    return ReadChildren([this](const XmlReaderElement& element) {
        XmlReaderElement next;
        if (!ReadEntry(element) || !ReadItem(next)) return false;
        return next.kind == Kind::End || Fail("Unexpected element found.");
    });
}

bool ResourceManager::ReadEntry(const XmlReaderElement& element) {
    if (element.value == "Image") return ReadImageEntry(element);
    if (element.value == "Sound") return ReadSoundEntry(element);
    if (element.value == "Font") return ReadFontEntry(element);
    if (element.value == "SetDefaults") return ReadDefaultsEntry(element);
    return Fail("Invalid Section '" + element.value + "'");
}

/// The entry's record with its id, path and attributes set; null after a failure.
template <class Record>
Record* ResourceManager::ReadResourceCommon(const XmlReaderElement& element, RecordMap<Record>& records) {
    Record entry;
    entry.attributes.insert(element.attributes.begin(), element.attributes.end());
    const std::string path = entry.Text("path");
    if (path.empty()) {
        Fail("No path specified.");
        return nullptr;
    }

    const std::string id = idPrefix + entry.Text("id", GetFileBaseName(path));
    const auto [place, isNew] = records.try_emplace(id);
    Record& record = place->second;
    if (isNew) {
        record.id = id;
        record.group = currentGroup;
        groups[currentGroup].push_back(&record);
    } else if (!allowRedefinition) {
        Fail("Resource already defined.");
        return nullptr;
    }
    record.path = path.starts_with('!') ? path : defaultPath + path;
    record.attributes = std::move(entry.attributes);
    return &record;
}

bool ResourceManager::ReadImageEntry(const XmlReaderElement& element) {
    ImageRes* record = ReadResourceCommon(element, images);
    if (!record) return false;
    const auto pathIn = [&](const char* name) {
        return record->Has(name) ? defaultPath + record->Text(name) : "";
    };

    record->variant = record->Text("variant");
    record->alphaImagePath = pathIn("alphaimage");
    record->alphaGridPath = pathIn("alphagrid");
    record->alphaColor =
        static_cast<uint32_t>(std::strtoul(record->Text("alphacolor", "FFFFFF").c_str(), nullptr, 16));
    record->palettize = !record->Has("nopal");
    record->hasAlpha = !record->Has("noalpha");
    record->displaySurface = record->Has("ddsurface");
    record->purgeBits =
        record->Has("nobits") || record->Has(host.IsHardwareDrawing() ? "nobits3d" : "nobits2d");
    record->textureFlags = TextureFlagsOf(*record);
    record->rows = std::clamp(record->Number("rows", 1), 1, ImageRes::kMostCelsAcross);
    record->columns = std::clamp(record->Number("cols", 1), 1, ImageRes::kMostCelsAcross);
    return ReadAnimation(*record);
}

bool ResourceManager::ReadAnimation(ImageRes& record) {
    record.animation.reset();
    const std::optional<ImageAnimType> type = ParseAnimationType(record.Text("anim", "none"));
    if (!type) return Fail("Invalid animation type.");
    if (type == ImageAnimType::None) return true;

    ImageAnimInfo& animation = record.animation.emplace();
    animation.type = *type;
    animation.frameDelay = record.Number("framedelay", animation.frameDelay);
    animation.perFrameDelays = ParseIntList(record.Text("perframedelay"));
    animation.frameMap = ParseIntList(record.Text("framemap"));
    animation.Compute(std::max(record.rows, record.columns), record.Number("begindelay", 0),
                      record.Number("enddelay", 0));
    return true;
}

bool ResourceManager::ReadSoundEntry(const XmlReaderElement& element) {
    SoundRes* record = ReadResourceCommon(element, sounds);
    if (!record) return false;
    record->volume = record->Has("volume") ? LeadingDouble(record->Text("volume")) : SoundRes::kKeepVolume;
    record->pan = record->Number("pan", 0);
    return true;
}

bool ResourceManager::ReadFontEntry(const XmlReaderElement& element) {
    FontRes* record = ReadResourceCommon(element, fonts);
    if (!record) return false;
    record->imagePath = record->Text("image");
    record->tags = record->Text("tags");
    record->pointSize = record->Number("size", 0);
    record->bold = record->Has("bold");
    record->italic = record->Has("italic");
    record->shadow = record->Has("shadow");
    record->underline = record->Has("underline");
    return true;
}

bool ResourceManager::ReadDefaultsEntry(const XmlReaderElement& element) {
    const auto& attributes = element.attributes;
    if (const auto path = attributes.find("path"); path != attributes.end()) {
        defaultPath = AddTrailingSlash(path->second);
    }
    if (const auto prefix = attributes.find("idprefix"); prefix != attributes.end())
        idPrefix = prefix->second;
    return true;
}

}  // namespace Lark
