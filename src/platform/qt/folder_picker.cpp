#include "platform/qt/folder_picker.h"

#include <QFileDialog>

#include "platform/qt/dialog_window.h"
#include "platform/qt/text.h"

namespace tavrel {

QtFolderPickerPresenter::QtFolderPickerPresenter() { SetFolderPickerPresenter(this); }

QtFolderPickerPresenter::~QtFolderPickerPresenter() { SetFolderPickerPresenter(nullptr); }

std::optional<std::string> QtFolderPickerPresenter::Choose(const std::string& titleGbk,
                                                           const std::string& startFolderUtf8) {
  const auto& open = DialogWindow::OpenWindows();
  for (DialogWindow* window : open) window->RefreshControls();
  QWidget* parent = open.empty() ? nullptr : open.back();
  const QString folder =
      QFileDialog::getExistingDirectory(parent, QStringFromGbk(titleGbk), QString::fromStdString(startFolderUtf8));
  if (folder.isEmpty()) return std::nullopt;
  return folder.toStdString();
}

}  // namespace tavrel
