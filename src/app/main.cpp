// The window program: `tavrel [FOLDER]` opens the main window over FOLDER/data (default: the
// folder last chosen in the window, else the current folder). `--screenshot PREFIX` and `--timing`
// run a scripted tour instead of waiting for the user: load, show a character, copy its drop
// table, filter and show an item, open the Help menu, show where an item comes from, check the
// data, open the calculator and the About box.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_folder.h"
#include "app/tavrel_app.h"
#include "app/tavrel_dlg.h"
#include "platform/heap.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/folder_picker.h"
#include "platform/qt/icon.h"
#include "platform/qt/message_box.h"
#include "platform/qt/settings.h"
#include "platform/qt/translation.h"
#include "platform/qt/user_actions.h"
#include "platform/qt/wait_cursor.h"
#include "platform/text_codec.h"
#include "resources/resources.h"
#include "store/store.h"
#include "views/source_trace.h"

using namespace tavrel;

CTavrelApp theApp;

namespace {

constexpr const char* kUsage =
    "Usage: tavrel [FOLDER] [--screenshot PREFIX] [--timing]\n"
    "  FOLDER               work in FOLDER: the game files are read from FOLDER/data\n"
    "                       (default: the folder last chosen in the window, else the\n"
    "                       current folder)\n"
    "  --screenshot PREFIX  run a scripted tour and save PREFIX-main.png, PREFIX-copy.png,\n"
    "                       PREFIX-item.png, PREFIX-help.png, PREFIX-sources.png,\n"
    "                       PREFIX-check.png, PREFIX-calculator.png and PREFIX-about.png\n"
    "                       (offscreen when there is no display)\n"
    "  --timing             print how long opening the window and each handler take\n";

struct Options {
  std::string folder;
  std::string screenshotPrefix;
  bool timing = false;
  bool help = false;
  std::string error;
  bool Scripted() const { return timing || !screenshotPrefix.empty(); }
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") options.help = true;
    else if (argument == "--timing") options.timing = true;
    else if (argument == "--screenshot" && i + 1 < argc) options.screenshotPrefix = argv[++i];
    else if (argument.rfind("-", 0) == 0) options.error = "unknown option or missing value: " + argument;
    else if (options.folder.empty()) options.folder = argument;
    else options.error = "only one folder can be given";
  }
  return options;
}

bool HasDisplay() {
#if defined(__linux__) || defined(__FreeBSD__)
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
#else
  return true;
#endif
}

void ExplainNoDisplay() {
  std::fputs(
      "tavrel: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot open.\n"
      "The same lookups work without a window through tavrel-cli, for example:\n"
      "  tavrel-cli --dir FOLDER characters\n"
      "  tavrel-cli --dir FOLDER character NAME\n"
      "  tavrel-cli --help\n"
      "To open the window anyway (invisible), set QT_QPA_PLATFORM=offscreen.\n",
      stderr);
}

// The item whose sources name the most characters and bags, bags counting double (UTF-8).
QString RichestItem() {
  std::string richest;
  size_t most = 0;
  for (const auto& [name, item] : g_itemsByName) {
    const SourceNodes sources = TraceItemSources(name).sources;
    const size_t weight = CountSourceNodes(sources) + sources.inBags.size();
    if (weight > most) {
      most = weight;
      richest = name;
    }
  }
  return QString::fromStdString(tavrel::GbkToUtf8(richest));
}

// The scripted tour over the main window; pictures are taken when a prefix is given.
class Tour {
 public:
  Tour(QtDialogRunner& runner, const Options& options) : runner_(runner), prefix_(options.screenshotPrefix) {
    runner_.SetOpenedHook([this](DialogWindow& window) { Opened(window); });
  }

 private:
  void Opened(DialogWindow& window) {
    if (window.Dialog().TemplateId() == IDD_TAVREL_DIALOG) RunMain(window);
    else if (window.Dialog().TemplateId() == IDD_EQUIPMENT_CALC) RunCalculator(window);
    else if (window.Dialog().TemplateId() == IDD_ITEM_SOURCES) {
      Picture(window, "sources");
      window.close();
    } else if (window.Dialog().TemplateId() == IDD_DATA_CHECK) {
      Picture(window, "check");
      window.close();
    } else {
      Picture(window, "about");
      window.close();
    }
  }

