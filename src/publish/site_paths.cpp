#include "publish/site_paths.h"

#include <array>
#include <cstdio>

#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace tavrel {

namespace {

// A name whose file name would grow longer is cut (on a character) and given a hash, so that a
// file name stays well under the 255 bytes file systems allow.
constexpr size_t kLongestName = 180;

bool KeepsInFileName(unsigned char c) {
  if (c >= 0x80) return true;  // UTF-8 of a Chinese character
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '0' && c <= '9') return true;
  return c == '-' || c == '(' || c == ')' || c == '+' || c == ',' || c == '=' || c == '@' || c == '!';
}

void AppendHex(std::string& out, unsigned char c, char mark) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += mark;
  out += kDigits[c >> 4];
  out += kDigits[c & 0xF];
}

// Windows takes these names, with any extension, for devices.
bool IsDeviceName(std::string_view stem) {
  static constexpr std::array<std::string_view, 4> kNames = {"con", "prn", "aux", "nul"};
  for (std::string_view name : kNames) {
    if (stem == name) return true;
  }
  return stem.size() == 4 && (stem.substr(0, 3) == "com" || stem.substr(0, 3) == "lpt") && stem[3] >= '0' &&
         stem[3] <= '9';
}

uint32_t Fnv1a(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

std::string Stem(std::string_view nameUtf8) {
  if (nameUtf8.empty()) return "_";
  std::string stem;
  stem.reserve(nameUtf8.size() + 16);
  size_t taken = 0;
  while (taken < nameUtf8.size() && stem.size() < kLongestName) {
    // One UTF-8 character at a time, so that a cut never splits one.
    size_t end = taken + 1;
    while (end < nameUtf8.size() && (static_cast<unsigned char>(nameUtf8[end]) & 0xC0) == 0x80) ++end;
    for (; taken < end; ++taken) {
      const auto byte = static_cast<unsigned char>(nameUtf8[taken]);
      if (KeepsInFileName(byte)) {
        stem += static_cast<char>(byte);
      } else {
        AppendHex(stem, byte, '_');
      }
    }
  }
  if (taken < nameUtf8.size()) {
    char hash[16];
    std::snprintf(hash, sizeof hash, "~h%08x", Fnv1a(nameUtf8));
    stem += hash;
  }
  // "_" at the end stands for nothing else: "con" becomes "con_".
  if (IsDeviceName(stem)) stem += '_';
  return stem;
}

// The file name of each record of `records` in the folder, counting namesakes in order.
template <typename Record>
std::vector<std::string> PathsOf(const std::vector<Record>& records, const char* folder,
                                 std::unordered_map<std::string, size_t>* first) {
  std::vector<std::string> paths;
  paths.reserve(records.size());
  std::unordered_map<std::string, size_t> seen;
  seen.reserve(records.size());
  for (size_t position = 0; position < records.size(); ++position) {
    const std::string& name = records[position].name;
    const size_t nth = ++seen[name];
    if (nth == 1 && first != nullptr) first->emplace(name, position);
    paths.push_back(std::string(folder) + '/' + PageFileName(GbkToUtf8(name), nth));
  }
  return paths;
}

}  // namespace

std::string PageFileName(std::string_view nameUtf8, size_t nth) {
  std::string name = Stem(nameUtf8);
  if (nth > 1) name += '~' + std::to_string(nth);
  return name + ".html";
}

std::string UrlPath(std::string_view path) {
  std::string url;
  url.reserve(path.size() * 3);
  for (char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    // UTF-8 stays as it is (an HTML page's URLs may hold any character; a browser encodes it when
    // it asks for the page): a page's links are half as long as percent-encoded ones.
    const bool plain = byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      url += c;
    } else {
      AppendHex(url, byte, '%');
    }
  }
  return url;
}

SitePaths::SitePaths(const StoreData& store) : store_(store) {
  characters_ = PathsOf(store.players, "character", &firstCharacter_);
  items_ = PathsOf(store.items, "item", nullptr);
  bags_ = PathsOf(store.luckyBags, "bag", &firstBag_);
  firstLowered_.reserve(store.items.size());
  for (size_t position = 0; position < store.items.size(); ++position) {
    firstLowered_.emplace(LowerAsciiGbk(store.items[position].name), position);
  }
}

std::string SitePaths::DropTable(int32_t id) { return "drop/" + std::to_string(id) + ".html"; }

std::optional<std::string> SitePaths::CharacterNamed(const std::string& nameGbk) const {
  auto found = firstCharacter_.find(nameGbk);
  if (found == firstCharacter_.end()) return std::nullopt;
  return characters_[found->second];
}

std::optional<std::string> SitePaths::BagNamed(const std::string& nameGbk) const {
  auto found = firstBag_.find(nameGbk);
  if (found == firstBag_.end()) return std::nullopt;
  return bags_[found->second];
}

std::optional<size_t> SitePaths::ItemPositionAsDropped(const std::string& nameGbk) const {
  // As the window finds a drop row's item: the item of exactly that name, else the first whose
  // name with ASCII capitals lowered is the row's.
  if (auto exact = store_.itemsByName.find(nameGbk); exact != store_.itemsByName.end()) return exact->second;
  auto lowered = firstLowered_.find(LowerAsciiGbk(nameGbk));
  if (lowered == firstLowered_.end()) return std::nullopt;
  return lowered->second;
}

std::optional<std::string> SitePaths::ItemAsDropped(const std::string& nameGbk) const {
  const std::optional<size_t> position = ItemPositionAsDropped(nameGbk);
  if (!position) return std::nullopt;
  return items_[*position];
}

}  // namespace tavrel
