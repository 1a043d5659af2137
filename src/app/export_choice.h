#pragma once
// What "导出网页..." and "导出表格..." share: the refusal when nothing is loaded, the folder chosen
// (and, once written into, remembered for the next export of its kind), and the texts of their messages.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tavrel {

namespace export_choice {

// True, after saying so in a message box, when no characters are loaded: nothing to export.
bool RefuseWhenNothingLoaded();

// The folder chosen in the folder chooser titled `titleUtf8`, which opens where the last export
// of this kind went (the settings key `key`), else in the game folder `gameFolder`; a folder not
// made yet may be named (the export makes it). Nothing when cancelled.
std::optional<std::filesystem::path> ChooseFolder(const char* titleUtf8, const char* key,
                                                  const std::filesystem::path& gameFolder);
// Keeps `folder` under `key` for the next export of its kind: called once it was written into,
// so that a folder the user declined or that could not be written is not offered again.
void RememberFolder(const char* key, const std::filesystem::path& folder);

// `textUtf8` with its "%s" filled with `valueUtf8`, in GBK for the message box.
std::string FilledGbk(const char* textUtf8, const std::string& valueUtf8);
// A folder as UTF-8 text.
std::string FolderUtf8(const std::filesystem::path& folder);
// A size for people: "512 字节", "3.4 KB", "1.2 MB".
std::string SizeText(uint64_t bytes);

}  // namespace export_choice

}  // namespace tavrel
