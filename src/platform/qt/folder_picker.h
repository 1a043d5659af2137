#pragma once
// The folder chooser on screen: the system's own where it has one, modal over the newest open
// dialog window.
#include "platform/folder_picker.h"

namespace tavrel {

// Installs itself as the folder chooser's presenter for its lifetime.
class QtFolderPickerPresenter : public FolderPickerPresenter {
 public:
  QtFolderPickerPresenter();
  ~QtFolderPickerPresenter() override;
  std::optional<std::string> Choose(const std::string& titleGbk, const std::string& startFolderUtf8) override;
  std::optional<std::string> ChooseNewOrExisting(const std::string& titleGbk,
                                                 const std::string& startFolderUtf8) override;
};

}  // namespace tavrel
