# The system's libraries, each as a target named PkgConfig::<module>.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
foreach(module sdl2 tinyxml libpng libjpeg libopenjp2 vorbisidec libmpg123 libopenmpt freetype2 fontconfig
               libutf8proc pixman-1 x11 xscrnsaver)
    pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
    # A definition that only some files get would keep them from using the precompiled headers.
    set_property(TARGET PkgConfig::${module} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endforeach()

# Debian's own interpreter is the one that sees Debian's Pillow and cairo.
find_program(PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(PYTHON python3 REQUIRED)
