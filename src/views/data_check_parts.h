#pragma once
// The parts of the data check, each adding the findings of some kinds (see data_check.h).
#include <vector>

#include "views/data_check.h"

// Lines of the game files holding bytes that are not Big5 (reads the files again, raw).
void FindUndecodableText(std::vector<Finding>& findings);
// Drop table entries that name no item, with the closest known names.
void FindUnknownItems(std::vector<Finding>& findings);
// Missing and unused drop tables, repeated drop ids, bad probabilities.
void FindDropTableFaults(const DataCheckRecorder& recorder, std::vector<Finding>& findings);
// Characters and items: repeated names, blocks without a name, unknown offices.
void FindBlockFaults(const DataCheckRecorder& recorder, std::vector<Finding>& findings);
// Placements on maps that stage.h does not define.
void FindUnknownMaps(const DataCheckRecorder& recorder, std::vector<Finding>& findings);

// The file of g_items[index] or g_luckyBags[index], by where the first file's records end.
const char* ItemFileOf(size_t index, size_t endOfFirstFile);
