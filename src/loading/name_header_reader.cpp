// data/officer.h, data/Players.h and data/stage.h: C-style "#define prefix_NAME<TAB>number" lines
// that give symbols to office, character and map numbers.
#include <string>
#include <string_view>
#include <vector>

#include "loading/line_reader.h"
#include "loading/line_rules.h"
#include "loading/readers.h"
#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"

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

// Reads every definition of `path` and hands it to `store`; false when the file cannot be opened.
template <typename Store>
bool ReadNameHeader(const char* path, std::string_view prefix, Store store) {
  LineReader reader(path);
  if (!reader.IsOpen()) return false;
  std::string_view line;
  std::vector<std::string_view> pieces;
  Definition definition;
  while (reader.Next(line)) {
    if (ParseDefinition(line, prefix, pieces, definition)) store(definition);
  }
  return true;
}

}  // namespace

bool ReadOfficerHeader() {
  return ReadNameHeader("data/officer.h", "off_", [](Definition& d) {
    g_officeNames.insert_or_assign(std::move(d.number), std::move(d.symbol));
  });
}

bool ReadRoleHeader() {
  return ReadNameHeader("data/Players.h", "role_", [](Definition& d) {
    g_roleIds.insert_or_assign(std::move(d.symbol), ReadDecimal(d.number));
  });
}

bool ReadStageHeader() {
  return ReadNameHeader("data/stage.h", "city_", [](Definition& d) {
    g_cityNames.insert_or_assign(ReadDecimal(d.number), std::move(d.symbol));
  });
}

std::string LookupOfficeName(const std::map<std::string, std::string>& officeNames, const std::string& text) {
  const auto found = officeNames.find(text);
  return found != officeNames.end() ? found->second : text;
}
