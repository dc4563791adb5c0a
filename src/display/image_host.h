// What images need of the application that shows them.
#pragma once

namespace Lark {

class MemoryImage;
class NativeDisplay;

/// The application implements this. Images work without a host too: they then register nowhere and
/// take the display to be 32-bit software.
class ImageHost {
public:
    /// The host of images that are made without naming one; null at first.
    static ImageHost* Current();
    static void SetCurrent(ImageHost* host);

    /// Called on whichever thread makes or destroys the image.
    virtual void AddMemoryImage(MemoryImage* image) = 0;
    /// Also detaches the image from the display.
    virtual void RemoveMemoryImage(MemoryImage* image) = 0;
    /// Releases the image's textures.
    virtual void DetachImageFromDisplay(MemoryImage* image) = 0;
    [[nodiscard]] virtual bool IsHardwareDrawing() const = 0;
    /// The pictures that the calling thread makes are drawn by another, which awaits this one before the
    /// display changes: they are to be given now what their first draw would build.
    [[nodiscard]] virtual bool PreparesPicturesOnThisThread() const { return false; }
    /// Null while there is no display.
    [[nodiscard]] virtual const NativeDisplay* GetNativeDisplay() const = 0;

protected:
    /// A host that is the current one stops being so. Its images must be gone by now.
    virtual ~ImageHost();
};

}  // namespace Lark
