#include "views/stored_text.h"

#include "platform/text_codec.h"
#include "store/store.h"
#include "views/vocabulary.h"

namespace tavrel {

namespace {

// The keys whose values the character reader stores converted: names of other records, and the
// character's own name.
constexpr std::string_view kConvertedKeys[] = {
    "code_gb2312", "special_attack", "equip_weapon", "equip_horse", "equip_shield", "boss_soul_item",
    "call_sol1",   "call_sol2",      "call_sol3",    "call_sol4",   "call_sol5",
};

// An office the reader found in officer.h stands as that file's symbol; any other office value
// is what the file wrote.
bool IsOfficeSymbol(std::string_view value) {
  for (const auto& [number, symbol] : g_officeNames) {
    if (symbol == value) return true;
  }
  return false;
}

}  // namespace

bool IsStoredAsGbk(std::string_view key, std::string_view stored) {
  static const KeySet converted(kConvertedKeys);
  if (converted.Contains(key)) return true;
  return key == "office" && IsOfficeSymbol(stored);
}

std::string CharacterValueText(std::string_view key, std::string_view stored) {
  if (IsStoredAsGbk(key, stored)) return std::string(stored);
  return tavrel::ToSimplifiedGbk(stored);
}

}  // namespace tavrel
