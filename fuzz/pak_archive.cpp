// Damaged archives, opened and every entry read through in every way.
#include <array>

#include "base/diag/warning.h"
#include "base/pak/pak_interface.h"
#include "input_file.h"

namespace {

/// Every way of reading an entry, to its end.
void ReadThrough(PakFileHandle& file) {
    std::array<char, 64> line{};
    while (PakGetString(line, file)) {
    }
    PakSeekFile(file, -7, SEEK_END);
    PakUngetChar(PakGetChar(file), file);
    std::array<uint32_t, 3> numbers{};
    while (PakReadFile(numbers.data(), sizeof(numbers[0]), numbers.size(), file) > 0) {
    }
    fuzz::Require(PakAtEof(file), "reading runs to the end of an entry");
    PakSeekFile(file, 1 << 30, SEEK_SET);
    fuzz::Require(PakTellFile(file) == std::ssize(file.entry), "seeking stops at the end");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Lark::WarningCapture quiet;
    const std::string path = fuzz::WriteInputFile(data, size, ".pak");
    PakInterface archives;
    if (!archives.AddPakFile(path))
        fuzz::Require(quiet.Mentions(path), "a damaged archive is named in a warning");

    for (const platform::FileInfo& found : archives.FindFiles("*")) {
        const PakRecord* record = archives.FindRecord(found.name);
        if (!record) continue;
        const PakFile file = archives.OpenFile(found.name, "rb");
        fuzz::Require(file && file->entry.data() == record->data.data(), "an entry opens as itself");
        ReadThrough(*file);
    }
    return 0;
}
