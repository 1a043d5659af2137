// The window program: `tavrel [FOLDER]` opens the main window over FOLDER/data (default: the
// folder last chosen in the window, else the current folder). `--screenshot PREFIX` and `--timing`
// run the scripted tour (scripted_tour.h) instead of waiting for the user.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game_folder.h"
#include "app/scripted_tour.h"
#include "app/tavrel_app.h"
#include "platform/command_line.h"
#include "platform/heap.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop_open.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/folder_picker.h"
#include "platform/qt/icon.h"
#include "platform/qt/keyboard_style.h"
#include "platform/qt/message_box.h"
#include "platform/qt/progress_window.h"
#include "platform/qt/settings.h"
#include "platform/qt/translation.h"
#include "platform/qt/wait_cursor.h"
#include "platform/utf8_path.h"
#include "resources/resources.h"
#include "resources/version.h"

using namespace tavrel;

// Constructed before main runs, so before PrepareHeap and before there is a QApplication. Main
// fills in m_gameFolder and then starts it with InitInstance.
CTavrelApp theApp;

namespace {

constexpr const char* kUsage =
    "Usage: tavrel [FOLDER] [--screenshot PREFIX] [--timing]\n"
    "       tavrel --version\n"
    "  FOLDER               work in FOLDER: the game files are read from FOLDER/data\n"
    "                       (default: the folder last chosen in the window, else the\n"
    "                       current folder)\n"
    "  --screenshot PREFIX  run a scripted tour and save PREFIX-main.png, PREFIX-copy.png,\n"
    "                       PREFIX-item.png, PREFIX-help.png, PREFIX-sources.png,\n"
    "                       PREFIX-check.png, PREFIX-calculator.png and PREFIX-about.png\n"
    "                       (offscreen when there is no display)\n"
    "  --timing             print how long opening the window and each handler take\n"
    "  --version            print the version and the commit the program was built from\n";

// What the command line asked for. An empty string means not given, and a non-empty error makes
// main print the usage instead of opening the window.
struct Options {
  std::string folder;
  std::string screenshotPrefix;
  bool timing = false;
  bool help = false;
  bool version = false;
  std::string error;
  // Either option is enough: --timing alone runs the tour with an empty prefix.
  bool Scripted() const { return timing || !screenshotPrefix.empty(); }
};

// The arguments are UTF-8 on every system (on Windows from the wide command line).
Options ParseOptions(int argc, char** argv) {
  Options options;
  const std::vector<std::string> args = CommandLineUtf8(argc, argv);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& argument = args[i];
    // The order of the tests matters. A --screenshot without a value fails its own test and is
    // caught by the dash test as a missing value; with one, the next argument is taken whatever it
    // looks like, so "--screenshot --timing" makes --timing the prefix. A folder whose name starts
    // with a dash has to be written as ./-name. Parsing goes on after an error, and a later error
    // replaces an earlier one.
    if (argument == "--help" || argument == "-h") options.help = true;
    else if (argument == "--timing") options.timing = true;
    else if (argument == "--version") options.version = true;
    else if (argument == "--screenshot" && i + 1 < args.size()) options.screenshotPrefix = args[++i];
    else if (argument.rfind("-", 0) == 0) options.error = "unknown option or missing value: " + argument;
    else if (options.folder.empty()) options.folder = argument;
    else options.error = "only one folder can be given";
  }
  return options;
}

bool HasDisplay() {
#if defined(__linux__) || defined(__FreeBSD__)
  // QT_QPA_PLATFORM counts too, since naming a platform such as offscreen lets Qt start without a
  // display. A variable that is set but empty counts as not set.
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

}  // namespace

