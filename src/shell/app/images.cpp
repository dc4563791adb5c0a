// Images that belong to the application's display. They are filled under the display lock, since a
// change of screen mode on the main thread visits every image there is.

#include "display/graphics.h"
#include "display/imagelib/image_lib.h"
#include "shell/app_base.h"

namespace Lark {

std::unique_ptr<DDImage> AppBase::LoadImage(const std::string& path, bool commit) {
    const DecodedPictures::Picture loaded =
        decodedPictures.Get(path, ImageLib::AlphaOnlyColor, [&] { return ImageLib::GetImage(path); });
    if (!loaded) return nullptr;
    const auto held = images.Lock();
    auto image = std::make_unique<DDImage>(display.get());
    image->filePath = path;
    // The table's pixels never change, so the image shows them until it is drawn on.
    image->ShareBits(std::shared_ptr<const uint32_t>(loaded, loaded->pixels.data()), loaded->width,
                     loaded->height, commit);
    return image;
}

void AppBase::DecodeAhead(const std::string& path) {
    decodedPictures.Get(path, ImageLib::AlphaOnlyColor, [&] { return ImageLib::GetImage(path); });
}

bool AppBase::IsPictureDecoded(const std::string& path) const {
    return decodedPictures.Holds(path, ImageLib::AlphaOnlyColor);
}

std::unique_ptr<DDImage> AppBase::CopyImage(Image* source) {
    return CopyImageRect(source, source->GetRect());
}

std::unique_ptr<DDImage> AppBase::CopyImageRect(Image* source, const Rect& rect) {
    const auto held = images.Lock();
    auto copy = std::make_unique<DDImage>(display.get());
    copy->Create(rect.width, rect.height);
    Graphics(copy.get()).DrawImage(source, -rect.x, -rect.y);
    copy->CopyAttributes(*source);
    return copy;
}

SharedImageHandle AppBase::AcquireSharedImage(const std::string& path, const std::string& variant,
                                              bool* isNew) {
    return sharedImages.Acquire(path, variant, isNew);
}

void AppBase::AddMemoryImage(MemoryImage* image) {
    images.Add(image);
}

void AppBase::RemoveMemoryImage(MemoryImage* image) {
    const auto held = images.Lock();
    images.Remove(image);
    DetachImageFromDisplay(image);
}

void AppBase::DetachImageFromDisplay(MemoryImage* image) {
    if (display) display->ReleaseTextures(image);
}

const NativeDisplay* AppBase::GetNativeDisplay() const {
    return display.get();
}

}  // namespace Lark
