// A folder that lives as long as a test.
#pragma once

#include <string>
#include <string_view>

namespace test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::string& Path() const { return path; }
    /// The full path of a name inside the folder.
    [[nodiscard]] std::string operator/(std::string_view name) const;

    /// Writes a file, making its folders, and returns its full path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    /// The file's bytes; empty when it is missing.
    [[nodiscard]] std::string Read(std::string_view name) const;

    /// Makes this the working folder until it is destroyed.
    void Enter();

private:
    std::string path;
    std::string formerWorkingFolder;
};

}  // namespace test
