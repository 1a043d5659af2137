# One interface target that carries the language level and warnings for every target.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

add_library(tavrel_common INTERFACE)
target_compile_features(tavrel_common INTERFACE cxx_std_20)
if(MSVC)
  # Sources are UTF-8; C4100 is the unused parameter that handlers often have.
  target_compile_options(tavrel_common INTERFACE /W4 /utf-8 /permissive- /wd4100)
else()
  target_compile_options(tavrel_common INTERFACE -Wall -Wextra -Wno-unused-parameter -Wshadow -Wold-style-cast
                                                 -Wnon-virtual-dtor -Woverloaded-virtual)
endif()

# Warnings as errors: on in the presets that scripts/test.sh builds (release, sanitize, tsan,
# windows), off by default so that another compiler's new warnings never break a user's own build.
option(TAVREL_WERROR "Treat compiler warnings as errors" OFF)
if(TAVREL_WERROR)
  if(MSVC)
    target_compile_options(tavrel_common INTERFACE /WX)
  else()
    target_compile_options(tavrel_common INTERFACE -Werror)
  endif()
endif()

# The distribution's hardening (as Debian's dpkg-buildflags with hardening=+all gives it): stack
# protection, checked string and memory functions in optimised builds, read-only relocations
# bound at start. On by default with GCC and clang on ELF systems, except in the sanitizer builds.
if(NOT WIN32 AND NOT APPLE AND NOT MSVC AND NOT TAVREL_SANITIZE AND NOT TAVREL_SANITIZE_THREAD)
  set(tavrel_hardening_default ON)
else()
  set(tavrel_hardening_default OFF)
endif()
option(TAVREL_HARDENING "Build with the distribution's hardening flags (-D_FORTIFY_SOURCE=2, -z now ...)"
       ${tavrel_hardening_default})
if(TAVREL_HARDENING)
  include(CheckCXXCompilerFlag)
  target_compile_options(tavrel_common INTERFACE -fstack-protector-strong)
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "tavrel_has${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
      target_compile_options(tavrel_common INTERFACE ${flag})
    endif()
  endforeach()
  target_compile_definitions(tavrel_common INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  target_link_options(tavrel_common INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()

# Windows: <windows.h> without its rarely used parts and without its min/max macros.
if(WIN32)
  target_compile_definitions(tavrel_common INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX)
endif()

if(TAVREL_SANITIZE AND MSVC)
  target_compile_options(tavrel_common INTERFACE /fsanitize=address)
elseif(TAVREL_SANITIZE)
  target_compile_options(tavrel_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
  target_link_options(tavrel_common INTERFACE -fsanitize=address,undefined)
  target_compile_definitions(tavrel_common INTERFACE TAVREL_SANITIZE=1)
endif()

if(TAVREL_SANITIZE_THREAD)
  target_compile_options(tavrel_common INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(tavrel_common INTERFACE -fsanitize=thread)
  target_compile_definitions(tavrel_common INTERFACE TAVREL_SANITIZE_THREAD=1)
endif()

# With the fuzz targets (TAVREL_FUZZ, which also turns TAVREL_SANITIZE on) every target is also
# instrumented for the fuzzer, so one build serves the tests and the fuzz targets; only the fuzz
# targets link the fuzzer's main.
if(TAVREL_FUZZ)
  target_compile_options(tavrel_common INTERFACE -fsanitize=fuzzer-no-link)
endif()
