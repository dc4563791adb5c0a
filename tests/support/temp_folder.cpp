#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace test {

TempFolder::TempFolder() : path(fs::temp_directory_path() / "lark-test-XXXXXX") {
    if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot create " + path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!formerWorkingFolder.empty()) fs::current_path(formerWorkingFolder, ignored);
    fs::remove_all(path, ignored);
}

std::string TempFolder::operator/(std::string_view name) const {
    return fs::path(path) / name;
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempFolder::Read(std::string_view name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(*this / name, std::ios::binary).rdbuf();
    return bytes.str();
}

void TempFolder::Enter() {
    if (formerWorkingFolder.empty()) formerWorkingFolder = fs::current_path();
    fs::current_path(path);
}

}  // namespace test
