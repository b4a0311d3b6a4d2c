# How everything is compiled and where it lands.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(VELLAMORA_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets) # what ships with the app: art, sounds and scripts
set(VELLAMORA_PACKS_DIR ${PROJECT_BINARY_DIR}/packs)   # what the local server offers for download
set(VELLAMORA_TEXTURE_KEY 7c1e5a93d04b86f2a9573ec8216fb0d4 CACHE STRING "Encrypts the .pvr textures: 32 hex digits")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

# Designated initialisers leave members out on purpose, and GCC 12 misreads std::string's operator+ as overlapping.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)
add_compile_options(-pthread -fno-semantic-interposition)
add_link_options(-pthread -fuse-ld=mold)

set(VELLAMORA_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(VELLAMORA_SANITIZERS)
    add_compile_options(-fsanitize=${VELLAMORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${VELLAMORA_SANITIZERS})

    # Every program carries the sanitizers' settings, however it is started.
    add_library(sanitizer_settings INTERFACE)
    target_sources(sanitizer_settings INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/Sanitizers.cpp>)
    link_libraries(sanitizer_settings)
endif()

# Sets `variable` to every source file below the current folder.
function(collect_sources variable)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the standard library, and any further system headers given, for a target. The project's own headers stay
# out, so that changing one rebuilds only the files that use it.
function(precompile_system_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
        <mutex> <numeric> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <vector> ${ARGN})
endfunction()
