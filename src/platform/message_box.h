#pragma once
// The program's message box: an OK button, the warning icon, the application's title as caption;
// and its question: 是 and 否, the question icon. The window program installs a presenter that
// puts the box on screen; without one (headless) a box shows nothing and a question is answered 否.
#include <string>
#include <string_view>

namespace tavrel {

class MessageBoxPresenter {
 public:
  virtual ~MessageBoxPresenter() = default;
  virtual void Present(const std::string& captionGbk, const std::string& textGbk) = 0;
  // True when the user answered 是.
  virtual bool Ask(const std::string& captionGbk, const std::string& textGbk) = 0;
};

// Shows `textGbk` (never used as a format string) and returns when the user has closed the box.
void ShowMessageBox(std::string_view textGbk);
// Asks `textGbk` and returns true for 是. Without a presenter the answer is 否.
bool AskYesNo(std::string_view textGbk);

void SetMessageBoxPresenter(MessageBoxPresenter* presenter);  // null: headless

// The application's title, the caption of every message box.
void SetApplicationTitle(std::string_view title);

}  // namespace tavrel
