#include "shell/resources/resource_manager.h"

#include <cstdint>
#include <utility>

#include "base/xml/xml_reader.h"
#include "display/ddraw/dd_image.h"
#include "display/imagelib/image_lib.h"
#include "ui/fonts/image_font.h"
#include "ui/fonts/sys_font.h"

namespace Lark {
namespace {

/// Makes the red channel of `alpha` the alpha of each of the image's cels.
void CopyRedToAlpha(const ImageLib::Image& alpha, MemoryImage& image, int rows, int columns) {
    uint32_t* pixels = image.GetBits();
    if (!pixels) return;
    for (int y = 0; y < rows * alpha.height; ++y) {
        const uint32_t* alphaRow = &alpha.pixels[static_cast<size_t>(y % alpha.height) * alpha.width];
        uint32_t* row = pixels + static_cast<size_t>(y) * image.width;
        for (int x = 0; x < columns * alpha.width; ++x) {
            row[x] = (row[x] & 0x00FFFFFF) | (alphaRow[x % alpha.width] & 0x00FF0000) << 8;
        }
    }
    image.MarkBitsChanged();
}

void ApplyOptions(const ImageRes& record, MemoryImage& image) {
    auto* surfaceImage = dynamic_cast<DDImage*>(&image);
    image.UpdateAlphaFlags();
    if (record.purgeBits) image.purgeWanted = true;
    if (record.displaySurface && surfaceImage && !image.hasAlpha) {
        surfaceImage->wantsSurface = true;
        image.purgeWanted = true;
    }
    if (record.palettize && surfaceImage && surfaceImage->HasSurface()) {
        image.paletteWanted = true;
    } else if (record.palettize) {
        image.ConvertToPalette();
    }
    image.textureFlags |= record.textureFlags;
    if (record.animation) image.animInfo = record.animation;
    image.rows = record.rows;
    image.columns = record.columns;
    if (image.purgeWanted) image.PurgeMemoryBits();
}

}  // namespace

bool ResourceManager::Fail(const std::string& message) {
    if (HasError()) return false;
    errorText = message;
    if (!reader) return false;
    if (reader->GetLineNumber() > 0) errorText += " on Line " + std::to_string(reader->GetLineNumber());
    if (!reader->GetFilePath().empty()) errorText += " in File '" + reader->GetFilePath() + "'";
    return false;
}

// Loading

bool ResourceManager::LoadGroup(const std::string& group) {
    BeginGroupLoad(group);
    while (LoadNextEntry()) {
    }
    return !HasError();
}

void ResourceManager::BeginGroupLoad(const std::string& group) {
    errorText.clear();
    loadingGroup = group;
    loadPosition = 0;
}

bool ResourceManager::LoadNextEntry() {
    if (HasError()) return false;
    const std::vector<BaseRes*>& records = groups[loadingGroup];
    while (loadPosition < records.size()) {
        BaseRes& record = *records[loadPosition++];
        if (record.IsFromProgram() || record.IsLoaded()) continue;
        if (!LoadEntry(record)) return false;
        OnEntryLoaded(record);
        return true;
    }
    loadedGroups.insert(loadingGroup);
    return false;
}

bool ResourceManager::LoadEntry(BaseRes& record) {
    if (auto* image = dynamic_cast<ImageRes*>(&record)) return LoadImageEntry(*image);
    if (auto* sound = dynamic_cast<SoundRes*>(&record)) return LoadSoundEntry(*sound);
    return LoadFontEntry(static_cast<FontRes&>(record));
}

bool ResourceManager::LoadImageEntry(ImageRes& record) {
    bool isNew = false;
    ImageLib::AlphaOnlyColor = record.alphaColor;
    SharedImageHandle handle = host.AcquireSharedImage(record.path, record.variant, &isNew);
    ImageLib::AlphaOnlyColor = ImageLib::kDefaultAlphaOnlyColor;

    MemoryImage* image = handle.GetEntryImage();
    if (!image) return Fail("Failed to load image: " + record.path);
    // An image that failed to take its alpha stays in the shared table for a while, and is not new then.
    if (isNew || record.alphaPending) {
        record.alphaPending = true;
        if (!MergeAlpha(record, *image, record.alphaImagePath, false)) return false;
        if (!MergeAlpha(record, *image, record.alphaGridPath, true)) return false;
        record.alphaPending = false;
    }
    ApplyOptions(record, *image);
    record.image = std::move(handle);
    return true;
}

bool ResourceManager::MergeAlpha(const ImageRes& record, MemoryImage& image, const std::string& alphaPath,
                                 bool perCel) {
    if (alphaPath.empty()) return true;
    const std::unique_ptr<ImageLib::Image> alpha = ImageLib::GetImage(alphaPath, true);
    if (!alpha) return Fail("Failed to load image: " + alphaPath);

    const int rows = perCel ? record.rows : 1;
    const int columns = perCel ? record.columns : 1;
    if (alpha->width != image.width / columns || alpha->height != image.height / rows) {
        return Fail(std::string(perCel ? "GridAlphaImage" : "AlphaImage") + " size mismatch between " +
                    record.path + " and " + alphaPath);
    }
    CopyRedToAlpha(*alpha, image, rows, columns);
    return true;
}

bool ResourceManager::LoadSoundEntry(SoundRes& record) {
    SoundManager* soundManager = host.GetSoundManager();
    const int id = soundManager ? soundManager->FindFreeSoundId() : SoundManager::kNoSound;
    if (id == SoundManager::kNoSound) return Fail("Out of free sound ids");
    if (!soundManager->LoadSoundWithId(id, record.path)) return Fail("Failed to load sound: " + record.path);
    if (record.volume >= 0) soundManager->SetSoundBaseVolume(id, record.volume);
    if (record.pan != 0) soundManager->SetSoundBasePan(id, record.pan);
    record.soundId = id;
    return true;
}

bool ResourceManager::LoadFontEntry(FontRes& record) {
    std::unique_ptr<Font> font = MakeFont(record);
    if (!font) return false;
    if (auto* imageFont = dynamic_cast<ImageFont*>(font.get())) {
        if (!imageFont->IsLoaded()) return Fail("Failed to load font: " + record.path);
        for (const std::string& tag : SplitString(", \t\r\n", record.tags)) imageFont->AddTag(tag);
        imageFont->Prepare();
    }
    record.font = std::move(font);
    return true;
}

/// Null after a failure.
std::unique_ptr<Font> ResourceManager::MakeFont(FontRes& record) {
    const auto fail = [this](const std::string& message) {
        Fail(message);
        return nullptr;
    };
    if (record.path.starts_with(FontRes::kSystemPrefix)) {
        if (record.pointSize <= 0) return fail("SysFont needs point size");
        auto font = std::make_unique<SysFont>(record.path.substr(FontRes::kSystemPrefix.size()),
                                              record.pointSize, record.bold, record.italic, record.underline);
        font->shadow = record.shadow;
        return font;
    }
    if (record.path.starts_with(FontRes::kReferencePrefix)) {
        const std::string id = record.path.substr(FontRes::kReferencePrefix.size());
        const auto found = fonts.find(id);
        if (found == fonts.end() || !found->second.font) return fail("Ref font not found: " + id);
        return found->second.font->Duplicate();
    }
    if (!record.imagePath.empty()) {
        record.image = host.AcquireSharedImage(record.imagePath, "", nullptr);
        if (!record.image.GetImage()) return fail("Failed to load image: " + record.imagePath);
        return std::make_unique<ImageFont>();
    }
    return std::make_unique<ImageFont>(host, record.path);
}

// Unloading

template <class Record>
void ResourceManager::UnloadFromMap(RecordMap<Record>& records, const std::string& group) {
    for (auto& [id, record] : records) {
        if (group.empty() || EqualsNoCase(record.group, group)) record.Unload(host);
    }
}

void ResourceManager::UnloadGroup(const std::string& group) {
    UnloadFromMap(images, group);
    UnloadFromMap(sounds, group);
    UnloadFromMap(fonts, group);
    if (group.empty()) loadedGroups.clear();
    loadedGroups.erase(group);
}

// Handing out

template <class Record>
const Record& ResourceManager::Require(const RecordMap<Record>& records, const std::string& id,
                                       const std::string& kind) {
    if (const auto found = records.find(id); found != records.end()) {
        const Record& record = found->second;
        if (record.IsLoaded() || (record.IsFromProgram() && allowMissingProgramImages)) return record;
    }
    const std::string message = kind + " resource not found: " + id;
    Fail(message);
    throw ResourceManagerException(message);
}

Image* ResourceManager::RequireImage(const std::string& id) {
    return Require(images, id, "Image").image.GetImage();
}

int ResourceManager::RequireSound(const std::string& id) {
    return Require(sounds, id, "Sound").soundId;
}

Font* ResourceManager::RequireFont(const std::string& id) {
    return Require(fonts, id, "Font").font.get();
}

}  // namespace Lark
