#include "base/pak/pak_file.h"

#include <algorithm>
#include <cstdio>

#include "base/pak/pak_format.h"
#include "base/pak/pak_interface.h"

PakFileHandle::~PakFileHandle() {
    platform::MappedFile::ReleasePages(entry);
}

PakFile PakOpenFile(std::string_view path, const char* mode) {
    return GetPakInterface().OpenFile(path, mode);
}

int PakSeekFile(PakFileHandle& file, int offset, int origin) {
    if (file.diskFile) return std::fseek(file.diskFile.get(), offset, origin);
    const int64_t size = std::ssize(file.entry);
    auto position = static_cast<int64_t>(file.position);
    switch (origin) {
        case SEEK_SET: position = offset; break;
        case SEEK_CUR: position += offset; break;
        case SEEK_END: position = size + offset; break;
        default: break;
    }
    file.position = std::clamp<int64_t>(position, 0, size);
    return 0;
}

int PakTellFile(PakFileHandle& file) {
    return file.diskFile ? static_cast<int>(std::ftell(file.diskFile.get()))
                         : static_cast<int>(file.position);
}

size_t PakReadFile(void* buffer, size_t elementSize, size_t count, PakFileHandle& file) {
    if (elementSize == 0 || count == 0) return 0;
    if (file.diskFile) return std::fread(buffer, elementSize, count, file.diskFile.get());
    auto bytes = file.entry.subspan(file.position);
    if (count <= bytes.size() / elementSize) bytes = bytes.first(count * elementSize);
    pak_format::CopyScrambling(bytes, buffer);
    file.position += bytes.size();
    return bytes.size() / elementSize;
}

int PakGetChar(PakFileHandle& file) {
    if (file.diskFile) return std::fgetc(file.diskFile.get());
    while (file.position < file.entry.size()) {
        const int character = file.entry[file.position++] ^ pak_format::kScramble;
        if (character != '\r') return character;
    }
    return EOF;
}

int PakUngetChar(int character, PakFileHandle& file) {
    if (file.diskFile) return std::ungetc(character, file.diskFile.get());
    if (file.position > 0) --file.position;
    return character;
}

char* PakGetString(std::span<char> buffer, PakFileHandle& file) {
    if (buffer.empty()) return nullptr;
    size_t length = 0;
    int character = 0;
    while (length + 1 < buffer.size() && character != '\n' && (character = PakGetChar(file)) != EOF) {
        buffer[length++] = static_cast<char>(character);
    }
    if (length == 0 && character == EOF) return nullptr;
    buffer[length] = '\0';
    return buffer.data();
}

bool PakAtEof(PakFileHandle& file) {
    return file.diskFile ? std::feof(file.diskFile.get()) != 0 : file.position >= file.entry.size();
}

std::optional<std::string> PakReadWholeFile(std::string_view path) {
    const PakRecord* record = GetPakInterface().FindRecord(path);
    if (!record) return platform::ReadWholeFile(path);
    std::string bytes(record->data.size(), '\0');
    pak_format::CopyScrambling(record->data, bytes.data());
    platform::MappedFile::ReleasePages(record->data);
    return bytes;
}
