#pragma once
// A dialog's message map: which handler a notification, a menu command or a system message reaches.
#include <functional>
#include <vector>

#include "platform/win_types.h"

namespace tavrel {

class CDialog;

enum class MessageKind { SysCommand, Command, ControlNotification, DropFiles };
enum class Notification { None, DoubleClick, Clicked, ItemExpanding, SelectionChange };

struct MessageRoute {
  MessageKind kind = MessageKind::Command;
  int id = 0;  // control or command id; 0 for window messages
  Notification notification = Notification::None;
  std::function<void(CDialog&, WPARAM, LPARAM)> handler;
};

using MessageMap = std::vector<MessageRoute>;

namespace message_map_detail {
template <typename T>
struct MemberOwner;
template <typename R, typename C, typename... A>
struct MemberOwner<R (C::*)(A...)> {
  using type = C;
};
}  // namespace message_map_detail

// A route to a handler without arguments: a control notification or a menu command, e.g.
//   Route<&CTavrelDlg::OnDblclkCharacterList>(MessageKind::ControlNotification, IDC_CHARACTER_LIST,
//                                             Notification::DoubleClick)
template <auto Handler>
MessageRoute Route(MessageKind kind, int id = 0, Notification notification = Notification::None) {
  using Owner = typename message_map_detail::MemberOwner<decltype(Handler)>::type;
  return MessageRoute{kind, id, notification,
                      [](CDialog& dialog, WPARAM, LPARAM) { (static_cast<Owner&>(dialog).*Handler)(); }};
}

// A route for the system-command message, whose handler takes the command and its parameter.
template <auto Handler>
MessageRoute SysCommandRoute() {
  using Owner = typename message_map_detail::MemberOwner<decltype(Handler)>::type;
  return MessageRoute{MessageKind::SysCommand, 0, Notification::None,
                      [](CDialog& dialog, WPARAM command, LPARAM parameter) {
                        (static_cast<Owner&>(dialog).*Handler)(static_cast<UINT>(command), parameter);
                      }};
}

// A route for files dropped onto the window; the handler takes the dropped paths.
template <auto Handler>
MessageRoute DropFilesRoute() {
  using Owner = typename message_map_detail::MemberOwner<decltype(Handler)>::type;
  return MessageRoute{MessageKind::DropFiles, 0, Notification::None, [](CDialog& dialog, WPARAM drop, LPARAM) {
                        (static_cast<Owner&>(dialog).*Handler)(reinterpret_cast<HDROP>(drop));
                      }};
}

}  // namespace tavrel
