/*
 * Puts a modal folder chooser over the foremost dialog window and returns the chosen path as
 * UTF-8, or nullopt when the user gives up. Both ways of asking first refresh the open windows, so
 * that they show what the running handler has changed so far, then block until the chooser closes.
 * One takes existing folders only; the other also accepts the path of a folder still to be made,
 * and creates nothing itself.
 */
#include "platform/qt/folder_picker.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt/dialog_window.h"
#include "platform/qt/text.h"

namespace tavrel {

QtFolderPickerPresenter::QtFolderPickerPresenter() { SetFolderPickerPresenter(this); }

QtFolderPickerPresenter::~QtFolderPickerPresenter() { SetFolderPickerPresenter(nullptr); }

std::optional<std::string> QtFolderPickerPresenter::Choose(const std::string& titleGbk,
                                                           const std::string& startFolderUtf8) {
  DialogWindow::RefreshAll();
  QWidget* parent = DialogWindow::Foremost();
  const QString folder =
      QFileDialog::getExistingDirectory(parent, QStringFromGbk(titleGbk), QString::fromStdString(startFolderUtf8),
                                        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  // A cancelled chooser returns an empty string.
  if (folder.isEmpty()) return std::nullopt;
  return folder.toStdString();
}

namespace {

// A folder chooser that also takes the name of a folder not made yet, typed into its name field,
// where the folder it would go into exists: the chooser's own check would refuse it as not found.
class NewOrExistingFolderDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  QString Chosen() const { return chosen_; }

 protected:
  void accept() override {
    const QStringList files = selectedFiles();
    if (files.size() == 1) {
      const QFileInfo typed(files.first());
      // With /data present and /data/new not, typing /data/new is taken here; /data/a/new without
      // /data/a goes on to the chooser's own check.
      if (!typed.exists() && typed.dir().exists()) {
        chosen_ = typed.absoluteFilePath();
        // Calling QDialog's accept directly skips QFileDialog's check and still ends exec() with
        // Accepted.
        QDialog::accept();
        return;
      }
    }
    QFileDialog::accept();
    // QFileDialog may refuse the entry and stay open, so the path is kept only once the result
    // says Accepted.
    if (result() == QDialog::Accepted && !selectedFiles().isEmpty()) chosen_ = selectedFiles().first();
  }

 private:
  QString chosen_;
};

}  // namespace

std::optional<std::string> QtFolderPickerPresenter::ChooseNewOrExisting(const std::string& titleGbk,
                                                                        const std::string& startFolderUtf8) {
  DialogWindow::RefreshAll();
  NewOrExistingFolderDialog dialog(DialogWindow::Foremost(), QStringFromGbk(titleGbk),
                                   QString::fromStdString(startFolderUtf8));
  dialog.setObjectName(QStringLiteral("folder_chooser"));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.Chosen().isEmpty()) return std::nullopt;
  return dialog.Chosen().toStdString();
}

}  // namespace tavrel
