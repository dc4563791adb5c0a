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
        if (const auto gone = letGo.find(key); gone != letGo.end()) {
            Picture held = gone->second.lock();
            letGo.erase(gone);
            if (held) {
                Keep(key, held);
                return held;
            }
        }
    }
    // Decoding takes long, and other threads may meanwhile find what they want.
    Picture picture = decode();
    if (picture) {
        const std::scoped_lock held(lock);
        Keep(key, picture);
    }
    return picture;
}

void DecodedPictures::Keep(const std::string& key, const Picture& picture) {
    std::erase_if(letGo, [](const auto& entry) { return entry.second.expired(); });
    const size_t bytes = BytesOf(*picture);
    if (bytes > byteLimit) {
        letGo[key] = picture;
        return;
    }
    if (entries.contains(key)) return;
    while (bytesHeld + bytes > byteLimit && !recency.empty()) {
        const auto oldest = entries.find(recency.back());
        bytesHeld -= BytesOf(*oldest->second.picture);
        letGo[oldest->first] = oldest->second.picture;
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
    const auto gone = letGo.find(key);
    return entries.contains(key) || (gone != letGo.end() && !gone->second.expired());
}

}  // namespace Lark
