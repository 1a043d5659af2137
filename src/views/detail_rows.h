#pragma once
// What a view shows in a two-column list view: one row per entry, a key (or name) and a value,
// both GBK.
#include <string>
#include <utility>
#include <vector>

namespace tavrel {

using DetailRow = std::pair<std::string, std::string>;
using DetailRows = std::vector<DetailRow>;

}  // namespace tavrel
