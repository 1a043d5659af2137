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
  target_compile_options(tavrel_common INTERFACE -Wall -Wextra -Wno-unused-parameter)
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
endif()

# With the fuzz targets (TAVREL_FUZZ, which also turns TAVREL_SANITIZE on) every target is also
# instrumented for the fuzzer, so one build serves the tests and the fuzz targets; only the fuzz
# targets link the fuzzer's main.
if(TAVREL_FUZZ)
  target_compile_options(tavrel_common INTERFACE -fsanitize=fuzzer-no-link)
endif()
