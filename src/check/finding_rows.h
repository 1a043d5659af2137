#pragma once
// The findings of the data check as the window lists them.
#include <array>
#include <string>
#include <vector>

#include "check/data_check.h"

namespace tavrel {

// What the finding's detail means, in words (GBK): "掉落表 599 不存在" where tavrel-cli prints 599.
std::string FindingDetailText(const Finding& finding);

// One row per finding (GBK): the kind in Chinese, "file:line", the subject, the detail in words.
using FindingRow = std::array<std::string, 4>;
std::vector<FindingRow> FindingRows(const std::vector<Finding>& findings);

// The counts above the list (GBK): "共 N 项：未知物品 3，未知地图 1" (kinds without findings left
// out), or the words for a clean set.
std::string FindingCountsCaption(const std::vector<Finding>& findings);

}  // namespace tavrel
