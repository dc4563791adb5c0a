// Damaged JPEG 2000 files for the image reader.
#include "image_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::ReadImage(ImageLib::ReadJ2KImage, data, size, ".j2k");
}
