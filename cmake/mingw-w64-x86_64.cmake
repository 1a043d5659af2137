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
# The static Qt for MinGW-w64 that scripts/build-qt-mingw.sh builds (its folder in TAVREL_QT_MINGW)
# is searched like the MinGW-w64 root; its tools (moc, uic, rcc) are the build machine's own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVREL_QT_MINGW)
if(TAVREL_QT_MINGW)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TAVREL_QT_MINGW})
  set(QT_HOST_PATH /usr CACHE PATH "")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Tests run under wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
