#include "display/shared_image.h"

#include "base/refs.h"
#include "base/text.h"

namespace Lark {

struct SharedImageEntry {
    /// Counted, so that a graphic which takes a reference of its own cannot delete it under the table.
    refs::counted_handle<MemoryImage> image;
    std::atomic<int> userCount = 0;
    std::shared_ptr<std::atomic<bool>> cleanWanted;
};

SharedImageHandle::SharedImageHandle(std::shared_ptr<SharedImageEntry> sharedEntry)
    : entry(std::move(sharedEntry)) {
    if (entry) ++entry->userCount;
}

SharedImageHandle::SharedImageHandle(std::unique_ptr<Image> image)
    : privateImage(image.get()), ownedImage(std::move(image)) {}

SharedImageHandle::SharedImageHandle(const SharedImageHandle& other) : SharedImageHandle(other.entry) {
    privateImage = other.privateImage;
}

SharedImageHandle& SharedImageHandle::operator=(const SharedImageHandle& other) {
    if (this != &other) *this = SharedImageHandle(other.entry);
    return *this;
}

SharedImageHandle& SharedImageHandle::operator=(SharedImageHandle&& other) noexcept {
    if (this == &other) return *this;
    Release();
    entry = std::move(other.entry);
    privateImage = std::exchange(other.privateImage, nullptr);
    ownedImage = std::move(other.ownedImage);
    return *this;
}

void SharedImageHandle::Release() {
    ownedImage.reset();
    privateImage = nullptr;
    if (entry && --entry->userCount == 0) *entry->cleanWanted = true;
    entry.reset();
}

Image* SharedImageHandle::GetImage() const {
    return privateImage ? privateImage : GetEntryImage();
}

MemoryImage* SharedImageHandle::GetEntryImage() const {
    return entry ? entry->image.get() : nullptr;
}

// Images take the display's lock when they are made and destroyed, and a thread that holds that lock
// may come here. So no image is made or destroyed while the table's own lock is held.

SharedImageTable::SharedImageTable(Loader loader, BlankMaker blankMaker)
    : load(std::move(loader)), makeBlank(std::move(blankMaker)) {}

SharedImageHandle SharedImageTable::Acquire(std::string_view path, std::string_view variant, bool* isNew) {
    if (isNew) *isNew = false;
    Key key{ToUpper(path), ToUpper(variant)};
    {
        const std::lock_guard lock(mutex);
        if (const auto found = entries.find(key); found != entries.end())
            return SharedImageHandle(found->second);
    }

    // An entry is published only once it is complete. Of two threads that race for one path both
    // load it, and the slower one's copy is thrown away.
    const auto fresh = std::make_shared<SharedImageEntry>();
    fresh->image = path.starts_with('!') ? makeBlank() : load(path);
    fresh->cleanWanted = cleanWanted;

    const std::lock_guard lock(mutex);
    const auto [place, inserted] = entries.try_emplace(std::move(key), fresh);
    if (isNew) *isNew = inserted;
    return SharedImageHandle(place->second);
}

void SharedImageTable::Clean() {
    if (!cleanWanted->exchange(false)) return;
    Entries unused;
    {
        const std::lock_guard lock(mutex);
        for (auto next = entries.begin(); next != entries.end();) {
            const auto place = next++;
            if (place->second->userCount == 0) unused.insert(entries.extract(place));
        }
    }
    DeleteImages(unused);
}

void SharedImageTable::Clear() {
    Entries all;
    {
        const std::lock_guard lock(mutex);
        all.swap(entries);
    }
    DeleteImages(all);
}

void SharedImageTable::DeleteImages(const Entries& removed) {
    for (const auto& [key, entry] : removed) entry->image = {};
}

std::vector<SharedImageTable::EntryInfo> SharedImageTable::ListEntries() const {
    const std::lock_guard lock(mutex);
    std::vector<EntryInfo> list;
    for (const auto& [key, entry] : entries) {
        list.push_back({key.first, key.second, entry->image.get(), entry->userCount});
    }
    return list;
}

}  // namespace Lark