// Settles whatever can end the program without Qt first, then sets up the services and runs the
// window. Returns 0 after a normal run, --help or --version, 1 when there is no display, and 2 for
// a wrong command line or a folder that does not exist.
int main(int argc, char** argv) {
  tavrel::PrepareHeap();
  // Started before the arguments are parsed, so the time printed for --timing covers nearly all of
  // main's own work.
  QElapsedTimer sinceStart;
  sinceStart.start();
  const Options options = ParseOptions(argc, argv);
  // Help wins over an error: "--help --bogus" still prints the error, but the usage goes to stdout
  // and the exit code is 0.
  if (options.help || !options.error.empty()) {
    if (!options.error.empty()) std::fprintf(stderr, "tavrel: %s\n", options.error.c_str());
    std::fputs(kUsage, options.help ? stdout : stderr);
    return options.help ? 0 : 2;
  }
  // Answered before the display is looked for, so it works on a machine without one.
  if (options.version) {
    std::printf("%s\n", VersionLine("tavrel").c_str());
    return 0;
  }
  // This has to come before QApplication is constructed, because Qt aborts the process when it
  // cannot open a display. A tour needs no visible window and goes offscreen, and Qt reads the
  // variable only while the application object is being made.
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
    commandLineFolder = PathFromUtf8(options.folder);
    // With the error_code overload a path that cannot be examined counts as no folder instead of
    // throwing. Only the folder's existence is tested here, not whether it holds game data.
    if (!std::filesystem::is_directory(*commandLineFolder, error)) {
      std::fprintf(stderr, "tavrel: no such folder: %s\n", options.folder.c_str());
      return 2;
    }
  }

  QApplication application(argc, argv);
  // Where the settings live: ~/.config/Tavrel/Tavrel.conf on Linux; on Windows the registry,
  // HKEY_CURRENT_USER\Software\Tavrel\Tavrel.
  QApplication::setOrganizationName(QStringLiteral("Tavrel"));
  // Both names decide where the settings are found, so they are set before the store is created
  // and the remembered folder is read.
  QApplication::setApplicationName(QStringLiteral("Tavrel"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tavrel.Tavrel"));
  QApplication::setWindowIcon(QIconFromIcon(LoadIconResource(IDR_MAINFRAME)));
  // This object and the presenters, runner and opener below are locals of main: they stay alive
  // for the whole of InitInstance and, being declared after the application, are destroyed before
  // it.
  QtSettingsStore settings;
  QtFolderPickerPresenter folderPicker;
  QtClipboardPresenter clipboard;
  // Without a folder on the command line this falls back to the remembered one, so it has to
  // follow the settings store. When it gives nothing, m_gameFolder keeps the value it already has.
  const std::optional<std::filesystem::path> startFolder = game_folder::StartFolder(commandLineFolder);
  if (startFolder) theApp.m_gameFolder = *startFolder;
  QtDialogRunner runner;
  QtMessageBoxPresenter presenter;
  QtWaitCursorPresenter waitCursor;
  QtProgressPresenter progress;
  QtDesktopOpener desktopOpener;
  InstallQtTranslation();
  InstallKeyboardMenuStyle();
  DialogWindow::SetTiming(options.timing);
  DialogWindow::SetRemembersGeometry(!options.Scripted());  // a tour starts from the template's size
  std::unique_ptr<ScriptedTour> tour;
  if (options.Scripted()) tour = std::make_unique<ScriptedTour>(runner, options.screenshotPrefix);
  if (options.timing) {
    // A timer of 0 ms fires once events are being processed, so the line is printed when the
    // window's loop first turns, not here. Capturing sinceStart by reference is sound because main
    // stays in InitInstance while the loop runs.
    QTimer::singleShot(0, [&sinceStart] {
      std::fprintf(stderr, "timing: from start to the main window's first turn: %.2f ms\n",
                   static_cast<double>(sinceStart.nsecsElapsed()) / 1e6);
    });
  }
  if (startFolder && !options.Scripted()) {
    // A folder named on the command line, or the one chosen last time, is read at once, as
    // 打开文件夹 reads the folder it opens: the window shows first, then the busy cursor.
    QTimer::singleShot(0, [] {
      // The command goes to whichever window is foremost when the timer fires; with none open,
      // nothing is read.
      if (DialogWindow* window = DialogWindow::Foremost())
        window->Deliver(MessageKind::Command, ID_LOAD_ALL, Notification::None);
    });
  }
  // There is no exec() call here: the window's event loop runs inside InitInstance, so the timers
  // and the tour have to be set up before it, and its return ends the program.
  theApp.InitInstance();
  return 0;
}
