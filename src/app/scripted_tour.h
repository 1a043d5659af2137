#pragma once
// The window program's scripted tour (`tavrel --screenshot PREFIX`, `tavrel --timing`): over the
// main window it loads, shows a character, copies its drop table and its detail (printing both on
// standard error, with the font the window is drawn in), filters and shows an item, opens the Help
// menu, shows where an item comes from, checks the data, opens the calculator and the About box,
// closing each window it opened. With a prefix it saves a picture of each step: PREFIX-main.png,
// -copy, -item, -help, -sources, -check, -calculator and -about.
#include <string>

#include "platform/qt/message_box.h"

class QWidget;

namespace tavrel {

class DialogWindow;
class QtDialogRunner;

class ScriptedTour {
 public:
  // Acts on every window `runner` opens from now on; an empty prefix takes no pictures.
  ScriptedTour(tavrel::QtDialogRunner& runner, std::string screenshotPrefix);

 private:
  void Opened(tavrel::DialogWindow& window);
  void RunMain(tavrel::DialogWindow& window);
  void RunCalculator(tavrel::DialogWindow& window);
  void Picture(tavrel::DialogWindow& window, const char* name, QWidget* popup = nullptr);

  std::string prefix_;
  tavrel::MessageBoxCloser closer_;
};

}  // namespace tavrel
