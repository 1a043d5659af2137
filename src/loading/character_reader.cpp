// data/Players.txt: one [character] block per character, into g_players and g_dropOwners.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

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

void AddCharacterEntry(std::string& key, std::string& value, PlayerStruct& character) {
  if (IsNameKey(key)) value = ToSimplifiedGbk(value);
  if (key == "office") value = LookupOfficeName(value);
  if (key == "code") {
    character.name = ToSimplifiedGbk(value);
    character.fields.emplace_back(std::move(key), std::move(value));
    character.fields.emplace_back("code_gb2312", character.name);
    return;
  }
  if (key == "drop") {
    const int32_t dropId = ReadDecimal(value);
    if (dropId > 0) g_dropOwners[dropId].insert(character.name);
  }
  character.fields.emplace_back(std::move(key), std::move(value));
}

// A copy is stored, sized to the record: that keeps the store compact, and the scratch record
// keeps its storage for the next block.
void StoreCharacter(PlayerStruct& character) {
  g_players.push_back(character);
  character.Clear();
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
  PlayerStruct character;
  SectionedFile::Line kind;
  while (file.Next(kind)) {
    if (kind == SectionedFile::Line::Entry) {
      AddCharacterEntry(file.Key(), file.Value(), character);
      continue;
    }
    if (character.line != 0) StoreCharacter(character);
    character.line = file.LineNumber();
  }
  if (character.line != 0) StoreCharacter(character);
  return true;
}
