// data/Players.txt: one [character] block per character, into g_players and g_dropOwners. The
// file is read ahead while the calling thread reads the headers and maps.
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "loading/block_reader.h"
#include "loading/read_ahead.h"
#include "loading/readers.h"
#include "platform/text_codec.h"
#include "store/field_list.h"
#include "store/records.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace {

// Keys the reader treats specially; every other key is stored with its value as read.
enum class KeyKind { Other, Name, Office, Code, Drop };

// Every line of the file asks this: the key's length rules out most keys at once.
KeyKind KindOf(std::string_view key) {
  switch (key.size()) {
    case 4:
      if (key == "code") return KeyKind::Code;
      if (key == "drop") return KeyKind::Drop;
      break;
    case 6:
      if (key == "office") return KeyKind::Office;
      break;
    case 9:  // call_sol1 to call_sol5
      if (key.starts_with("call_sol") && key[8] >= '1' && key[8] <= '5') return KeyKind::Name;
      break;
    case 11:
      if (key == "equip_horse") return KeyKind::Name;
      break;
    case 12:
      if (key == "equip_weapon" || key == "equip_shield") return KeyKind::Name;
      break;
    case 14:
      if (key == "special_attack" || key == "boss_soul_item") return KeyKind::Name;
      break;
    default: break;
  }
  return KeyKind::Other;
}

using OfficeNames = std::map<std::string, std::string>;

// What the character file held.
struct CharacterFileRead {
  bool opened = false;
  std::vector<PlayerStruct> characters;
  std::map<int32_t, std::set<std::string>> dropOwners;  // g_dropOwners' part: drop ids (> 0), names so far
};

// A drop id (> 0) and the name its character had so far, as the file gives them.
struct DropOwner {
  int32_t dropId;
  std::string name;
};

// The drop owners by id. Sorted first, the ids go in at the map's end, where a search down the
// tree for every character would cost a cache miss per level.
std::map<int32_t, std::set<std::string>> FileDropOwners(std::vector<DropOwner>& owners) {
  // Sorted as (id, place) numbers, which move cheaply; the names stay where they are.
  std::vector<std::pair<int32_t, size_t>> order;
  order.reserve(owners.size());
  for (size_t i = 0; i < owners.size(); ++i) order.emplace_back(owners[i].dropId, i);
  std::sort(order.begin(), order.end());
  std::map<int32_t, std::set<std::string>> byId;
  for (const auto& [dropId, place] : order) {
    if (byId.empty() || std::prev(byId.end())->first != dropId)
      byId.emplace_hint(byId.end(), dropId, std::set<std::string>{});
    std::prev(byId.end())->second.insert(std::move(owners[place].name));
  }
  return byId;
}

// The character being read: its pairs so far, its name so far and its header's line. The pairs
// go into a list that keeps its storage from block to block; each block is stored when it ends,
// as an exact-size copy of the list.
class CharacterBlock {
 public:
  CharacterBlock(const OfficeNames& officeNames, CharacterFileRead& read, std::vector<DropOwner>& owners)
      : officeNames_(officeNames), read_(read), owners_(owners) {}
  void Begin(int32_t line) { line_ = line; }
  void Entry(std::string_view key, std::string_view value);
  void End();

 private:
  const OfficeNames& officeNames_;
  CharacterFileRead& read_;
  std::vector<DropOwner>& owners_;
  FieldList fields_;
  std::string name_;
  std::string converted_;
  int32_t line_ = 0;
};

void CharacterBlock::Entry(std::string_view key, std::string_view value) {
  switch (KindOf(key)) {
    case KeyKind::Name:  // a name in Big5, stored in simplified GBK
      tavrel::ToSimplifiedGbk(value, converted_);
      fields_.emplace_back(key, converted_);
      break;
    case KeyKind::Office: fields_.emplace_back(key, LookupOfficeName(officeNames_, std::string(value))); break;
    case KeyKind::Code:
      fields_.emplace_back(key, value);
      tavrel::ToSimplifiedGbk(value, name_);
      fields_.emplace_back("code_gb2312", name_);
      break;
    case KeyKind::Drop: {
      fields_.emplace_back(key, value);
      const int32_t dropId = ReadDecimal(value);
      if (dropId > 0) owners_.push_back({dropId, name_});
      break;
    }
    case KeyKind::Other: fields_.emplace_back(key, value); break;
  }
}

void CharacterBlock::End() {
  PlayerStruct& character = read_.characters.emplace_back();
  character.name = name_;
  character.line = line_;
  character.fields = fields_;
  fields_.clear();
  name_.clear();
}

// Reads data/Players.txt in this thread, office values looked up in `officeNames`. Touches no
// store container.
CharacterFileRead ReadCharacterRecords(const OfficeNames& officeNames) {
  CharacterFileRead read;
  std::vector<DropOwner> owners;
  CharacterBlock block(officeNames, read, owners);
  read.opened = ReadBlocks("data/Players.txt", "[character]", block).has_value();
  read.dropOwners = FileDropOwners(owners);
  return read;
}

}  // namespace

bool ReadCharacterFile() {
  ReadOfficerHeader();
  // The office symbols are all the character file needs of the headers: it is read meanwhile.
  ReadAhead<CharacterFileRead> characters([officeNames = g_officeNames] { return ReadCharacterRecords(officeNames); });
  ReadRoleHeader();
  ReadStageHeader();
  ReadMonsterMapFile();
  ReadArmyFile();

  CharacterFileRead read = characters.Take();
  if (g_dropOwners.empty()) {
    g_dropOwners.swap(read.dropOwners);
  } else {
    for (auto& [dropId, names] : read.dropOwners) g_dropOwners[dropId].merge(names);
  }
  AppendRecords(g_players, read.characters);
  return read.opened;
}
