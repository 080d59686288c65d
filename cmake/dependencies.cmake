# Third-party libraries. All come from the Debian packages in packages.txt.

# What the simulation needs, in every build.
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)

if(TUSSEL_SIM_ONLY)
    # The simulation alone, for another processor, where only libcrypto is compiled for it (see cmake/aarch64.cmake):
    # fmt and spdlog are used header-only.
    add_library(fmt::fmt INTERFACE IMPORTED)
    target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)
    add_library(spdlog::spdlog INTERFACE IMPORTED)
    target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL)
    target_link_libraries(spdlog::spdlog INTERFACE fmt::fmt)
    # The simulation opens no archive: base/zip_archive.cpp compiles against the headers, and no program here links it.
    add_library(PkgConfig::LIBZIP INTERFACE IMPORTED)
    return()
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)

find_package(CURL REQUIRED)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)

find_package(Freetype REQUIRED)
find_file(DISPLAY_FONT LeagueSpartan-Black.otf PATH_SUFFIXES share/fonts/opentype/league-spartan REQUIRED)
find_file(BODY_FONT OpenSans-Bold.ttf PATH_SUFFIXES share/fonts/truetype/open-sans REQUIRED)
find_package(glm REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(SQLiteCpp REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

find_package(benchmark REQUIRED)
# The yardstick of our physics step, for tussel-bench alone.
find_package(box2d 2.4 REQUIRED)
find_package(GTest REQUIRED)
