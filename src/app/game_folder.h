#pragma once
// The game folder: the folder whose `data` sub-folder holds the game files, and the one the
// window works in (its load reads that folder's data/...). The folder chosen in the
// window is remembered in the settings and is where the next start works, unless a folder is
// given on the command line.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

namespace game_folder {

// The settings key of the remembered folder.
constexpr std::string_view kSettingsKey = "folder";

// The file that the load cannot do without, relative to the game folder.
std::filesystem::path CharacterFile();

// The game folder meant by a folder the user chose or dropped: the folder itself when its data
// sub-folder holds the character file; its parent when the chosen folder is that data folder;
// the folder of a dropped file, judged the same way. Nothing when none of these holds the data.
std::optional<std::filesystem::path> GameFolderFor(const std::filesystem::path& chosen);

// Where the program starts working: the command line's folder when one is given, otherwise the
// remembered folder while it still exists, otherwise nothing (the window works in the current
// folder).
std::optional<std::filesystem::path> StartFolder(const std::optional<std::filesystem::path>& commandLine);

void Remember(const std::filesystem::path& folder);

// Paths as UTF-8 text and back, the same on every system.
std::string ToUtf8(const std::filesystem::path& path);
std::filesystem::path FromUtf8(std::string_view utf8);

}  // namespace game_folder

}  // namespace tavrel
