#pragma once
// The chances as lines a person reads (GBK), the same in the window, on the terminal and on the
// site: one line per item of a table, one per place to farm an item.
#include <string>
#include <vector>

#include "views/drop_chances.h"

namespace tavrel {

// `忠勇刀改  0.500%  约 1/200  90%: 460 次`: the item, its chance, and the uses for 90 %.
std::string ItemChanceLine(const ItemChance& item);

// `90%: 460 次`; empty where no number of uses reaches it (a chance of 0, or too small to count).
std::string TriesText(double chance, double target = 0.9);

// The bags of a way, `福袋甲 > 福袋乙`; empty for a direct entry.
std::string ViaText(const std::vector<std::string>& via);

// The farm ranking: `1. 角色 嗜血土偶8  掉落表 12  0.500%  约 1/200  90%: 460 次  经 福袋甲`, with
// `  出现地点 ...` where `places` (one text per source, GBK, may be empty) says where it is.
std::vector<std::string> FarmLines(const FarmAnswer& farm, const std::vector<std::string>& places);

// The line above the ranking: the item, the rule and how many places give it.
std::string FarmCaption(const std::string& item, const DropRule& rule, const FarmAnswer& farm);

}  // namespace tavrel
