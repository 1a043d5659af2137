#pragma once
// The widget for one control of a dialog template, named "control_<id>" (or "static_<index>" for
// a control without id), placed at its template position converted to pixels.
#include <QWidget>

#include "platform/dialog_template.h"
#include "platform/qt/dialog_units.h"

namespace tavrel {

QWidget* CreateControlWidget(const ControlTemplate& control, int templateIndex, const DialogUnits& units,
                             QWidget* parent);

// True for controls that frame or label others: they take no clicks and no focus.
bool IsDecoration(ControlKind kind);

}  // namespace tavrel
