#pragma once
// Paths and the program's UTF-8 text. Every path the program takes from a person (a command
// line, a setting) is UTF-8 and becomes a path through PathFromUtf8, and every path it shows
// becomes text through PathToUtf8: on Windows, where paths are UTF-16, a Chinese folder name
// arrives whole; elsewhere the bytes pass as they are, whatever they hold.
#include <filesystem>
#include <string>
#include <string_view>

namespace tavrel {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string PathToUtf8(const std::filesystem::path& path);
// The same with '/' between the names on every system.
std::string GenericPathToUtf8(const std::filesystem::path& path);
// The file `name` in the folder a person named (both UTF-8), as a message shows it: on Windows
// with the system's own separator throughout (C:\表格\characters.csv, never C:\表格/characters.csv),
// elsewhere FOLDER/NAME.
std::string ShownPathInFolder(std::string_view folderUtf8, std::string_view nameUtf8);

}  // namespace tavrel
