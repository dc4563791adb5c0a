#include "sound/field_reader.h"

#include <algorithm>
#include <cstdio>

namespace Lark {

FieldReader::FieldReader(const std::string& path) : file(PakOpenFile(path)) {
    if (!file) return;
    PakSeekFile(*file, 0, SEEK_END);
    size = static_cast<size_t>(std::max(PakTellFile(*file), 0));
    MoveTo(0);
}

void FieldReader::MoveTo(size_t newPosition) {
    if (file && newPosition <= size && PakSeekFile(*file, static_cast<int>(newPosition), SEEK_SET) == 0) {
        position = newPosition;
    } else {
        file.reset();
    }
}

std::vector<uint8_t> FieldReader::Bytes(size_t count) {
    if (count == 0) return {};
    if (file && count <= size - position) {
        std::vector<uint8_t> bytes(count);
        position += count;
        if (PakReadFile(bytes.data(), 1, count, *file) == count) return bytes;
    }
    file.reset();
    return {};
}

std::string FieldReader::Text(size_t length) {
    const std::vector<uint8_t> bytes = Bytes(length);
    return {bytes.begin(), bytes.end()};
}

}  // namespace Lark
