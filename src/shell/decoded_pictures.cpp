#include "shell/decoded_pictures.h"

#include <algorithm>

#include "base/text.h"

namespace Lark {
namespace {

size_t BytesOf(const ImageLib::Image& picture) {
    return picture.pixels.size() * sizeof(uint32_t);
}

/// Paths name files without regard to case or to the kind of slash.
std::string KeyOf(std::string_view path, uint32_t alphaOnlyColor) {
    std::string key = ToLower(path);
    std::ranges::replace(key, '\\', '/');
    return key + '|' + std::to_string(alphaOnlyColor);
}

}  // namespace

DecodedPictures::Picture DecodedPictures::Get(
    std::string_view path, uint32_t alphaOnlyColor,
    const std::function<std::unique_ptr<ImageLib::Image>()>& decode) {
    const std::string key = KeyOf(path, alphaOnlyColor);
    {
        const std::scoped_lock held(lock);
        if (const auto found = entries.find(key); found != entries.end()) {
            recency.splice(recency.begin(), recency, found->second.recency);
            return found->second.picture;
        }
    }
    // Decoding takes long, and other threads may meanwhile find what they want.
    Picture picture = decode();
    if (picture) Keep(key, picture);
    return picture;
}

void DecodedPictures::Keep(const std::string& key, const Picture& picture) {
    const size_t bytes = BytesOf(*picture);
    if (bytes > byteLimit) return;
    const std::scoped_lock held(lock);
    if (entries.contains(key)) return;
    while (bytesHeld + bytes > byteLimit && !recency.empty()) {
        const auto oldest = entries.find(recency.back());
        bytesHeld -= BytesOf(*oldest->second.picture);
        entries.erase(oldest);
        recency.pop_back();
    }
    recency.push_front(key);
    entries.emplace(key, Entry{picture, recency.begin()});
    bytesHeld += bytes;
}

size_t DecodedPictures::GetBytesHeld() const {
    const std::scoped_lock held(lock);
    return bytesHeld;
}

bool DecodedPictures::Holds(std::string_view path, uint32_t alphaOnlyColor) const {
    const std::string key = KeyOf(path, alphaOnlyColor);
    const std::scoped_lock held(lock);
    return entries.contains(key);
}

}  // namespace Lark
