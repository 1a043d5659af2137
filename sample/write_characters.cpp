// data/Players.txt: one [character] block per planned character, keys in the game's order, and
// the comments and slips of a file kept by hand.
#include <string>
#include <vector>

#include "big5_writer.h"
#include "character_keys.h"
#include "item_kinds.h"
#include "name_pools.h"
#include "random.h"
#include "value_maker.h"
#include "writers.h"

namespace sample {
namespace {

// A seed of its own, so draws made for other files do not shift this one. A draw added in this
// writer changes the values written after it.
constexpr uint32_t kCharacterSeed = 9127;

// Gives the bits that WriteBlock tests against key.kinds to see whether a key suits the character.
unsigned MaskOf(CharacterKind kind) {
  switch (kind) {
    case CharacterKind::Boss: return kBosses;
    case CharacterKind::Officer: return kOfficers;
    case CharacterKind::Soldier: return kSoldiers;
    case CharacterKind::Monster: break;
  }
  return kMonsters;
}

// Labels are compared as text, and the result follows the order of the kind table, not of the
// labels. An unknown label adds nothing and raises no error, so a kind renamed in the table would
// quietly drop out of the list.
std::vector<std::string> ItemNamesOfKinds(const World& world, std::initializer_list<const char*> labels) {
  std::vector<std::string> names;
  for (size_t kind = 0; kind < ItemKinds().size(); ++kind) {
    for (const char* label : labels) {
      if (std::string_view(ItemKinds()[kind].label) != label) continue;
      for (std::string& name : world.ItemNamesOfKind(kind)) names.push_back(std::move(name));
    }
  }
  return names;
}

// Keeps a reference to the World, which must outlive the writer, and gathers the name lists once
// at the start, so that blocks draw from them without scanning the items again.
class CharacterWriter {
 public:
  CharacterWriter(const World& world, const std::filesystem::path& dataDir)
      : world_(world),
        out_(dataDir / "Players.txt"),
        random_(kCharacterSeed),
        weapons_(ItemNamesOfKinds(world, {"sword", "lance", "bow", "falchion", "pair", "thrown"})),
        horses_(ItemNamesOfKinds(world, {"horse"})),
        shields_(ItemNamesOfKinds(world, {"small shield", "shield"})),
        souls_(ItemNamesOfKinds(world, {"soul"})),
        soldiers_(world.CharacterNamesOfKind(CharacterKind::Soldier)) {}

  void Write() {
    out_.Line("// Players.txt 角色資料");
    out_.Line("// 修改前請先備份");
    out_.Line("version = 2");
    out_.Line("");
    // One slot per CharacterKind, indexed by its number; a fifth kind would need a fifth slot.
    std::vector<bool> seenKind(4, false);
    for (size_t i = 0; i < world_.characters.size(); ++i) {
      const CharacterPlan& character = world_.characters[i];
      const size_t kind = static_cast<size_t>(character.kind);
      // The first character of each kind skips the chance test, so the keys open to that kind are
      // all tried at least once, even in a small file.
      WriteBlock(character, i, !seenKind[kind]);
      seenKind[kind] = true;
    }
    out_.Close();
  }

 private:
  void WriteBlock(const CharacterPlan& character, size_t index, bool everyKey) {
    if (index % 300 == 250) out_.Line("[character]");  // an empty block left behind
    out_.Line(index % 97 == 13 ? "[character] // 頭目" : "[character]");
    // At indexes 60, 180 and so on the drop line comes ahead of the name. DropValue returns
    // nothing at the same indexes, so the two tests must change together or the line appears twice
    // or not at all.
    if (index % 120 == 60 && character.dropId > 0) out_.Entry("drop", std::to_string(character.dropId));
    for (const CharacterKey& key : CharacterKeys()) {
      if ((key.kinds & MaskOf(character.kind)) == 0) continue;
      if (!everyKey && !random_.Chance(key.percent)) continue;
      if (key.value == CharacterValue::Code && index % 150 == 40) continue;  // a block without a name
      std::string value = Value(key, character, index);
      // An empty value is how Value says that this character gets no such line.
      if (value.empty()) continue;
      WriteEntry(key.key, value, index);
    }
    out_.Line("");
  }

