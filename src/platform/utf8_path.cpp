/*
 * Converts between paths and UTF-8 text; on Windows the text travels as char8_t strings, since a
 * path built from plain char is read there in the system's code page.
 */
#include "platform/utf8_path.h"

namespace tavrel {

namespace fs = std::filesystem;

fs::path PathFromUtf8(std::string_view utf8) {
#ifdef _WIN32
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
#else
  return fs::path(std::string(utf8));  // the system's own bytes, whether or not they are UTF-8
#endif
}

std::string PathToUtf8(const fs::path& path) {
#ifdef _WIN32
  // u8string gives char8_t text, which does not convert to std::string, so it is copied byte for
  // byte.
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
#else
  return path.string();
#endif
}

std::string GenericPathToUtf8(const fs::path& path) {
#ifdef _WIN32
  const std::u8string text = path.generic_u8string();
  return std::string(text.begin(), text.end());
#else
  return path.generic_string();
#endif
}

std::string ShownPathInFolder(std::string_view folderUtf8, std::string_view nameUtf8) {
#ifdef _WIN32
  fs::path path = PathFromUtf8(folderUtf8) / PathFromUtf8(nameUtf8);
  return PathToUtf8(path.make_preferred());
#else
  return std::string(folderUtf8) + '/' + std::string(nameUtf8);
#endif
}

}  // namespace tavrel
