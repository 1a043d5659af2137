#pragma once
// The sources of an item as lines of a tree, the way a person reads them (window and terminal).
#include <string>
#include <vector>

#include "views/source_trace.h"

namespace tavrel {

struct SourceLine {
  int depth = 0;     // 0: directly under the asked item
  bool bag = false;  // a lucky bag; otherwise a character
  std::string name;  // the character or bag (GBK)
  std::string text;  // the whole line (GBK): what it is, its drop table, probabilities, places
};

// Depth first, in the answer's order: at each level the characters, then the bags, each bag
// followed by what lies below it.
std::vector<SourceLine> SourceTreeLines(const SourceNodes& sources);

// The line above an item's sources wherever they are shown (the window's 物品来源, tavrel-cli's
// sources, GBK), counted the same way everywhere: who gives it directly (characters, bags), and
// how many distinct characters and bags lead to it through bags at any depth, as the site's item
// page counts them.
std::string SourcesCaption(const StoreData& store, const std::string& item);

}  // namespace tavrel
