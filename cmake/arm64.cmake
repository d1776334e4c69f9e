# Cross-compiles for 64-bit Arm Linux with Clang, against Debian's multiarch arm64 libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
# The system linker knows only this machine; mold links for both.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=mold)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# Tests and programs run through the user-mode emulator; the dynamic loader and libraries are the multiarch ones.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
