#pragma once
// What a view shows in a two-column list view: one row per entry, a key (or name) and a value,
// both GBK.
#include <string>
#include <utility>
#include <vector>

namespace tavrel {

using DetailRow = std::pair<std::string, std::string>;
using DetailRows = std::vector<DetailRow>;

// One row of a detail view together with what it was made from, for front ends that give both
// the words and the value they stand for. All texts GBK.
struct DetailField {
  std::string key;    // the record's key of the field shown, converted to GBK (the files write keys in
                      // Big5, like every text); empty for a row that shows no field
  std::string label;  // the row as shown: first column
  std::string value;  // the row as shown: second column
  std::string raw;    // the value before it was put into words (converted to GBK like every text)
};
using DetailFields = std::vector<DetailField>;

// The rows as shown, in order.
DetailRows ShownRows(const DetailFields& fields);

}  // namespace tavrel
