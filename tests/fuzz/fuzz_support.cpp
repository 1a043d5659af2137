#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "loading/load.h"
#include "loading/readers.h"
#include "platform/text_codec.h"
#include "store/current_store.h"
#include "store/text_helpers.h"
#include "views/character_detail.h"
#include "views/drop_table_detail.h"
#include "views/gbk_search.h"
#include "views/item_detail.h"
#include "views/item_type_filter.h"
#include "views/name_lists.h"
#include "views/store_lookup.h"

using namespace tavrel;

namespace tavrel::fuzz {
namespace {

namespace fs = std::filesystem;

// The valid set: every file names what the others define, so each reader's output is used.
struct BaseFile {
  const char* name;
  const char* utf8;
};
constexpr BaseFile kBaseSet[] = {
    {"officer.h", "#define off_將軍\t3\n#define off_軍師\t4\n"},
    {"Players.h", "#define role_關羽\t10\n#define role_張角\t11\n"},
    {"stage.h", "#define city_許昌\t5\n#define city_洛陽\t6\n"},
    {"monstermap.txt", "5 10 11\n6 11\n"},
    {"army.txt", "[army]\nlist = 關羽,張角\nmap = 6\n"},
    {"Players.txt",
     "[character]\ncode = 關羽\nname = role_關羽\noffice = 3\ndrop = 100\nhp = 500\n"
     "[character]\ncode = 張角\nname = role_張角\noffice = 4\ndrop = 101\n"},
    {"DROPITEM.TXT", "drop = 100, 長劍, 50, 福袋, 1\ndrop = 101, 短刀, 3\ndrop = 102, 長劍, 10\n"},
    {"item.txt", "[item]\ncode = 長劍\ntype = itemTypeSword\ncost = 10\n[item]\ncode = 短刀\ntype = itemTypeKnife\n"},
    {"item2.txt", "[item]\ncode = 福袋\ntype = itemTypeLetto\nuse_magic_id = 102\n"},
};

fs::path g_root;

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void RemoveFolder() {
  std::error_code ignored;
  if (!g_root.empty()) fs::remove_all(g_root, ignored);
}

// What the character detail shows of `character`, its drop table included.
void LookAtCharacter(const PlayerStruct& character) {
  const CharacterDetail detail = DescribeCharacter(CurrentStore(), character);
  if (detail.dropTable != nullptr) DropTableRows(*detail.dropTable);
}

}  // namespace

const fs::path& DataFolder() {
  if (g_root.empty()) {
    g_root = fs::temp_directory_path() / ("tavrel-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(g_root);
    fs::create_directories(g_root / "data");
    for (const BaseFile& file : kBaseSet) WriteBytes(g_root / "data" / file.name, Utf8ToBig5(file.utf8));
    std::atexit(RemoveFolder);
  }
  return g_root;
}

void EnterDataFolder() { fs::current_path(DataFolder()); }

void WriteDataFile(std::initializer_list<const char*> names, std::string_view bytes) {
  for (const char* name : names) WriteBytes(DataFolder() / "data" / name, bytes);
}

void LoadAndLookAround() {
  LoadGameData(DataFolder());

  // Every character and drop table is cheap on a small set; on a large one, the first few.
  for (size_t i = 0; i < g_players.size() && i < 8; ++i) LookAtCharacter(g_players[i]);
  size_t tables = 0;
  for (const auto& [id, table] : g_dropTables) {
    if (++tables > 8) break;
    DropTableRows(table);
  }
  for (size_t i = 0; i < g_items.size() && i < 8; ++i) {
    if (const ItemStruct* item = FindItem(CurrentStore(), g_items[i].name)) ItemDetailRows(*item);
    const ItemSources sources = FindItemSources(CurrentStore(), g_items[i].name);
    if (!sources.characters.empty()) {
      if (const PlayerStruct* character = FindFirstCharacter(CurrentStore(), *sources.characters.front()))
        LookAtCharacter(*character);
    }
    if (!sources.luckyBags.empty()) {
      if (const DropTable* table = LuckyBagDropTable(CurrentStore(), *sources.luckyBags.front())) DropTableRows(*table);
    }
  }
  // Searches with a piece of the first names (byte-cut, so possibly half a character).
  if (!g_players.empty()) FindCharacterNames(CurrentStore(), TrimSearchText(g_players.front().name.substr(0, 3)));
  if (!g_items.empty()) {
    const std::string& last = g_items.back().name;
    FindItemNames(CurrentStore(), LowerAsciiGbk(TrimSearchText(last.substr(std::min<size_t>(1, last.size()), 3))));
  }
  for (int choice = 0; choice < static_cast<int>(ItemTypeFilterChoices().size()); ++choice)
    FilterItemNames(CurrentStore(), choice);
}

int FuzzReader(std::initializer_list<const char*> names, const uint8_t* data, size_t size) {
  DataFolder();
  WriteDataFile(names, std::string_view(reinterpret_cast<const char*>(data), size));
  LoadAndLookAround();
  return 0;
}

}  // namespace tavrel::fuzz

// Before the first input: the conversion's tables are built, so their time counts for no input.
// (The folder is made current only with the first input: the fuzzer reads its corpus first.)
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tavrel::ToSimplifiedGbk("\xA4\xA4");
  return 0;
}
