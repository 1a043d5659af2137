#pragma once
// The keys a character block of data/Players.txt carries, in the order the game writes them:
// which kinds of character carry each key, how often, and how its value is made.
#include <cstdint>
#include <span>

namespace sample {

enum CharacterMask : unsigned {
  kMonsters = 1,
  kBosses = 2,
  kOfficers = 4,
  kSoldiers = 8,
  kEveryone = 15,
};

enum class CharacterValue {
  Code,           // the name
  Role,           // the role symbol
  Level,
  Number,         // from low to high
  PerLevel,       // level times a factor (low), give or take a quarter
  Color,
  AttributeShare,
  SkillAttribute,  // skillAttr_ token and a number from low to high
  Effect,          // effFun_ token and a number
  EffectList,      // several effFun_ tokens
  Drop,
  Sex,
  Office,
  SpecialAttack,
  Weapon,
  Horse,
  Shield,
  SoulItem,
  Soldier,
};

struct CharacterKey {
  const char* key;
  unsigned kinds;    // CharacterMask bits
  unsigned percent;  // how often a character of those kinds has the key
  CharacterValue value;
  int32_t low = 0;
  int32_t high = 0;
};

std::span<const CharacterKey> CharacterKeys();

}  // namespace sample
