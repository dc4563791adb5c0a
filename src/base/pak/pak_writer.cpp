#include "base/pak/pak_writer.h"

#include <algorithm>
#include <iterator>

#include "base/byte_reader.h"
#include "base/diag/warning.h"
#include "base/pak/pak_format.h"
#include "base/paths.h"
#include "platform/files.h"

using namespace pak_format;

namespace {

template <class Number>
void Append(std::string& bytes, Number value) {
    for (size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

bool PakWriter::Add(std::string_view name, std::string_view bytes, int64_t writeTime) {
    if (name.size() > UINT8_MAX || bytes.size() > INT32_MAX) return false;
    Append<uint8_t>(table, 0);
    Append<uint8_t>(table, name.size());
    std::ranges::replace_copy(name, std::back_inserter(table), '/', '\\');
    Append<uint32_t>(table, bytes.size());
    Append<uint64_t>(table, (writeTime + kSecondsFrom1601To1970) * kFileTimesPerSecond);
    data += bytes;
    return true;
}

bool PakWriter::AddFolder(std::string_view folder, std::string_view namePrefix) {
    const auto entries = platform::ListFolder(folder);
    if (!entries) {
        Lark::WarnAboutFile(folder, "the folder cannot be listed");
        return false;
    }
    return std::ranges::all_of(*entries, [&](const platform::FileInfo& entry) {
        if (entry.name.starts_with('.')) return true;
        const std::string path = Lark::AddTrailingSlash(folder) + entry.name;
        const std::string name = Lark::AddTrailingSlash(namePrefix) + entry.name;
        if (entry.isFolder) return AddFolder(path, name);

        const auto bytes = platform::ReadWholeFile(path);
        if (bytes && Add(name, *bytes, entry.writeTime)) return true;
        Lark::WarnAboutFile(path,
                            bytes ? "its name or its size is too large for an archive" : "cannot be read");
        return false;
    });
}

std::string PakWriter::Bytes() const {
    std::string head;
    Append(head, kMagic);
    Append(head, kVersion);
    head += table;
    Append(head, kEndOfTable);

    std::string archive(head.size() + data.size(), '\0');
    CopyScrambling(Lark::AsBytes(head), archive.data());
    CopyScrambling(Lark::AsBytes(data), archive.data() + head.size());
    return archive;
}

bool PakWriter::Save(std::string_view path) const {
    return platform::ReplaceFile(path, Bytes());
}
