# Cross-building the Windows programs on Linux with MinGW-w64 (Debian: g++-mingw-w64-x86-64-posix,
# the POSIX thread model, which std::thread needs):
#   cmake --preset windows -DTAVREL_TEXT_TABLES=<a Linux build>/src/platform/generated
# scripts/build-windows.sh does it all. The programs are linked with the C++ runtime inside, so
# tavrel-cli.exe runs with no DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(tavrel_mingw x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${tavrel_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${tavrel_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${tavrel_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${tavrel_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Tests run under wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
