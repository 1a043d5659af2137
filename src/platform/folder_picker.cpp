/*
 * Passes the title and start folder to the installed presenter and keeps the folder it returns.
 */
#include "platform/folder_picker.h"

namespace tavrel {

namespace {
FolderPickerPresenter* g_folderPicker = nullptr;
}  // namespace

void SetFolderPickerPresenter(FolderPickerPresenter* presenter) { g_folderPicker = presenter; }

INT_PTR CFolderPickerDialog::DoModal() {
  if (g_folderPicker == nullptr) return IDCANCEL;
  std::optional<std::string> chosen = allowNew_ ? g_folderPicker->ChooseNewOrExisting(title_, startFolder_)
                                                : g_folderPicker->Choose(title_, startFolder_);
  // An empty path counts as cancelled; chosen_ then still holds the folder from an earlier run.
  if (!chosen || chosen->empty()) return IDCANCEL;
  chosen_ = std::move(*chosen);
  return IDOK;
}

}  // namespace tavrel
