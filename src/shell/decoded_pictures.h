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

/// Holds at most `byteLimit` of pixels, letting go of the least recently asked for first. A picture that it
/// has let go of and that someone still holds is handed out again rather than decoded anew. Any thread may
/// ask. The game's picture files do not change while it runs; a picture that does not load is not kept, so
/// that every attempt warns about it.
class DecodedPictures {
public:
    using Picture = std::shared_ptr<const ImageLib::Image>;
    /// Enough for the pictures of two levels and the screens between them.
    static constexpr size_t kDefaultByteLimit = size_t{48} << 20;

    explicit DecodedPictures(size_t byteLimit = kDefaultByteLimit) : byteLimit(byteLimit) {}

    /// The picture of that path and alpha-only colour (see `ImageLib::GetImage`): kept, or decoded by
    /// `decode` and kept; null when it does not decode. Two threads asking at once may both decode it.
    Picture Get(std::string_view path, uint32_t alphaOnlyColor,
                const std::function<std::unique_ptr<ImageLib::Image>()>& decode);

    [[nodiscard]] size_t GetBytesHeld() const;
    [[nodiscard]] bool Holds(std::string_view path, uint32_t alphaOnlyColor) const;

private:
    struct Entry {
        Picture picture;
        std::list<std::string>::iterator recency;
    };

    /// With the lock held.
    void Keep(const std::string& key, const Picture& picture);

    size_t byteLimit;
    mutable std::mutex lock;
    std::map<std::string, Entry> entries;
    /// Keys, the most recently asked for first.
    std::list<std::string> recency;
    size_t bytesHeld = 0;
    /// What the table has let go of, or could not hold, while others may still hold it.
    std::map<std::string, std::weak_ptr<const ImageLib::Image>> letGo;
};

}  // namespace Lark
