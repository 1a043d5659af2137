#pragma once
// The system's folder chooser. The window program installs a presenter that puts it on screen;
// without one (headless, tavrel-cli) every choice is cancelled at once.
#include <optional>
#include <string>
#include <string_view>

#include "platform/win_types.h"

namespace tavrel {

class FolderPickerPresenter {
 public:
  virtual ~FolderPickerPresenter() = default;
  // The folder the user chose (UTF-8), or nothing when they cancelled.
  virtual std::optional<std::string> Choose(const std::string& titleGbk, const std::string& startFolderUtf8) = 0;
  // The same, where a folder that does not exist yet may be named too (a folder to write into,
  // made when it is written). A chooser that cannot take such a name offers existing ones only.
  virtual std::optional<std::string> ChooseNewOrExisting(const std::string& titleGbk,
                                                         const std::string& startFolderUtf8) {
    return Choose(titleGbk, startFolderUtf8);
  }
};

void SetFolderPickerPresenter(FolderPickerPresenter* presenter);  // null: headless

class CFolderPickerDialog {
 public:
  // The chooser opens in `startFolderUtf8` (empty: wherever the system likes).
  explicit CFolderPickerDialog(std::string_view startFolderUtf8 = {}) : startFolder_(startFolderUtf8) {}

  void SetTitle(std::string_view titleGbk) { title_.assign(titleGbk); }
  // A folder that does not exist yet may be chosen too (it is made when written into).
  void AllowNewFolder() { allowNew_ = true; }
  // IDOK once a folder was chosen, IDCANCEL otherwise.
  INT_PTR DoModal();
  const std::string& GetFolderPath() const { return chosen_; }  // UTF-8; empty until chosen

 private:
  std::string startFolder_;
  std::string title_;
  std::string chosen_;
  bool allowNew_ = false;
};

}  // namespace tavrel
