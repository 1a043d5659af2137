// data/Players.txt: one [character] block per character, into g_players and g_dropOwners.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "loading/entry_list.h"
#include "loading/line_rules.h"
#include "loading/readers.h"
#include "store/records.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace {

// Keys whose value is a name, stored in simplified GBK.
constexpr std::string_view kNameKeys[] = {
    "special_attack", "equip_weapon", "equip_horse", "equip_shield", "boss_soul_item",
    "call_sol1",      "call_sol2",    "call_sol3",   "call_sol4",    "call_sol5",
};

bool IsNameKey(std::string_view key) { return std::ranges::find(kNameKeys, key) != std::end(kNameKeys); }

// The character being read: its entries, its name so far and its header's line (0: none open).
struct OpenCharacter {
  EntryList entries;
  std::string name;
  int32_t line = 0;
};

void AddCharacterEntry(std::string_view key, std::string_view value, OpenCharacter& open) {
  EntryList::Entry& entry = open.entries.Add(key);
  if (IsNameKey(key)) {
    ToSimplifiedGbk(value, entry.second);
    return;
  }
  entry.second.assign(value);
  if (key == "office") {
    entry.second = LookupOfficeName(entry.second);
  } else if (key == "code") {
    ToSimplifiedGbk(value, open.name);
    open.entries.Add("code_gb2312", open.name);
  } else if (key == "drop") {
    const int32_t dropId = ReadDecimal(value);
    if (dropId > 0) g_dropOwners[dropId].insert(open.name);
  }
}

// The stored record is built once, from the open character's entries, sized to the record.
void StoreCharacter(OpenCharacter& open) {
  PlayerStruct& character = g_players.emplace_back();
  character.name = std::string(open.name);
  character.line = open.line;
  open.entries.CopyTo(character.fields);
  open.entries.Clear();
  open.name.clear();
}

}  // namespace

bool ReadCharacterFile() {
  ReadOfficerHeader();
  ReadRoleHeader();
  ReadStageHeader();
  ReadMonsterMapFile();
  ReadArmyFile();

  SectionedFile file("data/Players.txt", "[character]");
  if (!file.IsOpen()) return false;
  OpenCharacter open;
  SectionedFile::Line kind;
  while (file.Next(kind)) {
    if (kind == SectionedFile::Line::Entry) {
      AddCharacterEntry(file.Key(), file.Value(), open);
      continue;
    }
    if (open.line != 0) StoreCharacter(open);
    open.line = file.LineNumber();
  }
  if (open.line != 0) StoreCharacter(open);
  return true;
}
