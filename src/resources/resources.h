#pragma once
// The program's resources: dialog templates (the main window's with its menu), string table, icon.
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/win_types.h"
#include "resources/resource_ids.h"

namespace tavrel {

const DialogTemplate& MainDialogTemplate();         // 102
const DialogTemplate& AboutDialogTemplate();        // 100
const DialogTemplate& CalculatorDialogTemplate();   // 132
const DialogTemplate& ItemSourcesDialogTemplate();  // 140
const DialogTemplate& DataCheckDialogTemplate();    // 141
const DialogTemplate& VersionDiffDialogTemplate();  // 142
const DialogTemplate& DropRuleDialogTemplate();     // 143
const DialogTemplate& FarmDialogTemplate();         // 144

// A string of the string table, in GBK; empty when the table has none.
std::string LoadStringResource(UINT id);

// Icon resource 128: one 64 x 64 image, 32 bits per pixel. Null for an unknown id.
HICON LoadIconResource(UINT id);

}  // namespace tavrel
