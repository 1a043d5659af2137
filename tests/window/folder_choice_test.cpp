// Choosing the game folder in the window: "打开文件夹..." through the folder chooser, a folder
// dropped onto the window, a folder without data, and the folder remembered for the next start
// in a temporary settings location.
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <optional>

#include "app/game_folder.h"
#include "platform/message_box.h"
#include "platform/qt/folder_picker.h"
#include "platform/qt/settings.h"
#include "resources/resources.h"
#include "support/fixture.h"
#include "window_fixture.h"

using namespace tavrel;

namespace fs = std::filesystem;

namespace tavrel::test {
namespace {

QString QtPath(const fs::path& path) { return QString::fromStdString(game_folder::ToUtf8(path)); }

QStringList Strings(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) list << QString::fromUtf8(text);
  return list;
}

// Settings kept in a temporary folder, as the program keeps them (organisation and name set).
class TemporarySettings {
 public:
  TemporarySettings() {
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavrel"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, location_.path());
  }
  QString FileText() const {
    QFile file(location_.filePath(QStringLiteral("Tavrel/Tavrel.conf")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

 private:
  QTemporaryDir location_;
};

class FolderChoiceTest : public WindowTest {
 protected:
  FolderChoiceTest() {
    // The game folder to choose holds the small world; the program starts in an empty folder.
    WriteSmallWorld(game_);
    start_ = std::make_unique<DataFolder>();
  }
  ~FolderChoiceTest() override {
    window_.reset();
    start_.reset();
  }

  // Chooses "打开文件夹..." and picks `folder` in the chooser (or cancels when it is empty).
  void ChooseFolder(const fs::path& folder) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(chooser, nullptr) << "no folder chooser opened";
      seen = true;
      EXPECT_EQ(chooser->fileMode(), QFileDialog::Directory);
      if (folder.empty()) {
        chooser->reject();
        return;
      }
      chooser->selectFile(QtPath(folder));
      static_cast<QDialog*>(chooser)->accept();  // the chooser's own check runs, as for its button
    });
    ChooseMenu(ID_OPEN_FOLDER);
    EXPECT_TRUE(seen);
  }

  void Drop(const fs::path& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QtPath(path))});
    const QPoint at = Main().rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Main(), &enter);
    ASSERT_TRUE(enter.isAccepted()) << "the window refuses the folder";
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Main(), &drop);
    QCoreApplication::processEvents();  // the drop is handled once the drag has ended
  }

  fs::path Current() { return dlg_.GameFolder(); }
  QString Status() { return Widget<QGroupBox>(IDC_STATUS_GROUP)->title(); }

  QtFolderPickerPresenter picker_;
  TemporarySettings settingsLocation_;
  std::unique_ptr<QtSettingsStore> settings_ = std::make_unique<QtSettingsStore>();
  DataFolder game_;
  std::unique_ptr<DataFolder> start_;
};

TEST_F(FolderChoiceTest, folder_chosen_from_the_menu_is_loaded_shown_and_remembered) {
  OpenMain(start_->Root());
  ChooseFolder(game_.Root());
  EXPECT_EQ(Entries(IDC_CHARACTER_LIST), Strings({"火狐", "山贼"}));
  EXPECT_EQ(Entries(IDC_DROP_ID_LIST), Strings({"5", "7", "9"}));
  EXPECT_TRUE(RecordedMessages().empty());
  EXPECT_TRUE(fs::equivalent(Current(), game_.Root()));
  const QString shown = QString::fromUtf8("数据文件夹：") + QtPath(game_.Root());
  EXPECT_EQ(Status(), shown);
  EXPECT_EQ(Main().toolTip(), shown);
  // A character shown takes the status line back.
  DoubleClick(IDC_CHARACTER_LIST, 0);
  EXPECT_TRUE(Status().startsWith(QString::fromUtf8("player = 火狐"))) << Text(Status());
  EXPECT_EQ(Settings().Read(game_folder::kSettingsKey), game_folder::ToUtf8(game_.Root()));
}

TEST_F(FolderChoiceTest, chooser_cancelled_nothing_changes) {
  OpenMain(start_->Root());
  const fs::path before = Current();
  ChooseFolder({});
  EXPECT_TRUE(Entries(IDC_CHARACTER_LIST).isEmpty());
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(Settings().Read(game_folder::kSettingsKey), std::nullopt);
}

