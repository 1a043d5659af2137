#pragma once
// The load as tavrel-cli runs it: as the window's "分析文件" does, from the game folder given, with
// the lines of repeated drop ids on standard error so that standard output holds only the answer.
#include <filesystem>
#include <ostream>

#include "loading/load.h"

namespace tavrel {

struct StoreData;

// Loads `folder` into `store`, writes the duplicate drop lines to `err` and returns what happened.
LoadReport LoadAndReportDuplicates(const std::filesystem::path& folder, StoreData& store, std::ostream& err);

}  // namespace tavrel
