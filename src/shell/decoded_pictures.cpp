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

/// Only the table holds it, so letting go of it frees its memory. With the table's lock held nobody can take
/// a new share of it, so the count cannot grow meanwhile.
bool IsKeptAlone(const DecodedPictures::Picture& picture) {
    return picture.use_count() == 1;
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
        // Only here, so that the memory is given back by the threads that decode, mostly those that build
        // ahead, and not in a frame that only shows what is kept.
        LetGoBeyondLimit();
    }
    // Decoding takes long, and other threads may meanwhile find what they want.
    Picture picture = decode();
    if (!picture) return nullptr;
    const std::scoped_lock held(lock);
    // Another thread may have decoded it meanwhile: then both share the one kept.
    if (const auto found = entries.find(key); found != entries.end()) return found->second.picture;
    recency.push_front(key);
    entries.emplace(key, Entry{picture, recency.begin()});
    return picture;
}

void DecodedPictures::LetGoBeyondLimit() {
    size_t alone = BytesKeptAlone();
    // One that could never fit would only push the others out before it goes itself.
    for (auto key = recency.begin(); alone > byteLimit && key != recency.end();) {
        const auto entry = entries.find(*key);
        const size_t bytes = BytesOf(*entry->second.picture);
        if (bytes <= byteLimit || !IsKeptAlone(entry->second.picture)) {
            ++key;
            continue;
        }
        alone -= bytes;
        entries.erase(entry);
        key = recency.erase(key);
    }
    for (auto key = recency.end(); alone > byteLimit && key != recency.begin();) {
        --key;
        const auto entry = entries.find(*key);
        if (!IsKeptAlone(entry->second.picture)) continue;
        alone -= BytesOf(*entry->second.picture);
        entries.erase(entry);
        key = recency.erase(key);
    }
}

size_t DecodedPictures::GetBytesKeptAlone() const {
    const std::scoped_lock held(lock);
    return BytesKeptAlone();
}

size_t DecodedPictures::BytesKeptAlone() const {
    size_t alone = 0;
    for (const auto& [key, entry] : entries) {
        if (IsKeptAlone(entry.picture)) alone += BytesOf(*entry.picture);
    }
    return alone;
}

bool DecodedPictures::Holds(std::string_view path, uint32_t alphaOnlyColor) const {
    const std::string key = KeyOf(path, alphaOnlyColor);
    const std::scoped_lock held(lock);
    return entries.contains(key);
}

}  // namespace Lark
