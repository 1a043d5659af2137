// tavrel-store-dump [DIR]: runs the load over DIR/data (default: the current folder) and writes
// everything it filled, the thirteen containers of the store and the window's two lists, as text
// in the store's own GBK bytes. Two builds that load alike write the same bytes;
// `diff` shows where two loads differ.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "loading/load.h"
#include "store/current_store.h"
#include "views/name_lists.h"

using namespace tavrel;

namespace {

// The length is passed explicitly, so a NUL or percent sign inside the text goes out as an
// ordinary byte.
void Out(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Item passes its ItemStruct here too, so players and items share one layout for these lines.
void Record(const PlayerStruct& record) {
  Out("  name " + record.name + "\n  line " + std::to_string(record.line) + "\n");
  for (const auto& [key, value] : record.fields) Out("  " + std::string(key) + " = " + std::string(value) + "\n");
  for (const std::string& name : record.names) Out("  army name " + name + "\n");
  for (const int32_t id : record.mapIds) Out("  army map " + std::to_string(id) + "\n");
}

void Item(const ItemStruct& item) {
  Record(item);
  Out("  drop id " + std::to_string(item.dropId) + "\n");
}

// A space precedes each value, so a caller that has written "12:" gets "12: 3 7" for the values 3
// and 7, and a bare "12:" for an empty container. Values keep the container's own iteration order.
template <typename Set>
std::string Joined(const Set& values) {
  std::string text;
  for (const auto& value : values) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on " " + a temporary string.
    text += ' ';
    // The choice has to be made at compile time: std::to_string has no overload for std::string,
    // so a plain if would not compile for sets of names.
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
      text += value;
    } else {
      text += std::to_string(value);
    }
  }
  return text;
}

// Unordered containers are written sorted by key.
template <typename Map>
std::vector<std::pair<typename Map::key_type, const typename Map::mapped_type*>> Sorted(const Map& map) {
  // Keys are copied but values are only pointed to, so the map must outlive the result and keep
  // its elements while the result is in use.
  std::vector<std::pair<typename Map::key_type, const typename Map::mapped_type*>> entries;
  for (const auto& [key, value] : map) entries.emplace_back(key, &value);
  // Only keys are compared. Letting the pointers take part could make the order depend on
  // addresses, which vary between runs.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return entries;
}

// The name index holds either the record itself or its position in g_items.
const ItemStruct& IndexedItem(const auto& entry) {
  // decay_t strips the const and the reference, without which the comparison with ItemStruct would
  // never match.
  if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, ItemStruct>) {
    return entry;
  } else {
    // at() throws on a position outside g_items; a negative one becomes a huge size_t and is
    // rejected as well.
    return g_items.at(static_cast<size_t>(entry));
  }
}

// Every section opens with its name and size, so an empty container still leaves a line and a
// changed count shows up in a diff.
void DumpStore() {
  Out("g_dropTables " + std::to_string(g_dropTables.size()) + "\n");
  for (const auto& [id, table] : g_dropTables) {
    // The map key and the id held in the table are written separately, so a disagreement between
    // them is visible.
    Out(std::to_string(id) + " id " + std::to_string(table.id) + " line " + std::to_string(table.line) + "\n");
    for (const DropEntry& entry : table.entries)
      Out("  " + entry.name + " " + std::to_string(entry.probability) + "\n");
  }
  Out("g_itemDropIds " + std::to_string(g_itemDropIds.size()) + "\n");
  for (const auto& [name, ids] : g_itemDropIds) Out(name + ":" + Joined(ids) + "\n");
  Out("g_players " + std::to_string(g_players.size()) + "\n");
  for (const PlayerStruct& player : g_players) Record(player);
  Out("g_dropOwners " + std::to_string(g_dropOwners.size()) + "\n");
  for (const auto& [id, names] : g_dropOwners) Out(std::to_string(id) + ":" + Joined(names) + "\n");
  Out("g_luckyBags " + std::to_string(g_luckyBags.size()) + "\n");
  for (const ItemStruct& bag : g_luckyBags) Item(bag);
  Out("g_luckyBagsByDrop " + std::to_string(g_luckyBagsByDrop.size()) + "\n");
  for (const auto& [id, names] : g_luckyBagsByDrop) Out(std::to_string(id) + ":" + Joined(names) + "\n");
  Out("g_items " + std::to_string(g_items.size()) + "\n");
  for (const ItemStruct& item : g_items) Item(item);
  Out("g_itemsByName " + std::to_string(g_itemsByName.size()) + "\n");
  for (const auto& [name, entry] : g_itemsByName) {
    Out(name + "\n");
    // The whole item is written rather than its position, so both forms of the index give the same
    // text.
    Item(IndexedItem(entry));
  }
  Out("g_officeNames " + std::to_string(g_officeNames.size()) + "\n");
  for (const auto& [key, name] : g_officeNames) Out(key + " = " + name + "\n");
  Out("g_roleIds " + std::to_string(g_roleIds.size()) + "\n");
  // Sorted yields pointers to the values, hence the dereference here and in the loops below.
  for (const auto& [name, id] : Sorted(g_roleIds)) Out(name + " = " + std::to_string(*id) + "\n");
  Out("g_cityNames " + std::to_string(g_cityNames.size()) + "\n");
  for (const auto& [id, name] : Sorted(g_cityNames)) Out(std::to_string(id) + " = " + *name + "\n");
  Out("g_monsterMaps " + std::to_string(g_monsterMaps.size()) + "\n");
  for (const auto& [id, maps] : Sorted(g_monsterMaps)) Out(std::to_string(id) + ":" + Joined(*maps) + "\n");
  Out("g_armyMaps " + std::to_string(g_armyMaps.size()) + "\n");
  for (const auto& [name, maps] : Sorted(g_armyMaps)) Out(name + ":" + Joined(*maps) + "\n");
}

void DumpList(const char* what, const std::vector<std::string>& list) {
  Out(std::string(what) + " " + std::to_string(list.size()) + "\n");
  for (const std::string& entry : list) Out(entry + "\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc == 2 ? std::filesystem::path(argv[1]) : std::filesystem::path(".");
  std::error_code error;
  // The error_code overload returns false instead of throwing, so a missing or unreadable path
  // also ends in the usage message. That goes to stderr, keeping stdout for the dump alone.
  if (argc > 2 || !std::filesystem::is_directory(folder, error)) {
    std::fprintf(stderr, "usage: tavrel-store-dump [DIR]\n");
    return 2;
  }
  // This must run before the dumps below, which read what it fills.
  const LoadReport report = LoadGameData(folder);
  DumpStore();
  // The window's two lists, as it fills them after this load.
  const StoreData& store = CurrentStore();
  // When the report says the source was not read, the list is still written, as "character list
  // 0". The empty vector is spelled out because a conditional expression cannot take a bare {} as
  // an operand.
  DumpList("character list", report.charactersRead ? NameTexts(CharacterNames(store)) : std::vector<std::string>{});
  DumpList("drop id list", report.dropTablesRead ? DropTableIdTexts(store) : std::vector<std::string>{});
  return 0;
}
