/*
 * Builds a dialog's system menu in two stages. SystemMenuEntries makes a plain entry list: the
 * window commands, greyed by window state and template style, then close, then a copy of what the
 * dialog keeps in its own menu. CreateSystemMenu turns that list into a QMenu whose actions hand
 * their command id to the caller's callback. Texts stay GBK in the list and become Qt strings only
 * when the actions are made.
 */
#include "platform/qt/system_menu.h"

#include "platform/qt/text.h"
#include "platform/text_codec.h"

namespace tavrel {

namespace {

struct WindowCommand {
  UINT id;
  const char* text;
  bool needsMinimizeBox;  // only windows that can be minimised offer it
};

constexpr WindowCommand kWindowCommands[] = {
    {SC_RESTORE, "还原(&R)", true},  {SC_MOVE, "移动(&M)", false},     {SC_SIZE, "大小(&S)", true},
    {SC_MINIMIZE, "最小化(&N)", true}, {SC_MAXIMIZE, "最大化(&X)", true},
};
constexpr const char* kCloseText = "关闭(&C)\tAlt+F4";

// Weighs state and style together: a maximised window with a minimise box can be restored or
// minimised, while move, size and maximise are greyed.
bool CommandAvailable(UINT id, const DialogTemplate& dialogTemplate, WindowShown shown) {
  const bool normal = shown == WindowShown::Normal;
  switch (id) {
    case SC_RESTORE: return !normal;
    case SC_MOVE: return normal;
    case SC_SIZE: return normal && (dialogTemplate.style & style::kThickFrame) != 0;
    case SC_MINIMIZE: return shown != WindowShown::Minimized && (dialogTemplate.style & style::kMinimizeBox) != 0;
    case SC_MAXIMIZE: return shown != WindowShown::Maximized && (dialogTemplate.style & style::kMaximizeBox) != 0;
    default: return false;
  }
}

}  // namespace

CMenu SystemMenuEntries(CDialog& dialog, WindowShown shown) {
  const DialogTemplate& dialogTemplate = dialog.Template();
  const bool minimizable = (dialogTemplate.style & style::kMinimizeBox) != 0;
  CMenu menu;
  for (const WindowCommand& command : kWindowCommands) {
    // Without a minimise box only move passes, even if the template has a thick frame or a
    // maximise box.
    if (command.needsMinimizeBox && !minimizable) continue;
    const UINT grayed = CommandAvailable(command.id, dialogTemplate, shown) ? 0 : MF_GRAYED;
    menu.AppendMenu(MF_STRING | grayed, command.id, GbkText(command.text));
  }
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, SC_CLOSE, GbkText(kCloseText));
  for (const MenuEntry& entry : dialog.GetSystemMenu(FALSE)->Entries()) {
    if (entry.separator) menu.AppendMenu(MF_SEPARATOR);
    else menu.AppendMenu(MF_STRING | (entry.grayed ? MF_GRAYED : 0), entry.id, entry.text);
  }
  return menu;
}

QMenu* CreateSystemMenu(CDialog& dialog, WindowShown shown, QWidget* parent, std::function<void(UINT)> choose) {
  // The parent owns the menu; with a null parent the caller must delete it.
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("system_menu"));
  const CMenu entries = SystemMenuEntries(dialog, shown);
  for (const MenuEntry& entry : entries.Entries()) {
    if (entry.separator) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QStringFromGbk(entry.text));
    action->setEnabled(!entry.grayed);
    action->setData(entry.id);
    const UINT id = entry.id;
    // The lambda copies the callback and the id because both locals are gone when the user
    // chooses; with the menu as context, the connection ends with it.
    QObject::connect(action, &QAction::triggered, menu, [choose, id] { choose(id); });
  }
  return menu;
}

}  // namespace tavrel
