// Pictures that are loaded once and shared by path: the table that owns them and the handle that uses one.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/memory_image.h"

namespace Lark {

struct SharedImageEntry;

/// Counts as one user of an entry of the table, or carries an image of its own. Handles on one entry
/// may be copied and released on different threads.
class SharedImageHandle {
public:
    SharedImageHandle() = default;
    explicit SharedImageHandle(std::shared_ptr<SharedImageEntry> sharedEntry);
    /// A private image that the handle owns.
    explicit SharedImageHandle(std::unique_ptr<Image> image);
    /// A private image that belongs to somebody else.
    explicit SharedImageHandle(Image* image) : privateImage(image) {}
    /// The copy shows the other's private image without owning it.
    SharedImageHandle(const SharedImageHandle& other);
    SharedImageHandle(SharedImageHandle&& other) noexcept { *this = std::move(other); }
    /// Takes over the entry only, not a private image.
    SharedImageHandle& operator=(const SharedImageHandle& other);
    SharedImageHandle& operator=(SharedImageHandle&& other) noexcept;
    ~SharedImageHandle() { Release(); }

    void Release();
    /// The private image, else the entry's, else null.
    [[nodiscard]] Image* GetImage() const;
    [[nodiscard]] MemoryImage* GetEntryImage() const;

private:
    std::shared_ptr<SharedImageEntry> entry;
    Image* privateImage = nullptr;
    std::unique_ptr<Image> ownedImage;
};

/// Safe on any thread. Paths and variants are compared without regard to case.
class SharedImageTable {
public:
    /// Loads a picture file; null when it cannot.
    using Loader = std::function<std::unique_ptr<MemoryImage>(std::string_view path)>;
    /// Makes the empty image that a path beginning with "!" stands for.
    using BlankMaker = std::function<std::unique_ptr<MemoryImage>()>;

    struct EntryInfo {
        std::string path;  ///< Upper case, as is the variant.
        std::string variant;
        MemoryImage* image;
        int userCount;
    };

    SharedImageTable(Loader loader, BlankMaker blankMaker);
    SharedImageTable(const SharedImageTable&) = delete;
    SharedImageTable& operator=(const SharedImageTable&) = delete;
    ~SharedImageTable() { Clear(); }

    /// `isNew` learns whether this call made the entry. A failed load is an entry without an image,
    /// and is not tried again until that entry has been cleaned away.
    SharedImageHandle Acquire(std::string_view path, std::string_view variant = {}, bool* isNew = nullptr);
    /// Deletes the entries that have no user. Cheap when no entry has lost its last one.
    void Clean();
    /// Deletes every image, used or not; handles that remain show null.
    void Clear();
    [[nodiscard]] std::vector<EntryInfo> ListEntries() const;

private:
    using Key = std::pair<std::string, std::string>;
    using Entries = std::map<Key, std::shared_ptr<SharedImageEntry>>;

    static void DeleteImages(const Entries& removed);

    Loader load;
    BlankMaker makeBlank;
    /// The entries share it, since a handle may outlive the table.
    std::shared_ptr<std::atomic<bool>> cleanWanted = std::make_shared<std::atomic<bool>>(false);
    mutable std::mutex mutex;
    /// Bounded by what is in use: the main loop cleans away every entry that has lost its last user at the
    /// end of each pass (`AppBase::CleanSharedImages`).
    Entries entries;
};

}  // namespace Lark
