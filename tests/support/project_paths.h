// Where tests find the project's own files and programs.
#pragma once

#include <string>

namespace test {

/// The root of the repository.
std::string SourceDir();
/// The build folder that this test program came from.
std::string BinaryDir();
/// The Python interpreter that has Pillow and cairo.
std::string Python();

}  // namespace test
