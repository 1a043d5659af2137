#include "views/stored_text.h"

#include "platform/text_codec.h"
#include "store/store.h"
#include "views/character_catalogue.h"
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
bool IsOfficeSymbol(std::string_view value, const std::map<std::string, std::string>& officeNames) {
  for (const auto& [number, symbol] : officeNames) {
    if (symbol == value) return true;
  }
  return false;
}

}  // namespace

bool IsStoredAsGbk(std::string_view key, std::string_view stored,
                   const std::map<std::string, std::string>& officeNames) {
  static const KeySet converted(kConvertedKeys);
  if (converted.Contains(key)) return true;
  return key == "office" && IsOfficeSymbol(stored, officeNames);
}

std::string CharacterValueText(std::string_view key, std::string_view stored,
                               const std::map<std::string, std::string>& officeNames) {
  if (IsStoredAsGbk(key, stored, officeNames)) return std::string(stored);
  return tavrel::ToSimplifiedGbk(stored);
}

std::string ReadableCharacterValue(std::string_view key, std::string_view stored,
                                   const std::map<std::string, std::string>& officeNames) {
  return FormatCharacterValue(key, CharacterValueText(key, stored, officeNames));
}

}  // namespace tavrel
