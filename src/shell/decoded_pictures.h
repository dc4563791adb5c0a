// The pixels of the pictures decoded lately, so that a screen opened again, or a level that shows the same
// pictures as the one before, copies them instead of decoding the files again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "display/imagelib/image_lib.h"

namespace Lark {

/// Keeps every picture that it decoded while somebody else holds it too, which costs no memory of its own,
/// and of the pictures that nobody else holds at most `byteLimit`: before each decoding it lets go of the
/// least recently asked for of those beyond it. Any thread may ask. The game's picture files do not change
/// while it runs; a picture that does not load is not kept, so that every attempt warns about it.
class DecodedPictures {
public:
    using Picture = std::shared_ptr<const ImageLib::Image>;
    /// Enough for what the start of a level decodes ahead of the screens that may open on the main thread
    /// (the map, the journal, the menus and questions), which nobody holds until they open; the sample's come
    /// to 12.5 MB.
    static constexpr size_t kDefaultByteLimit = size_t{16} << 20;

    explicit DecodedPictures(size_t byteLimit = kDefaultByteLimit) : byteLimit(byteLimit) {}

    /// The picture of that path and alpha-only colour (see `ImageLib::GetImage`): kept, or decoded by
    /// `decode` and kept; null when it does not decode. Two threads asking at once may both decode it.
    Picture Get(std::string_view path, uint32_t alphaOnlyColor,
                const std::function<std::unique_ptr<ImageLib::Image>()>& decode);

    /// What the pictures that nobody else holds take now; more than the limit only for what was let go of
    /// since the last decoding.
    [[nodiscard]] size_t GetBytesKeptAlone() const;
    [[nodiscard]] bool Holds(std::string_view path, uint32_t alphaOnlyColor) const;

private:
    struct Entry {
        Picture picture;
        std::list<std::string>::iterator recency;
    };

    /// With the lock held.
    void LetGoBeyondLimit();
    [[nodiscard]] size_t BytesKeptAlone() const;

    size_t byteLimit;
    mutable std::mutex lock;
    std::map<std::string, Entry> entries;
    /// Keys, the most recently asked for first.
    std::list<std::string> recency;
};

}  // namespace Lark
