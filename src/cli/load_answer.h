#pragma once
// The load as tavrel-cli runs it: as the window's "分析文件" does, in the current folder, with the
// lines of repeated drop ids on standard error so that standard output holds only the answer.
#include <ostream>

#include "loading/load.h"

namespace tavrel {

// Loads, writes the duplicate drop lines to `err` and returns what happened.
LoadReport LoadAndReportDuplicates(std::ostream& err);

}  // namespace tavrel
