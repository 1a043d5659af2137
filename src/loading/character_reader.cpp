// data/Players.txt: one [character] block per character, into g_players and g_dropOwners.
#include <string>
#include <string_view>

#include "loading/entry_list.h"
#include "loading/line_rules.h"
#include "loading/readers.h"
#include "store/records.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace {

// Keys the reader treats specially; every other key is stored with its value as read.
enum class KeyKind { Other, Name, Office, Code, Drop };

struct SpecialKey {
  std::string_view key;
  KeyKind kind;
};

constexpr SpecialKey kSpecialKeys[] = {
    {"special_attack", KeyKind::Name}, {"equip_weapon", KeyKind::Name}, {"equip_horse", KeyKind::Name},
    {"equip_shield", KeyKind::Name},   {"boss_soul_item", KeyKind::Name}, {"call_sol1", KeyKind::Name},
    {"call_sol2", KeyKind::Name},      {"call_sol3", KeyKind::Name},    {"call_sol4", KeyKind::Name},
    {"call_sol5", KeyKind::Name},      {"office", KeyKind::Office},     {"code", KeyKind::Code},
    {"drop", KeyKind::Drop},
};

// Every line of the file asks this: the length and the last letter rule out most keys at once.
KeyKind KindOf(std::string_view key) {
  for (const SpecialKey& special : kSpecialKeys) {
    if (special.key.size() == key.size() && special.key.back() == key.back() && special.key == key) return special.kind;
  }
  return KeyKind::Other;
}

// The character being read: its entries, its name so far and its header's line (0: none open).
struct OpenCharacter {
  EntryList entries;
  std::string name;
  int32_t line = 0;
};

void AddCharacterEntry(std::string_view key, std::string_view value, OpenCharacter& open) {
  EntryList::Entry& entry = open.entries.Add(key);
  switch (KindOf(key)) {
    case KeyKind::Name:  // a name in Big5, stored in simplified GBK
      ToSimplifiedGbk(value, entry.second);
      break;
    case KeyKind::Office:
      entry.second.assign(value);
      entry.second = LookupOfficeName(entry.second);
      break;
    case KeyKind::Code:
      entry.second.assign(value);
      ToSimplifiedGbk(value, open.name);
      open.entries.Add("code_gb2312", open.name);
      break;
    case KeyKind::Drop: {
      entry.second.assign(value);
      const int32_t dropId = ReadDecimal(value);
      if (dropId > 0) g_dropOwners[dropId].insert(open.name);
      break;
    }
    case KeyKind::Other:
      entry.second.assign(value);
      break;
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
