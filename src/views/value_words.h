#pragma once
// Words for the game's value tokens that both the character and the item detail put into words:
// status effects, sexes, and the symbols of offices and maps. All texts GBK.
#include <string>
#include <string_view>

namespace tavrel {

// Every effect token (`effFun_STUN` and the like), wherever it stands, becomes its word
// ("effFun_STUN,23" reads "晕眩,23"); separators, numbers and unknown tokens stay as written.
std::string FormatEffects(std::string_view value);

// Every sex token, wherever it stands, becomes its word: "sexMALE" reads "男".
std::string FormatSexes(std::string_view value);
// Only the first sex token of the value, tried in the order male, female, becomes its word and
// `suffix`; the rest stays as written.
std::string FormatFirstSex(std::string_view value, std::string_view suffix);

// A symbol of the name headers without its prefix: "off_县令" with "off_" reads "县令". Anything
// else, and a bare prefix, stays as it is.
std::string_view WithoutSymbolPrefix(std::string_view symbol, std::string_view prefix);

inline constexpr std::string_view kOfficePrefix = "off_";
inline constexpr std::string_view kCityPrefix = "city_";

}  // namespace tavrel
