// What the images cost in memory, and a page that shows them all.
#pragma once

#include <string>
#include <vector>

#include "platform/accelerator.h"

namespace Lark {

class MemoryImage;

/// The bytes that an image holds in each of its forms.
struct ImageMemory {
    static ImageMemory Of(const MemoryImage& image);
    [[nodiscard]] int Total() const;

    int pixels = 0;
    int palette = 0;
    int surface = 0;
    int texture = 0;
    int displayPixels = 0;
    int alphaRuns = 0;
    int additiveRuns = 0;
    platform::TextureFormat textureFormat = platform::TextureFormat::None;
};

std::string TextureFormatName(platform::TextureFormat format);

/// Replaces the folder by one with "imagelist.html", and a PNG file and a thumbnail of each image.
void WriteImageDump(const std::string& folder, const std::vector<MemoryImage*>& images);

}  // namespace Lark
