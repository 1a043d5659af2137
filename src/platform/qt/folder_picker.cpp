/*
 * Shows a modal Qt dialog for choosing a directory and hands the chosen path back as UTF-8.
 */
#include "platform/qt/folder_picker.h"

#include <QFileDialog>

#include "platform/qt/dialog_window.h"
#include "platform/qt/text.h"

namespace tavrel {

QtFolderPickerPresenter::QtFolderPickerPresenter() { SetFolderPickerPresenter(this); }

QtFolderPickerPresenter::~QtFolderPickerPresenter() { SetFolderPickerPresenter(nullptr); }

std::optional<std::string> QtFolderPickerPresenter::Choose(const std::string& titleGbk,
                                                           const std::string& startFolderUtf8) {
  // The chooser runs its own event loop inside a handler, so the windows must show that handler's
  // changes first.
  DialogWindow::RefreshAll();
  QWidget* parent = DialogWindow::Foremost();
  const QString folder =
      QFileDialog::getExistingDirectory(parent, QStringFromGbk(titleGbk), QString::fromStdString(startFolderUtf8),
                                        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  // Cancelling gives an empty string, so the caller sees nullopt and not an empty path.
  if (folder.isEmpty()) return std::nullopt;
  return folder.toStdString();
}

}  // namespace tavrel
