#include "base/pak/pak_interface.h"

#include <algorithm>
#include <utility>

#include "base/byte_reader.h"
#include "base/diag/warning.h"
#include "base/pak/pak_format.h"
#include "base/paths.h"
#include "base/text.h"

using namespace pak_format;

namespace {

template <class Number>
Number ReadScrambled(Lark::ByteReader& reader) {
    constexpr uint64_t kEveryByte = 0x0101010101010101;
    return reader.Read<Number>() ^ static_cast<Number>(kScramble * kEveryByte);
}

/// The records of the table that the reader stands on. It has run out if the archive is cut short.
std::vector<PakRecord> ReadRecords(Lark::ByteReader& reader) {
    std::vector<PakRecord> records;
    std::vector<uint32_t> sizes;
    while (!reader.Rest().empty() && (ReadScrambled<uint8_t>(reader) & kEndOfTable) == 0) {
        PakRecord& record = records.emplace_back();
        const auto name = reader.Take(ReadScrambled<uint8_t>(reader));
        record.name.resize(name.size());
        CopyScrambling(name, record.name.data());
        sizes.push_back(ReadScrambled<uint32_t>(reader));
        record.writeTime = static_cast<int64_t>(ReadScrambled<uint64_t>(reader) / kFileTimesPerSecond) -
                           kSecondsFrom1601To1970;
    }
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].data = reader.Take(sizes[i]);
        if (reader.RanOut()) records.resize(i);
    }
    return records;
}

bool IsReadingMode(std::string_view mode) {
    const std::string lower = Lark::ToLower(mode);
    return lower == "r" || lower == "rb" || lower == "rt";
}

std::string InCapitalsWithBackslashes(std::string_view path) {
    std::string key = Lark::ToUpper(path);
    std::ranges::replace(key, '/', '\\');
    return key;
}

/// The first "*" stands for any text, and a final "*.*" for any name.
bool MatchesWildcard(std::string_view key, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == pattern.npos || !key.starts_with(pattern.substr(0, star))) return false;
    const std::string_view ending = pattern.substr(star + 1);
    return ending == ".*" || key.substr(star).ends_with(ending);
}

}  // namespace

bool PakInterface::AddPakFile(std::string_view path) {
    auto archive = platform::MappedFile::Open(path);
    if (!archive) {
        // Without an archive the game reads the disk, but one that is there and cannot be used is damage.
        if (platform::GetFileInfo(path)) Lark::WarnAboutFile(path, "cannot be read as an archive");
        return false;
    }

    Lark::ByteReader reader(archive->Bytes());
    const auto magic = ReadScrambled<uint32_t>(reader);
    const auto version = ReadScrambled<uint32_t>(reader);
    if (magic != kMagic || version != kVersion || reader.RanOut()) {
        Lark::WarnAboutFile(path, "not an archive of this game");
        return false;
    }
    for (PakRecord& record : ReadRecords(reader)) {
        std::string key = Lark::ToUpper(record.name);
        index.insert_or_assign(std::move(key), std::move(record));
    }
    archives.push_back(std::move(archive));
    if (reader.RanOut()) Lark::WarnAboutFile(path, "the archive is cut short");
    return !reader.RanOut();
}

PakFile PakInterface::OpenFile(std::string_view path, const char* mode) const {
    auto file = std::make_unique<PakFileHandle>();
    if (const PakRecord* record = IsReadingMode(mode) ? FindRecord(path) : nullptr) {
        file->entry = record->data;
        return file;
    }
    file->diskFile = platform::OpenFile(path, mode);
    return file->diskFile ? std::move(file) : nullptr;
}

const PakRecord* PakInterface::FindRecord(std::string_view path) const {
    const auto found = index.find(NormalizePath(path));
    return found != index.end() ? &found->second : nullptr;
}

std::vector<platform::FileInfo> PakInterface::FindFiles(std::string_view pattern) const {
    std::vector<platform::FileInfo> files;
    const std::string keyPattern = NormalizePath(pattern);
    for (const auto& [key, record] : index) {
        if (!MatchesWildcard(key, keyPattern)) continue;
        files.push_back({Lark::GetFileName(record.name), false, record.data.size(), record.writeTime});
    }

    const std::string namePattern = Lark::GetFileName(keyPattern);
    const std::string_view folder = pattern.substr(0, pattern.size() - Lark::GetFileName(pattern).size());
    for (auto& file : platform::ListFolder(folder).value_or(std::vector<platform::FileInfo>())) {
        const std::string key = Lark::ToUpper(file.name);
        if (key == namePattern || MatchesWildcard(key, namePattern)) files.push_back(std::move(file));
    }
    return files;
}

std::string PakInterface::NormalizePath(std::string_view path) {
    std::string spelled = InCapitalsWithBackslashes(path);
    if (spelled.starts_with('\\')) {
        const std::string here = InCapitalsWithBackslashes(Lark::AddTrailingSlash(Lark::GetCurrentFolder()));
        if (spelled.starts_with(here)) spelled.erase(0, here.size());
    }

    std::string key = spelled.starts_with('\\') ? "\\" : "";
    std::vector<size_t> nameStarts;
    for (size_t start = 0; start < spelled.size();) {
        const size_t end = std::min(spelled.find('\\', start), spelled.size());
        const std::string_view name = std::string_view(spelled).substr(start, end - start);
        if (name == ".." && !nameStarts.empty()) {
            key.resize(nameStarts.back());
            nameStarts.pop_back();
        } else if (!name.empty()) {
            if (name != "..") nameStarts.push_back(key.size());
            key.append(spelled, start, name.size() + 1);
        }
        start = end + 1;
    }
    return key;
}

PakInterface& GetPakInterface() {
    // Never destroyed: a loading thread may still be reading while the program exits.
    static auto& instance = *new PakInterface;
    return instance;
}
