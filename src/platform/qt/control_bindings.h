#pragma once
// A control object bound to its widget. The object holds the truth: a refresh shows its content
// when its revision has moved; the user's changes (selection, typed text) go straight into it,
// and clicks and double-clicks go to the dialog's message map through `notify`.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/controls.h"
#include "platform/message_map.h"

namespace tavrel {

using NotifyFunction = std::function<void(int id, Notification notification)>;

class ControlBinding {
 public:
  ControlBinding(CWnd& object, QWidget* widget) : object_(object), widget_(widget) {}
  virtual ~ControlBinding() = default;
  ControlBinding(const ControlBinding&) = delete;
  ControlBinding& operator=(const ControlBinding&) = delete;

  // Shows the object's content if it changed since the last refresh (or always, when forced).
  void Refresh(bool force = false);
  CWnd& Object() const { return object_; }
  QWidget* Widget() const { return widget_; }

 protected:
  virtual void Show() = 0;
  // The widget already shows what the user just changed in the object.
  void NoteUserChange() { seen_ = object_.Revision(); }
  bool Showing() const { return showing_; }

 private:
  CWnd& object_;
  QPointer<QWidget> widget_;
  uint64_t seen_ = UINT64_MAX;
  bool showing_ = false;
};

// Makes the binding that suits `widget` (list view, list box, edit, combo box, or a caption).
std::unique_ptr<ControlBinding> BindControlWidget(CWnd& object, QWidget* widget, NotifyFunction notify);

}  // namespace tavrel