  void RunMain(DialogWindow& window) {
    ChooseCommand(window, ID_LOAD_ALL);
    DoubleClickEntry(window, IDC_CHARACTER_LIST, 0);
    Picture(window, "main");
    // The drop table selected and copied through its right-click menu.
    if (QMenu* menu = RightClickAllRows(window, IDC_DROP_INFO)) {
      Picture(window, "copy", menu);
      menu->actions().front()->trigger();
      menu->close();
      std::fprintf(stderr, "copied:\n%s\n", QApplication::clipboard()->text().toUtf8().constData());
    }
    // The first item type that has items, then its first item.
    for (int type = 0; EntryCount(window, IDC_ITEM_LIST) <= 0 && ChooseComboEntry(window, IDC_TYPE_FILTER, type);
         ++type) {
      ClickButton(window, IDC_FILTER);
    }
    DoubleClickEntry(window, IDC_ITEM_LIST, 0);
    Picture(window, "item");
    if (QMenu* help = OpenMenuBarMenu(window, static_cast<int>(window.MenuBar()->actions().size()) - 1)) {
      Picture(window, "help", help);
      help->close();
    }
    // The listed item that the most characters and lucky bags give, and where it comes from.
    const QString richest = RichestItem();
    TypeText(window, IDC_ITEM_SEARCH_EDIT, richest);
    ClickButton(window, IDC_ITEM_SEARCH);
    const CListBox& found = static_cast<CTavrelDlg&>(window.Dialog()).m_itemList;
    DoubleClickEntry(window, IDC_ITEM_LIST,
                     std::max(found.FindStringExact(tavrel::Utf8ToGbk(richest.toStdString())), 0));
    ChooseCommand(window, ID_ITEM_SOURCES);  // returns once the dialog has closed
    ChooseCommand(window, ID_DATA_CHECK);
    ChooseCommand(window, ID_FORMULA_CALC);  // returns once the calculator has closed
    ChooseCommand(window, ID_APP_ABOUT);     // 帮助 > 关于 Tavrel(&A)...: the About box
    for (const auto& box : closer_.SeenBoxes()) {
      std::fprintf(stderr, "message box: %s\n", box.text.toUtf8().constData());
    }
    window.close();
  }

  void RunCalculator(DialogWindow& window) {
    TypeText(window, IDC_WEAPON_LEVEL, QStringLiteral("100"));
    TypeText(window, IDC_WEAPON_ENHANCE, QStringLiteral("10"));
    ClickButton(window, IDC_WEAPON_CALC);
    Picture(window, "calculator");
    window.close();
  }

  void Picture(DialogWindow& window, const char* name, QWidget* popup = nullptr) {
    if (prefix_.empty()) return;
    const QString path = QString::fromStdString(prefix_) + QLatin1Char('-') + QLatin1String(name) + ".png";
    if (!SaveScreenshot(window, path, popup))
      std::fprintf(stderr, "tavrel: could not save %s\n", path.toUtf8().constData());
  }

  QtDialogRunner& runner_;
  std::string prefix_;
  MessageBoxCloser closer_;
};

}  // namespace

int main(int argc, char** argv) {
  tavrel::PrepareHeap();
  QElapsedTimer sinceStart;
  sinceStart.start();
  const Options options = ParseOptions(argc, argv);
  if (options.help || !options.error.empty()) {
    if (!options.error.empty()) std::fprintf(stderr, "tavrel: %s\n", options.error.c_str());
    std::fputs(kUsage, options.help ? stdout : stderr);
    return options.help ? 0 : 2;
  }
  if (!HasDisplay()) {
    if (!options.Scripted()) {
      ExplainNoDisplay();
      return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  std::optional<std::filesystem::path> commandLineFolder;
  if (!options.folder.empty()) {
    std::error_code error;
    if (!std::filesystem::is_directory(options.folder, error)) {
      std::fprintf(stderr, "tavrel: no such folder: %s\n", options.folder.c_str());
      return 2;
    }
    commandLineFolder = options.folder;
  }

  QApplication application(argc, argv);
  // Where the settings live: ~/.config/Tavrel/Tavrel.conf on Linux.
  QApplication::setOrganizationName(QStringLiteral("Tavrel"));
  QApplication::setApplicationName(QStringLiteral("Tavrel"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tavrel.Tavrel"));
  QApplication::setWindowIcon(QIconFromIcon(LoadIconResource(IDR_MAINFRAME)));
  QtSettingsStore settings;
  QtFolderPickerPresenter folderPicker;
  if (const auto folder = game_folder::StartFolder(commandLineFolder)) {
    std::error_code error;
    std::filesystem::current_path(*folder, error);
    if (error && commandLineFolder) {
      std::fprintf(stderr, "tavrel: cannot work in %s: %s\n", options.folder.c_str(), error.message().c_str());
      return 2;
    }
  }
  QtDialogRunner runner;
  QtMessageBoxPresenter presenter;
  QtWaitCursorPresenter waitCursor;
  InstallQtTranslation();
  DialogWindow::SetTiming(options.timing);
  std::unique_ptr<Tour> tour;
  if (options.Scripted()) tour = std::make_unique<Tour>(runner, options);
  if (options.timing) {
    QTimer::singleShot(0, [&sinceStart] {
      std::fprintf(stderr, "timing: from start to the main window's first turn: %.2f ms\n",
                   static_cast<double>(sinceStart.nsecsElapsed()) / 1e6);
    });
  }
  theApp.InitInstance();
  return 0;
}
