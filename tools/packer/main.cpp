// Packs the files below one or more folders into an archive, each under its path from its folder.
#include <cstdio>
#include <cstdlib>

#include "base/diag/warning.h"
#include "base/pak/pak_writer.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: packer ARCHIVE FOLDER...\n", stderr);
        return EXIT_FAILURE;
    }
    PakWriter writer;
    for (int i = 2; i < argc; ++i) {
        if (!writer.AddFolder(argv[i])) return EXIT_FAILURE;
    }
    if (writer.Save(argv[1])) return EXIT_SUCCESS;
    Lark::WarnAboutFile(argv[1], "cannot be written");
    return EXIT_FAILURE;
}
