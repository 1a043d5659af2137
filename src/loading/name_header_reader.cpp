// data/officer.h, data/Players.h and data/stage.h: C-style "#define prefix_NAME<TAB>number" lines
// that give symbols to office, character and map numbers.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "loading/line_reader.h"
#include "loading/line_rules.h"
#include "loading/readers.h"
#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace tavrel {

namespace {

struct Definition {
  std::string symbol;  // simplified GBK, prefix kept
  std::string number;  // as written
};

// The definition a line makes: "#define" somewhere, then the symbol from the first `prefix` on,
// one or more tabs, the number. False for any other line.
bool ParseDefinition(std::string_view line, std::string_view prefix, std::vector<std::string_view>& pieces,
                     Definition& definition) {
  const std::string_view text = CutComment(line);
  if (text.empty() || text.find("#define") == std::string_view::npos) return false;
  const size_t start = text.find(prefix);
  if (start == std::string_view::npos) return false;
  SplitView(Trim(text.substr(start)), pieces, '\t');
  for (size_t i = 1; i < pieces.size(); ++i) {
    if (pieces[i].empty()) continue;
    tavrel::ToSimplifiedGbk(pieces[0], definition.symbol);
    definition.number.assign(pieces[i]);
    return true;
  }
  return false;
}

// Reads every definition of `path` into a map of its own, through `add` (map, definition).
template <typename Map, typename Add>
FileRead<Map> ReadNameHeader(const std::filesystem::path& folder, const char* path, std::string_view prefix, Add add) {
  FileRead<Map> read;
  LineReader reader(folder, path, read.notices);
  read.opened = reader.IsOpen();
  std::string_view line;
  std::vector<std::string_view> pieces;
  Definition definition;
  while (reader.Next(line)) {
    if (ParseDefinition(line, prefix, pieces, definition)) add(read.records, definition);
  }
  return read;
}

// Puts `from` into `to`: a key of both takes `from`'s value. Into an empty `to`, the map itself.
template <typename Map>
void PutDefinitions(Map& to, Map& from) {
  if (to.empty()) {
    to.swap(from);
  } else {
    for (auto& [key, value] : from) to.insert_or_assign(key, std::move(value));
  }
  from.clear();
}

}  // namespace

FileRead<OfficeNames> ReadOfficerHeaderRecords(const std::filesystem::path& folder) {
  return ReadNameHeader<OfficeNames>(folder, "data/officer.h", "off_", [](OfficeNames& names, Definition& d) {
    names.insert_or_assign(std::move(d.number), std::move(d.symbol));
  });
}

FileRead<RoleIds> ReadRoleHeaderRecords(const std::filesystem::path& folder) {
  return ReadNameHeader<RoleIds>(folder, "data/Players.h", "role_", [](RoleIds& ids, Definition& d) {
    ids.insert_or_assign(std::move(d.symbol), ReadDecimal(d.number));
  });
}

FileRead<CityNames> ReadStageHeaderRecords(const std::filesystem::path& folder) {
  return ReadNameHeader<CityNames>(folder, "data/stage.h", "city_", [](CityNames& names, Definition& d) {
    names.insert_or_assign(ReadDecimal(d.number), std::move(d.symbol));
  });
}

void PutOfficeNames(StoreData& store, OfficeNames& names) { PutDefinitions(store.officeNames, names); }
void PutRoleIds(StoreData& store, RoleIds& ids) { PutDefinitions(store.roleIds, ids); }
void PutCityNames(StoreData& store, CityNames& names) { PutDefinitions(store.cityNames, names); }

std::string LookupOfficeName(const OfficeNames& officeNames, const std::string& text) {
  const auto found = officeNames.find(text);
  return found != officeNames.end() ? found->second : text;
}

}  // namespace tavrel
