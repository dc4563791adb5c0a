// What a resource file says about one image, sound or font, and the resource once it is loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "display/font.h"
#include "display/image_anim_info.h"
#include "display/imagelib/image_lib.h"
#include "display/shared_image.h"
#include "sound/sound_manager.h"

namespace Lark {

class ResourceHost;

struct BaseRes {
    virtual ~BaseRes() = default;

    [[nodiscard]] virtual bool IsLoaded() const = 0;
    virtual void Unload(ResourceHost& host) = 0;

    [[nodiscard]] bool Has(std::string_view attribute) const { return attributes.contains(attribute); }
    /// The attribute's value, or `fallback` when it is absent.
    [[nodiscard]] std::string Text(std::string_view attribute, std::string_view fallback = {}) const;
    [[nodiscard]] int Number(std::string_view attribute, int fallback) const;
    /// The program supplies such a resource itself, so there is nothing to load.
    [[nodiscard]] bool IsFromProgram() const { return path == "!program"; }

    std::string id;
    std::string group;
    std::string path;
    std::map<std::string, std::string, std::less<>> attributes;
};

struct ImageRes final : BaseRes {
    static constexpr int kMostCelsAcross = 1 << 15;

    [[nodiscard]] bool IsLoaded() const override { return image.GetImage() != nullptr; }
    void Unload(ResourceHost& host) override;

    SharedImageHandle image;
    std::string variant;
    std::string alphaImagePath;
    std::string alphaGridPath;
    bool alphaPending = false;  ///< The image was loaded, but merging its alpha failed.
    uint32_t alphaColor = ImageLib::kDefaultAlphaOnlyColor;  ///< Of a picture that is only an alpha image.
    bool palettize = true;
    bool hasAlpha = true;
    bool displaySurface = false;
    bool purgeBits = false;
    uint32_t textureFlags = 0;  ///< As in `MemoryImage`.
    int rows = 1;
    int columns = 1;
    std::optional<ImageAnimInfo> animation;
};

struct SoundRes final : BaseRes {
    static constexpr double kKeepVolume = -1.0;

    [[nodiscard]] bool IsLoaded() const override { return soundId != SoundManager::kNoSound; }
    void Unload(ResourceHost& host) override;

    int soundId = SoundManager::kNoSound;
    double volume = kKeepVolume;
    int pan = 0;
};

struct FontRes final : BaseRes {
    static constexpr std::string_view kSystemPrefix = "!sys:";
    static constexpr std::string_view kReferencePrefix = "!ref:";

    [[nodiscard]] bool IsLoaded() const override { return font != nullptr; }
    void Unload(ResourceHost& host) override;

    std::unique_ptr<Font> font;
    SharedImageHandle image;
    std::string imagePath;
    std::string tags;
    int pointSize = 0;  ///< This and the styles are for system fonts.
    bool bold = false;
    bool italic = false;
    bool shadow = false;
    bool underline = false;
};

}  // namespace Lark
