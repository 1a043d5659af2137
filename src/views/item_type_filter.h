#pragma once
// The item-type filter: which `type` values each entry of the filter's choice list (combo box
// IDC_TYPE_FILTER, filled at start-up) selects.
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

// Whether a `type` value belongs to the choice at `index`. The separator entries, and indexes
// outside the list, select nothing.
bool MatchesItemTypeFilter(int index, std::string_view typeValue);

// The first choice, in the list's order, that selects a `type` value; -1 when none does.
int FindItemTypeFilterChoice(std::string_view typeValue);

// Whether the choice at `index` is a separator line ("-----"), which selects nothing.
bool IsItemTypeFilterSeparator(int index);

// The choices in the order of the list, as GBK texts; the list at start-up holds exactly these.
const std::vector<std::string>& ItemTypeFilterChoices();

}  // namespace tavrel
