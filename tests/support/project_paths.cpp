#include "support/project_paths.h"

namespace test {

std::string SourceDir() {
    return SOURCE_DIR;
}

std::string BinaryDir() {
    return BINARY_DIR;
}

std::string Python() {
    return PYTHON;
}

}  // namespace test
