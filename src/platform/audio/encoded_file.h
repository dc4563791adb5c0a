// A file in memory, read and sought the way the decoder libraries' callbacks expect.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace platform {

class EncodedFile {
public:
    explicit EncodedFile(std::string bytes) : bytes(std::move(bytes)) {}

    /// The file behind a callback's context pointer.
    static EncodedFile& From(void* context) { return *static_cast<EncodedFile*>(context); }

    size_t Read(void* destination, size_t size) {
        size = std::min(size, bytes.size() - position);
        std::copy_n(bytes.data() + position, size, static_cast<char*>(destination));
        position += size;
        return size;
    }

    /// The new position, or -1 when it would lie outside the file. `origin` is as for `fseek`.
    int64_t Seek(int64_t offset, int origin) {
        const int64_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? Tell() : std::ssize(bytes);
        if (offset < -base || offset > std::ssize(bytes) - base) return -1;
        position = static_cast<size_t>(base + offset);
        return Tell();
    }

    [[nodiscard]] int64_t Tell() const { return static_cast<int64_t>(position); }

private:
    std::string bytes;
    size_t position = 0;
};

}  // namespace platform
