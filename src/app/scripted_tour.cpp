#include "app/scripted_tour.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cstdio>

#include "app/tavrel_dlg.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/user_actions.h"
#include "platform/text_codec.h"
#include "resources/resources.h"
#include "store/current_store.h"
#include "store/text_helpers.h"
#include "views/source_trace.h"

namespace tavrel {

using namespace tavrel;

namespace {

// The item that the most characters and bags give directly, bags counting double (UTF-8): the
// one whose sources tree opens with the most nodes. Counted from the drop index alone, so that
// finding it takes a moment however large the data.
QString RichestItem() {
  std::string richest;
  size_t most = 0;
  for (const auto& [name, item] : g_itemsByName) {
    const auto ids = g_itemDropIds.find(LowerAsciiGbk(name));
    if (ids == g_itemDropIds.end()) continue;
    size_t weight = 0;
    for (const int32_t id : ids->second) {
      if (const auto owners = g_dropOwners.find(id); owners != g_dropOwners.end()) weight += owners->second.size();
      if (const auto bags = g_luckyBagsByDrop.find(id); bags != g_luckyBagsByDrop.end())
        weight += 2 * bags->second.size();
    }
    if (weight > most) {
      most = weight;
      richest = name;
    }
  }
  return QString::fromStdString(tavrel::GbkToUtf8(richest));
}

}  // namespace

ScriptedTour::ScriptedTour(QtDialogRunner& runner, std::string screenshotPrefix)
    : prefix_(std::move(screenshotPrefix)) {
  runner.SetOpenedHook([this](DialogWindow& window) { Opened(window); });
}

void ScriptedTour::Opened(DialogWindow& window) {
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

void ScriptedTour::RunMain(DialogWindow& window) {
  window.resize(window.TemplateSize());  // the pictures show the window at its designed size
  ChooseCommand(window, ID_LOAD_ALL);
  DoubleClickEntry(window, IDC_CHARACTER_LIST, 0);
  Picture(window, "main");
  // The font the window's texts are drawn in, as the system matched it.
  std::fprintf(stderr, "font: %s\n", QFontInfo(window.font()).family().toUtf8().constData());
  // The drop table selected and copied through its right-click menu, then the detail the same way.
  if (QMenu* menu = RightClickAllRows(window, IDC_DROP_INFO)) {
    Picture(window, "copy", menu);
    menu->actions().front()->trigger();
    menu->close();
    std::fprintf(stderr, "copied:\n%s\n", QApplication::clipboard()->text().toUtf8().constData());
  }
  if (QMenu* menu = RightClickAllRows(window, IDC_BASIC_INFO)) {
    menu->actions().front()->trigger();
    menu->close();
    std::fprintf(stderr, "copied detail:\n%s\n", QApplication::clipboard()->text().toUtf8().constData());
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
  DoubleClickEntry(window, IDC_ITEM_LIST, std::max(found.FindStringExact(tavrel::Utf8ToGbk(richest.toStdString())), 0));
  ChooseCommand(window, ID_ITEM_SOURCES);  // returns once the dialog has closed
  ChooseCommand(window, ID_DATA_CHECK);
  ChooseCommand(window, ID_FORMULA_CALC);  // returns once the calculator has closed
  ChooseCommand(window, ID_APP_ABOUT);     // 帮助 > 关于 Tavrel(&A)...: the About box
  for (const auto& box : closer_.SeenBoxes()) {
    std::fprintf(stderr, "message box: %s\n", box.text.toUtf8().constData());
  }
  window.close();
}

void ScriptedTour::RunCalculator(DialogWindow& window) {
  TypeText(window, IDC_WEAPON_LEVEL, QStringLiteral("100"));
  TypeText(window, IDC_WEAPON_ENHANCE, QStringLiteral("10"));
  ClickButton(window, IDC_WEAPON_CALC);
  Picture(window, "calculator");
  window.close();
}

void ScriptedTour::Picture(DialogWindow& window, const char* name, QWidget* popup) {
  if (prefix_.empty()) return;
  const QString path = QString::fromStdString(prefix_) + QLatin1Char('-') + QLatin1String(name) + ".png";
  if (!SaveScreenshot(window, path, popup))
    std::fprintf(stderr, "tavrel: could not save %s\n", path.toUtf8().constData());
}

}  // namespace tavrel
