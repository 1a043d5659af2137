/*
 * Works out which folder the program runs in and keeps it between starts. A folder counts as a
 * game folder when it holds the character file, which GameFolderFor checks for the chosen path and
 * for its parent. Remember stores the path as UTF-8 text and StartFolder reads it back.
 */
#include "app/game_folder.h"

#include "platform/settings.h"

namespace tavrel {

namespace fs = std::filesystem;

namespace game_folder {

namespace {

bool HoldsData(const fs::path& folder) {
  // With an error code the test gives false for an unreadable path instead of throwing.
  std::error_code error;
  return fs::is_regular_file(folder / CharacterFile(), error);
}

}  // namespace

fs::path CharacterFile() { return fs::path("data") / "Players.txt"; }

std::optional<fs::path> GameFolderFor(const fs::path& chosen) {
  std::error_code error;
  fs::path folder = fs::absolute(chosen, error).lexically_normal();
  if (error) return std::nullopt;
  // "/games/tav/" becomes "/games/tav", so that filename() below is not empty. A bare root has no
  // relative part and stays.
  if (folder.has_relative_path() && !folder.has_filename()) folder = folder.parent_path();  // a trailing '/'
  if (fs::is_regular_file(folder, error)) folder = folder.parent_path();
  if (HoldsData(folder)) return folder;
  // "/games/tav/data" gives "/games/tav".
  if (folder.filename() == "data" && HoldsData(folder.parent_path())) return folder.parent_path();
  return std::nullopt;
}

std::optional<fs::path> StartFolder(const std::optional<fs::path>& commandLine) {
  if (commandLine) return commandLine;
  const std::optional<std::string> remembered = Settings().Read(kSettingsKey);
  if (!remembered || remembered->empty()) return std::nullopt;
  const fs::path folder = FromUtf8(*remembered);
  std::error_code error;
  if (!fs::is_directory(folder, error)) return std::nullopt;
  return folder;
}

void Remember(const fs::path& folder) { Settings().Write(kSettingsKey, ToUtf8(folder)); }

std::string ToUtf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

fs::path FromUtf8(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

}  // namespace game_folder

}  // namespace tavrel
