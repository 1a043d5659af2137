#include "platform/folder_picker.h"

namespace tavrel {

namespace {
FolderPickerPresenter* g_presenter = nullptr;
}  // namespace

void SetFolderPickerPresenter(FolderPickerPresenter* presenter) { g_presenter = presenter; }

INT_PTR CFolderPickerDialog::DoModal() {
  if (g_presenter == nullptr) return IDCANCEL;
  std::optional<std::string> chosen = g_presenter->Choose(title_, startFolder_);
  if (!chosen || chosen->empty()) return IDCANCEL;
  chosen_ = std::move(*chosen);
  return IDOK;
}

}  // namespace tavrel
