// data/monstermap.txt (a map number, then the role numbers placed on it) and data/army.txt
// ([army] blocks listing character names and their map).
#include <map>
#include <string>
#include <vector>

#include "big5_writer.h"
#include "name_pools.h"
#include "random.h"
#include "writers.h"

namespace sample {
namespace {

// One generator serves both files, so a changed draw in the monster map also changes the armies.
constexpr uint32_t kPlacementSeed = 3313;
constexpr size_t kNumbersPerLine = 16;

// Map number -> role numbers placed there; every monster, boss and soldier stands somewhere.
std::map<int32_t, std::vector<int32_t>> PlaceCharacters(const World& world, Random& random) {
  // An ordered map, so the lines come out by rising map number.
  std::map<int32_t, std::vector<int32_t>> placement;
  for (const CharacterPlan& character : world.characters) {
    if (character.kind == CharacterKind::Officer) continue;
    const int maps = random.Between(1, 2);
    // The picks are independent: both may hit the same city, and the role number then stands twice
    // in that map's list.
    for (int i = 0; i < maps; ++i) placement[random.Pick(world.cities).number].push_back(character.roleNumber);
  }
  return placement;
}

// Writes the roles from begin up to but not including end, after the map number.
void WriteMapLine(Big5Writer& out, int32_t map, const std::vector<int32_t>& roles, size_t begin, size_t end) {
  std::string line = std::to_string(map);
  for (size_t i = begin; i < end; ++i) line.append(" ").append(std::to_string(roles[i]));
  out.Line(line);
}

void WriteMonsterMap(const World& world, const std::filesystem::path& dataDir, Random& random) {
  Big5Writer out(dataDir / "monstermap.txt");
  out.Line("// monstermap.txt 怪物配置");
  out.Line("// 地圖編號 角色編號 角色編號 ...");
  size_t lines = 0;
  for (const auto& [map, roles] : PlaceCharacters(world, random)) {
    // A crowded map takes several lines.
    for (size_t begin = 0; begin < roles.size(); begin += kNumbersPerLine) {
      // Each line repeats the map number: 35 roles make lines of 16, 16 and 3.
      WriteMapLine(out, map, roles, begin, std::min(roles.size(), begin + kNumbersPerLine));
      if (++lines % 50 == 10) out.Line("# " + std::to_string(map) + " 暫停");
    }
  }
  // front() and back() need at least one character and one city in the plan.
  const int32_t role = world.characters.front().roleNumber;
  out.Line("");
  out.Line("// 測試區");
  // The number lies 500 above the last city's.
  out.Line(std::to_string(world.cities.back().number + 500) + " " + std::to_string(role) + " ; 未定義的地圖");
  out.Line(std::to_string(world.cities.front().number) + "  " + std::to_string(role));
  // A map number with no roles after it.
  out.Line(std::to_string(world.cities.front().number));
  out.RawLine("// \xB7\x73\xA6\x61\xB9\xCF \xFF\xA3\xC0");  // "新地圖" and two damaged characters
  out.Close();
}

// Armies are mostly officers and soldiers, with the odd monster among them.
const std::string& ArmyMember(const World& world, Random& random) {
  // Eight tries for an officer or soldier, then a pick of any kind. If half the characters
  // qualified and picks were even, about 1 call in 256 would reach that last pick.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const CharacterPlan& character = random.Pick(world.characters);
    if (character.kind == CharacterKind::Officer || character.kind == CharacterKind::Soldier) return character.name;
  }
  return random.Pick(world.characters).name;
}

std::string NameList(const World& world, Random& random, size_t index) {
  std::string list;
  const int count = random.Between(2, 6);
  for (int i = 0; i < count; ++i) {
    // Armies 4, 21 and 38 get an empty entry between the first two names. The same name may be
    // drawn more than once.
    if (i > 0) list += index % 17 == 4 && i == 1 ? ",," : ",";
    list += ArmyMember(world, random);
  }
  if (index % 23 == 9) list += " // 主將";
  return list;
}

void WriteArmy(const World& world, Big5Writer& out, Random& random, size_t index) {
  out.Line("[army]");
  out.Entry("name", std::string(random.Pick(pools::kBanners)) + "軍團");
  out.Entry("list", NameList(world, random, index));
  // The second list is made with index + 1, so its slips fall one army earlier: army 3 gets the
  // double comma, army 8 the trailing note.
  if (random.Chance(30)) out.Entry("list", NameList(world, random, index + 1));
  // In armies 12, 41 and 70 the map and count entries come after this second header, apart from
  // the name and lists.
  if (index % 29 == 12) out.Line("[army] ; 備用");
  // Armies 20, 51 and 82 have no map entry.
  if (index % 31 != 20) {
    std::string map = std::to_string(random.Pick(world.cities).number);
    if (random.Chance(15)) map.append(",").append(std::to_string(random.Pick(world.cities).number));
    out.Entry("map", map);
  }
  out.Entry("count", std::to_string(random.Between(5, 50)));
  out.Line("");
}

void WriteArmies(const World& world, const std::filesystem::path& dataDir, Random& random) {
  Big5Writer out(dataDir / "army.txt");
  out.Line("// army.txt 軍團配置");
  // A list entry ahead of the first [army] header, so it belongs to no block.
  out.Line("list = 不屬於任何軍團");
  out.Line("");
  // A scale of 3 gives 60 armies.
  const size_t armies = 20 * static_cast<size_t>(world.scale);
  for (size_t i = 0; i < armies; ++i) WriteArmy(world, out, random, i);
  out.Close();
}

}  // namespace

void WritePlacements(const World& world, const std::filesystem::path& dataDir) {
  Random random(kPlacementSeed);
  // Must stay ahead of WriteArmies, which goes on with the generator where this leaves it.
  WriteMonsterMap(world, dataDir, random);
  WriteArmies(world, dataDir, random);
}

}  // namespace sample
