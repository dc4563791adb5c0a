// Image files to pixels and back.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace ImageLib {

/// Leaves the elements that a vector grows by as the memory had them, for those that will be written at
/// once, such as the pixels that a decoder writes.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnfilledAllocator<U>;
    };
    UnfilledAllocator() = default;
    template <class U>
    explicit UnfilledAllocator(const UnfilledAllocator<U>& /*other*/) {}

    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

/// A decoder sizes them and then writes every one.
struct Pixels : std::vector<uint32_t, UnfilledAllocator<uint32_t>> {
    using vector::vector;
    Pixels() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): pixels made elsewhere are pixels too.
    Pixels(const std::vector<uint32_t>& others) : vector(others.begin(), others.end()) {}
};

struct Image {
    int width = 0;
    int height = 0;
    Pixels pixels;  ///< 0xAARRGGBB, rows from the top, without gaps.
};

constexpr uint32_t kDefaultAlphaOnlyColor = 0xFFFFFF;
/// The RGB colour of a picture that exists only as an alpha image. Each thread has its own.
extern thread_local uint32_t AlphaOnlyColor;

/// Loads from the archives or the disk; null when nothing loads.
///
/// A path without an extension tries .tga, .jpg, .png, .gif, .j2k and .jp2 in turn. The alpha image
/// of "dir/pic" is "dir/_pic" or "dir/pic_"; its blue channel becomes the picture's alpha.
std::unique_ptr<Image> GetImage(std::string_view path, bool lookForAlphaImage = true);

/// These give null quietly for a missing file, and with a warning for one that they cannot read.
std::unique_ptr<Image> ReadTGAImage(std::string_view path);
std::unique_ptr<Image> ReadPNGImage(std::string_view path);
std::unique_ptr<Image> ReadJPEGImage(std::string_view path);
std::unique_ptr<Image> ReadGIFImage(std::string_view path);
std::unique_ptr<Image> ReadJ2KImage(std::string_view path);

/// At quality 80, without the alpha.
bool WriteJPEGImage(std::string_view path, const Image& image);
bool WritePNGImage(std::string_view path, const Image& image);

}  // namespace ImageLib
