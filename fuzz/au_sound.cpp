// Damaged AU files for the sound reader.
#include "base/diag/warning.h"
#include "input_file.h"
#include "sound/sound_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Lark::WarningCapture quiet;
    const std::string path = fuzz::WriteInputFile(data, size, ".au");
    if (const auto sample = Lark::ReadSnd(path))
        fuzz::Require(sample->IsPlayable(), "a sound that loads can be played");
    return 0;
}
