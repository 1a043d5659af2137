# One interface target that carries the language level and warnings for every target.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

add_library(tavrel_common INTERFACE)
target_compile_features(tavrel_common INTERFACE cxx_std_20)
target_compile_options(tavrel_common INTERFACE -Wall -Wextra -Wno-unused-parameter)

if(TAVREL_SANITIZE)
  target_compile_options(tavrel_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
  target_link_options(tavrel_common INTERFACE -fsanitize=address,undefined)
endif()
