// Reading an entry of an archive should cost little more than copying its bytes.
#include <cstring>
#include <string>

#include "base/pak/pak_interface.h"
#include "base/pak/pak_writer.h"
#include "figure.h"
#include "support/temp_folder.h"

namespace {

const bench::Figure kRead("archive entry read / memcpy", bench::AtMost(3), [] {
    const std::string picture(1024 * 768 * 4, 'p');
    const test::TempFolder folder;
    PakWriter writer;
    writer.Add("images/room.tga", picture);
    PakInterface pak;
    pak.AddPakFile(folder.Write("main.pak", writer.Bytes()));

    std::string bytes(picture.size(), '\0');
    benchmark::DoNotOptimize(bytes.data());
    const auto read = [&] {
        PakReadFile(bytes.data(), 1, bytes.size(), *pak.OpenFile("images/room.tga", "rb"));
    };
    const auto copy = [&] { std::memcpy(bytes.data(), picture.data(), bytes.size()); };
    return bench::Seconds(read) / bench::Seconds(copy);
});

}  // namespace
