# Builds for 64-bit ARM, the phones' processor, with Debian's cross compiler; qemu-user runs what it makes.
#
# Meant for the simulation alone (TUSSEL_SIM_ONLY): the host's header-only libraries serve as they are, and the one
# compiled library the simulation links, libcrypto, is the arm64 package unpacked into build/arm64-sysroot by
# scripts/common.sh (unpack_arm64_libraries). Programs are linked statically, so qemu needs no ARM root to run them.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE here)
cmake_path(GET here PARENT_PATH root)
set(TUSSEL_ARM64_SYSROOT ${root}/build/arm64-sysroot)
set(OPENSSL_INCLUDE_DIR ${TUSSEL_ARM64_SYSROOT}/usr/include)
set(OPENSSL_CRYPTO_LIBRARY ${TUSSEL_ARM64_SYSROOT}/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/libcrypto.a)
set(OPENSSL_SSL_LIBRARY ${TUSSEL_ARM64_SYSROOT}/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/libssl.a)
set(CMAKE_CXX_FLAGS_INIT "-isystem ${TUSSEL_ARM64_SYSROOT}/usr/include/${CMAKE_LIBRARY_ARCHITECTURE}")
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