TEST_F(FolderChoiceTest, folder_without_data_is_named_in_a_message_and_the_loaded_data_stays) {
  OpenMain(start_->Root());
  ChooseFolder(game_.Root());
  ASSERT_EQ(Entries(IDC_CHARACTER_LIST).size(), 2);
  DoubleClick(IDC_CHARACTER_LIST, 1);
  const QString status = Status();
  const fs::path empty = start_->Root() / "data";  // a data folder with no game files in it
  ChooseFolder(start_->Root());
  ChooseFolder(empty);
  ASSERT_EQ(RecordedMessages().size(), 2u);
  for (const std::string& message : RecordedMessages()) {
    const std::string text = Utf8(message);
    EXPECT_NE(text.find(game_folder::ToUtf8(start_->Root())), std::string::npos) << text;
    EXPECT_NE(text.find("data"), std::string::npos) << text;
    EXPECT_NE(text.find("Players.txt"), std::string::npos) << text;
  }
  EXPECT_EQ(Entries(IDC_CHARACTER_LIST), Strings({"火狐", "山贼"}));
  EXPECT_EQ(Column(IDC_DROP_INFO, 0), Strings({"短剑"}));
  EXPECT_EQ(Status(), status);
  EXPECT_TRUE(fs::equivalent(Current(), game_.Root()));
  EXPECT_EQ(Settings().Read(game_folder::kSettingsKey), game_folder::ToUtf8(game_.Root()));
}

TEST_F(FolderChoiceTest, folder_dropped_onto_the_window_is_loaded) {
  OpenMain(start_->Root());
  Drop(game_.Root());
  EXPECT_EQ(Entries(IDC_CHARACTER_LIST), Strings({"火狐", "山贼"}));
  EXPECT_TRUE(fs::equivalent(Current(), game_.Root()));
  Drop(start_->Root());  // no data there: a message, and the lists stay
  EXPECT_EQ(RecordedMessages().size(), 1u);
  EXPECT_EQ(Entries(IDC_CHARACTER_LIST).size(), 2);
}

TEST_F(FolderChoiceTest, remembered_folder_is_where_the_next_start_loads) {
  OpenMain(start_->Root());
  ChooseFolder(game_.Root());
  window_.reset();
  settings_.reset();
  EXPECT_TRUE(settingsLocation_.FileText().contains(QtPath(game_.Root()))) << Text(settingsLocation_.FileText());

  // The next start, without a folder on the command line.
  settings_ = std::make_unique<QtSettingsStore>();
  const std::optional<fs::path> folder = game_folder::StartFolder(std::nullopt);
  ASSERT_TRUE(folder.has_value());
  CTavrelDlg restarted;
  restarted.SetGameFolder(*folder);
  DialogWindow window(restarted);
  window.Initialise();
  window.Deliver(MessageKind::Command, ID_LOAD_ALL, Notification::None);
  EXPECT_EQ(restarted.m_characterList.GetCount(), 2);
  EXPECT_EQ(window.toolTip(), QString::fromUtf8("数据文件夹：") + QtPath(game_.Root()));

  // A folder on the command line wins over the remembered one.
  EXPECT_EQ(game_folder::StartFolder(start_->Root()), start_->Root());
}

// The chooser of a folder to write into takes the name of a folder not made yet (typed, as the
// user types it into the chooser's name field, where the folder it goes into exists); the
// chooser of a game folder still wants one that exists.
TEST(FolderChooser, a_folder_to_write_into_may_be_named_before_it_exists) {
  TestApplication();
  QtFolderPickerPresenter presenter;
  DataFolder where;
  const fs::path fresh = where.Root() / "新的网页";
  struct ChooserCase {
    bool allowNew;
    fs::path typed;
    std::optional<fs::path> chosen;
  };
  for (const ChooserCase& c :
       {ChooserCase{true, fresh, fresh}, ChooserCase{true, where.Root(), where.Root()},
        ChooserCase{true, where.Root() / "没有" / "网页", std::nullopt}, ChooserCase{false, fresh, std::nullopt}}) {
    SCOPED_TRACE(game_folder::ToUtf8(c.typed));
    QTimer::singleShot(0, [&] {
      auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(chooser, nullptr);
      chooser->selectFile(QtPath(c.typed));
      // A name it refuses gets its own message box, which is closed; the chooser stays open then
      // and is cancelled.
      QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
      });
      static_cast<QDialog*>(chooser)->accept();  // the chooser's own check runs, as for its button
      if (chooser->isVisible()) chooser->reject();
    });
    CFolderPickerDialog picker(game_folder::ToUtf8(where.Root()));
    if (c.allowNew) picker.AllowNewFolder();
    const bool chosen = picker.DoModal() == IDOK;
    ASSERT_EQ(chosen, c.chosen.has_value());
    if (chosen) {
      EXPECT_EQ(game_folder::FromUtf8(picker.GetFolderPath()), *c.chosen);
    }
    EXPECT_FALSE(fs::exists(fresh));  // choosing makes nothing
  }
}

}  // namespace
}  // namespace tavrel::test
