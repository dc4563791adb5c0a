# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

set(LARK_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
option(LARK_WERROR "Treat warnings as errors" ON)

# Fused multiply-adds would round differently from one processor to the next.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -ffp-contract=off")

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
set(LARK_GCC $<STREQUAL:${CMAKE_CXX_COMPILER_ID},GNU>)
# g++ 12 reports overlaps inside std::string that do not exist.
add_compile_options($<${LARK_GCC}:-Wno-restrict>)
if(LARK_WERROR)
    add_compile_options(-Werror)
endif()

if(LARK_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -ffp-contract=off -fno-omit-frame-pointer")
    add_compile_options(-fsanitize=${LARK_SANITIZE} -fno-sanitize-recover=all
                        $<${LARK_GCC}:-Wno-maybe-uninitialized>)
    add_compile_definitions(_GLIBCXX_ASSERTIONS LARK_SANITIZED)
    add_link_options(-fsanitize=${LARK_SANITIZE})
endif()

# These settings let several checkouts share one cache, precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
    # clang's precompiled headers hold the checkout's own path, which the cache cannot take out of what it
    # compares, so that every file that used one would be compiled again in a checkout elsewhere.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Parsing the standard library is most of the time that a small file takes to compile.
set(LARK_STANDARD_HEADERS
    <algorithm> <array> <atomic> <cmath> <cstdint> <functional> <map> <memory> <mutex> <optional>
    <set> <span> <string> <string_view> <unordered_map> <utility> <vector>)

# Makes a target whose precompiled headers other targets with the same flags can reuse.
function(lark_precompiled_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
