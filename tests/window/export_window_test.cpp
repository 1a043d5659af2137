// "导出表格..." and "导出网页..." through the widgets: the menu entry, the progress window over the
// main window (modal, with its bar), its end, the report box, and 取消 on the progress window.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>

#include "app/game_folder.h"
#include "platform/folder_picker.h"
#include "platform/qt/progress_window.h"
#include "resources/resources.h"
#include "support/fixture.h"
#include "support/memory_settings.h"
#include "window_fixture.h"

using namespace tavrel;

namespace fs = std::filesystem;

namespace tavrel::test {
namespace {

class OutPicker : public FolderPickerPresenter {
 public:
  explicit OutPicker(fs::path folder) : folder_(std::move(folder)) { SetFolderPickerPresenter(this); }
  ~OutPicker() override { SetFolderPickerPresenter(nullptr); }
  std::optional<std::string> Choose(const std::string&, const std::string&) override {
    return game_folder::ToUtf8(folder_);
  }
  fs::path folder_;
};

// What the progress window looked like while it was up.
struct ProgressSeen {
  bool shown = false;
  bool applicationModal = false;
  bool mainBlocked = false;
  QString title;
  int barMaximum = -1;
};

QWidget* ProgressWindowShown() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QStringLiteral("progress_window") && widget->isVisible()) return widget;
  }
  return nullptr;
}

class ExportWindowTest : public WindowTest {
 protected:
  ExportWindowTest() : picker_(folder_.Root() / "out") {
    WriteSmallWorld(folder_);
    OpenMain(folder_.Root());
    ChooseMenu(ID_LOAD_ALL);
  }

  // Runs the menu command, looking at the progress window whenever events are taken; with
  // `cancel`, clicks its 取消 the first time it is seen.
  ProgressSeen Run(UINT command, bool cancel) {
    ProgressSeen seen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      QWidget* window = ProgressWindowShown();
      if (window == nullptr || seen.shown) return;
      seen.shown = true;
      seen.applicationModal = window->windowModality() == Qt::ApplicationModal;
      seen.mainBlocked = QApplication::activeModalWidget() == window && Main().IsBlocked();
      seen.title = window->windowTitle();
      if (auto* bar = window->findChild<QProgressBar*>(QStringLiteral("progress_bar")))
        seen.barMaximum = bar->maximum();
      if (cancel) QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("progress_cancel")), Qt::LeftButton);
    });
    look.start(0);
    ChooseMenu(command);
    look.stop();
    return seen;
  }

  DataFolder folder_;
  MemorySettings settings_;
  OutPicker picker_;
  QtProgressPresenter progress_;
};

TEST_F(ExportWindowTest, progress_window_is_modal_over_the_main_window_and_ends_with_the_report) {
  struct Case {
    UINT command;
    const char* title;
    const char* written;  // a file the export writes
    const char* report;
  };
  for (const Case& c : {Case{ID_EXPORT_TABLES, "导出表格", "characters.csv", "表格已写入"},
                        Case{ID_EXPORT_SITE, "导出网页", "index.html", "网页已写入"}}) {
    SCOPED_TRACE(c.title);
    picker_.folder_ = folder_.Root() / c.title;
    const size_t boxesBefore = closer_->SeenBoxes().size();
    const ProgressSeen seen = Run(c.command, false);
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(seen.applicationModal);
    EXPECT_TRUE(seen.mainBlocked);
    EXPECT_EQ(Text(seen.title), c.title);
    if (c.command == ID_EXPORT_TABLES) {
      EXPECT_EQ(seen.barMaximum, 5);  // four tables, then the files
    }
    EXPECT_EQ(ProgressWindowShown(), nullptr);
    EXPECT_FALSE(Main().IsBlocked());
    EXPECT_TRUE(fs::exists(picker_.folder_ / c.written));
    ASSERT_EQ(closer_->SeenBoxes().size(), boxesBefore + 1);
    const MessageBoxCloser::Seen& box = closer_->SeenBoxes().back();
    EXPECT_TRUE(box.question);
    EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.report))) << Text(box.text);
  }
}

TEST_F(ExportWindowTest, cancel_on_the_progress_window_writes_nothing) {
  for (const UINT command : {ID_EXPORT_TABLES, ID_EXPORT_SITE}) {
    SCOPED_TRACE(command);
    const size_t boxesBefore = closer_->SeenBoxes().size();
    EXPECT_TRUE(Run(command, true).shown);
    EXPECT_EQ(ProgressWindowShown(), nullptr);
    EXPECT_FALSE(fs::exists(folder_.Root() / "out"));
    EXPECT_EQ(closer_->SeenBoxes().size(), boxesBefore);  // no report
  }
}

}  // namespace
}  // namespace tavrel::test
