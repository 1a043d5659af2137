/*
 * Gathers the steps and texts that exports have in common. ChooseFolder only reads the remembered
 * folder; storing one is the separate RememberFolder, so the caller decides when a choice counts.
 * Paths are kept in the settings as UTF-8, while message texts end up in GBK.
 */
#include "app/export_choice.h"

#include <cstdio>
#include <system_error>

#include "app/game_folder.h"
#include "platform/folder_picker.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/text_codec.h"
#include "store/current_store.h"
#include "store/text_helpers.h"

namespace tavrel::export_choice {

namespace fs = std::filesystem;

namespace {
constexpr const char* kNothingLoaded = "没有可导出的数据：请先打开游戏文件夹或分析文件。";
}  // namespace

bool RefuseWhenNothingLoaded() {
  if (!g_players.empty()) return false;
  ShowMessageBox(GbkText(kNothingLoaded));
  return true;
}

std::optional<fs::path> ChooseFolder(const char* titleUtf8, const char* key, const fs::path& gameFolder) {
  // Only a missing key leads to the game folder; a remembered folder is passed on without a check
  // that it still exists.
  const std::string start = Settings().Read(key).value_or(FolderUtf8(gameFolder));
  CFolderPickerDialog picker(start);
  picker.SetTitle(GbkText(titleUtf8));
  picker.AllowNewFolder();
  if (picker.DoModal() != IDOK) return std::nullopt;
  return game_folder::FromUtf8(picker.GetFolderPath());
}

void RememberFolder(const char* key, const fs::path& folder) { Settings().Write(key, FolderUtf8(folder)); }

std::string FilledGbk(const char* textUtf8, const std::string& valueUtf8) {
  // The value goes in while both texts are UTF-8, and the whole is converted once, so encodings
  // never mix.
  return Utf8ToGbk(FillPlaceholder(textUtf8, valueUtf8));
}

std::string FolderUtf8(const fs::path& folder) { return game_folder::ToUtf8(folder); }

// In thousands, as tavrel-cli's summary counts them.
std::string SizeText(uint64_t bytes) {
  char text[32];
  if (bytes < 1000) {
    std::snprintf(text, sizeof text, "%llu 字节", static_cast<unsigned long long>(bytes));
  } else if (bytes < 1000 * 1000) {
    // The unit is chosen before rounding: 1000 gives "1.0 KB" and 999999 gives "1000.0 KB", not
    // "1.0 MB".
    std::snprintf(text, sizeof text, "%.1f KB", static_cast<double>(bytes) / 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
  }
  return text;
}

}  // namespace tavrel::export_choice