  // A slip depends on the key and the index together, and only keys that WriteBlock let through
  // get here: hp at index 9 or 54 has its note only if that character was given an hp line.
  void WriteEntry(const char* key, const std::string& value, size_t index) {
    const std::string_view name(key);
    if (name == "hp" && index % 45 == 9) {
      out_.Line(std::string(key) + " = " + value + " // 調整過");
    } else if (name == "exp" && index % 55 == 22) {
      out_.Line(std::string(key) + " = " + value + " ; 舊值 " + std::to_string(random_.Between(1, 9999)));
    } else if (name == "ai" && index % 70 == 30) {
      out_.Line("# ai = 3 暫時停用");
      out_.Entry(key, value);
    } else if (name == "class" && index % 200 == 150) {
      out_.Entry(key, value);
      // A second header in the middle of a block, at index 150 or 350: the keys written after
      // class then stand under it.
      out_.Line("[Character]");
    } else {
      out_.Entry(key, value);
    }
  }

  std::string Value(const CharacterKey& key, const CharacterPlan& character, size_t index) {
    using V = CharacterValue;
    switch (key.value) {
      case V::Code: return character.name;
      case V::Role: return character.roleSymbol;
      case V::Level: return std::to_string(character.level);
      case V::Number: return std::to_string(random_.Between(key.low, key.high));
      // Level 10 with low 5 gives a base of 55, and Around then draws from 42 to 68.
      case V::PerLevel: return std::to_string(Around(random_, character.level * key.low + key.low));
      case V::Color: return std::to_string(random_.Between(0, 255)) + "," + std::to_string(random_.Between(0, 255)) + ",0";
      case V::AttributeShare: return "30,20,20,15,15";
      case V::SkillAttribute: return SkillAttributeValue(random_, key.low, key.high);
      case V::Effect: return EffectValue(random_, key.low, key.high);
      case V::EffectList: return EffectListValue(random_);
      case V::Drop: return DropValue(character, index);
      case V::Sex: return SexValue(random_);
      case V::Office: return OfficeValue(character, index);
      case V::SpecialAttack: return std::string(random_.Pick(pools::kSkillElements)) + random_.Pick(pools::kSkillMoves);
      // This list and the next three hold at least one name each, as AddItems plans an item of
      // every kind; Pick must not be given an empty list.
      case V::Weapon: return random_.Pick(weapons_);
      case V::Horse: return random_.Pick(horses_);
      case V::Shield: return random_.Pick(shields_);
      case V::SoulItem: return random_.Pick(souls_);
      // Soldiers are left to chance in the plan, so this list can be empty and needs the test.
      case V::Soldier: return soldiers_.empty() ? std::string() : random_.Pick(soldiers_);
    }
    return {};
  }

  std::string DropValue(const CharacterPlan& character, size_t index) {
    if (index % 120 == 60) return {};  // already written before the name
    if (character.dropId > 0) return std::to_string(character.dropId);
    // Without a table, indexes such as 3 and 64 get an explicit 0 and the others no line.
    return index % 61 == 3 ? "0" : std::string();
  }

  // An office number as data/officer.h defines it; now and then written with a leading zero, or
  // one that the header does not define.
  std::string OfficeValue(const CharacterPlan& character, size_t index) {
    if (character.officeNumber == 0) return {};
    // Offices are numbered from 1 without gaps, so the size plus 1 is the first number that
    // belongs to no planned office.
    if (index % 70 == 9) return std::to_string(world_.offices.size() + 1);
    std::string value = std::to_string(character.officeNumber);
    // Office 7 at index 23 becomes "07"; numbers of two digits stay as they are.
    if (character.officeNumber < 10 && index % 20 == 3) value = "0" + value;
    return value;
  }

  const World& world_;
  Big5Writer out_;
  Random random_;
  std::vector<std::string> weapons_, horses_, shields_, souls_, soldiers_;
};

}  // namespace

// Each call makes a new writer and so starts again from the seed: the same World gives the same
// lines.
void WriteCharacters(const World& world, const std::filesystem::path& dataDir) { CharacterWriter(world, dataDir).Write(); }

}  // namespace sample
