# ICU's common and internationalisation libraries as one target, tavrel_icu: CMake's own ICU
# module first, pkg-config where that finds nothing.
find_package(ICU COMPONENTS uc i18n QUIET)
add_library(tavrel_icu INTERFACE)
if(ICU_FOUND)
  target_link_libraries(tavrel_icu INTERFACE ICU::uc ICU::i18n)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(ICU_PKG REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
  target_link_libraries(tavrel_icu INTERFACE PkgConfig::ICU_PKG)
endif()
