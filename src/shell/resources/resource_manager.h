// Loads the images, sounds and fonts that a resource file declares, group by group, and hands them out by id.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/text.h"
#include "shell/resources/resource_host.h"
#include "shell/resources/resource_records.h"

namespace Lark {

class XmlReader;
struct XmlReaderElement;

class ResourceManagerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Ids and group names ignore case. A failure is told by a false result and `GetErrorText`.
class ResourceManager {
public:
    explicit ResourceManager(ResourceHost& resourceHost) : host(resourceHost) {}
    /// Leaves the sounds to the sound manager, which may be gone by then.
    virtual ~ResourceManager() = default;

    /// Reads the declarations of a resource file, whose root holds `<Group id="...">` elements of
    /// "Image", "Sound", "Font" and "SetDefaults" entries. Nothing is loaded yet.
    bool ReadGroups(XmlReader& fileReader);

    virtual bool LoadGroup(const std::string& group);
    /// With `LoadNextEntry`, loads a group a little at a time.
    virtual void BeginGroupLoad(const std::string& group);
    /// False when the group is done or an entry has failed.
    virtual bool LoadNextEntry();
    /// An empty name unloads every group.
    virtual void UnloadGroup(const std::string& group);
    [[nodiscard]] bool IsGroupLoaded(const std::string& group) const { return loadedGroups.contains(group); }

    /// These three throw `ResourceManagerException` when the id names nothing that is loaded.
    virtual Image* RequireImage(const std::string& id);
    virtual int RequireSound(const std::string& id);
    virtual Font* RequireFont(const std::string& id);

    /// The first failure since the last read or load began; empty when there was none.
    [[nodiscard]] const std::string& GetErrorText() const { return errorText; }
    [[nodiscard]] bool HasError() const { return !errorText.empty(); }

    /// A second entry with an id replaces what the first one said, rather than fail.
    bool allowRedefinition = false;
    /// Asking for a "!program" resource gives null, or no sound, rather than throw.
    bool allowMissingProgramImages = false;

protected:
    virtual bool ReadGroupEntries();
    virtual bool ReadImageEntry(const XmlReaderElement& element);
    virtual bool ReadSoundEntry(const XmlReaderElement& element);
    virtual bool ReadFontEntry(const XmlReaderElement& element);
    virtual bool ReadDefaultsEntry(const XmlReaderElement& element);

    virtual bool LoadImageEntry(ImageRes& record);
    virtual bool LoadSoundEntry(SoundRes& record);
    virtual bool LoadFontEntry(FontRes& record);
    virtual void OnEntryLoaded(BaseRes& /*record*/) {}

    /// Records the message, with the reader's line and file, unless one is recorded. Returns false.
    bool Fail(const std::string& message);

private:
    template <class Record>
    using RecordMap = std::map<std::string, Record, StringLessNoCase>;

    template <class ReadChild>
    bool ReadChildren(ReadChild readChild);
    bool ReadItem(XmlReaderElement& element);
    bool ReadEntry(const XmlReaderElement& element);
    bool ReadAnimation(ImageRes& record);
    template <class Record>
    Record* ReadResourceCommon(const XmlReaderElement& element, RecordMap<Record>& records);

    bool LoadEntry(BaseRes& record);
    bool MergeAlpha(const ImageRes& record, MemoryImage& image, const std::string& alphaPath, bool perCel);
    std::unique_ptr<Font> MakeFont(FontRes& record);

    template <class Record>
    void UnloadFromMap(RecordMap<Record>& records, const std::string& group);
    template <class Record>
    const Record& Require(const RecordMap<Record>& records, const std::string& id, const std::string& kind);

    ResourceHost& host;
    RecordMap<ImageRes> images;
    RecordMap<SoundRes> sounds;
    RecordMap<FontRes> fonts;
    RecordMap<std::vector<BaseRes*>> groups;
    std::set<std::string, StringLessNoCase> loadedGroups;

    XmlReader* reader = nullptr;  ///< Only while a file is being read.
    std::string currentGroup;
    std::string defaultPath;
    std::string idPrefix;

    std::string loadingGroup;
    size_t loadPosition = 0;
    std::string errorText;
};

}  // namespace Lark
