// Gives the bytes of one fuzzing run to readers that open files by their path.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

/// A file of this process's own, in memory where the system allows, that each call overwrites.
inline std::string WriteInputFile(const uint8_t* data, size_t size, std::string_view extension) {
    struct Folder {
        Folder() { std::filesystem::create_directories(path); }
        ~Folder() { std::filesystem::remove_all(path); }
        const std::filesystem::path path =
            (std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                       : std::filesystem::temp_directory_path()) /
            ("lark-fuzz-" + std::to_string(getpid()));
    };
    static const Folder folder;
    std::string path = (folder.path / "input").string().append(extension);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

/// For findings of our own: libFuzzer reports the abort with the input that caused it.
inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "Broken promise: %s\n", what);
    std::abort();
}

}  // namespace fuzz
