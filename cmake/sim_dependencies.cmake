# The libraries of the simulation alone (TUSSEL_SIM_ONLY), for a build for another processor, where only libcrypto is
# compiled for it (see cmake/aarch64.cmake): fmt and spdlog are used header-only.

find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)

add_library(fmt::fmt INTERFACE IMPORTED)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)
add_library(spdlog::spdlog INTERFACE IMPORTED)
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL)
target_link_libraries(spdlog::spdlog INTERFACE fmt::fmt)
# The simulation opens no archive: base/zip_archive.cpp compiles against the headers, and no program here links it.
add_library(PkgConfig::LIBZIP INTERFACE IMPORTED)
