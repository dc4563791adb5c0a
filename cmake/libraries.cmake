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

# libbacktrace comes with g++ and lies beside its own headers, where other compilers do not look.
add_library(Backtrace::backtrace INTERFACE IMPORTED)
set_property(TARGET Backtrace::backtrace PROPERTY INTERFACE_LINK_LIBRARIES backtrace)
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    execute_process(COMMAND gcc -print-file-name=include OUTPUT_VARIABLE gcc_headers
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    find_path(BACKTRACE_HEADER_DIR backtrace.h PATHS ${gcc_headers} NO_DEFAULT_PATH REQUIRED)
    # Only that one header: the rest of the folder belongs to g++.
    file(COPY ${BACKTRACE_HEADER_DIR}/backtrace.h DESTINATION ${CMAKE_BINARY_DIR}/backtrace)
    set_property(TARGET Backtrace::backtrace PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/backtrace)
endif()
