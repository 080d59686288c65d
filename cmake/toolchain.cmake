# Language, warnings and output folders, the same for every target.

option(TUSSEL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(TUSSEL_FUZZ "Build the libFuzzer programs of tests/fuzz (needs clang)" OFF)
option(TUSSEL_SIM_ONLY "Build only the simulation and tussel-sim, without recording: for another processor" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Designated initialisers that leave fields at their defaults are the usual way to build a record here.
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports overlapping copies inside std::string's operator+ where there are none (GCC bug 105329).
    add_compile_options(-Wshadow=local -Wno-restrict)
endif()
if(NOT CMAKE_CROSSCOMPILING)
    # The cross compiler finds no mold of its own processor, and links the one small program it builds well enough.
    add_link_options(-fuse-ld=mold)
endif()

if(TUSSEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(TUSSEL_SANITIZE _GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(TUSSEL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()
