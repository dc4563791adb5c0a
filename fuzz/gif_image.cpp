// Damaged GIF files for the image reader.
#include "image_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::ReadImage(ImageLib::ReadGIFImage, data, size, ".gif");
}
