// What every image reader must do with any file at all.
#pragma once

#include "base/diag/warning.h"
#include "display/imagelib/codec.h"
#include "input_file.h"

namespace fuzz {

/// A reader gives a whole picture, or nothing and a warning that names the file.
template <class Reader>
int ReadImage(Reader read, const uint8_t* data, size_t size, std::string_view extension) {
    const Lark::WarningCapture quiet;
    const std::string path = WriteInputFile(data, size, extension);
    const auto image = read(path);
    Require(!image || ImageLib::IsWhole(*image), "an image has as many pixels as its size says");
    Require(image || quiet.Mentions(path), "a file that does not load is named in a warning");
    return 0;
}

}  // namespace fuzz
