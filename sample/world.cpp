/*
 * Plans a synthetic world in memory, from which the data files are written later. BuildWorld makes
 * a one-use builder that fills a single World step by step from one seeded Random, so a draw added
 * or removed early shifts what comes after it. Later steps pick from what earlier ones stored:
 * drop tables take item names, characters take drop ids and offices, and the last step copies a
 * few names over others. AddNestedBags works on a finished world with a Random of its own,
 * appending bags and tables and adding entries to some of the existing tables.
 */
#include "world.h"

#include <set>

#include "item_kinds.h"
#include "name_pools.h"
#include "random.h"

namespace sample {
namespace {

constexpr uint32_t kWorldSeed = 20240611;

// Item names with ASCII capitals, as the game writes some of its potions and cards.
constexpr const char* kLatinGoods[] = {"HP藥水", "MP藥水", "HP回復丹", "MP回復丹", "EXP加倍卡", "BP藥劑"};

constexpr int32_t kProbabilities[] = {1, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 3000, 5000, 8000, 10000};

// Hands out names that were not handed out before; when chance keeps repeating itself, the
// name gets a number.
class UniqueNames {
 public:
  template <typename Make>
  std::string Take(Make make) {
    // Each try draws a fresh name, and so does each suffix: after 40 repeats the next draw gets 2
    // appended, the one after it 3, until one is new. The number therefore counts tries, not
    // namesakes.
    for (int attempt = 0; attempt < 40; ++attempt) {
      std::string name = make();
      if (used_.insert(name).second) return name;
    }
    for (int suffix = 2;; ++suffix) {
      std::string name = make() + std::to_string(suffix);
      if (used_.insert(name).second) return name;
    }
  }

 private:
  std::set<std::string> used_;
};

class WorldBuilder {
 public:
  explicit WorldBuilder(int scale) : random_(kWorldSeed) { world_.scale = scale; }

  World Build() {
    // The order is a requirement: AddDrops picks from the items, AddCharacters from the drop
    // tables and offices, and Pick needs a pool that is not empty. Names are shared last, because
    // UniqueNames rules out repeats while the lists are being built.
    AddOffices();
    AddCities(30 * world_.scale);
    AddItems(300 * world_.scale);
    AddDrops(120 * world_.scale);
    AddCharacters(200 * world_.scale);
    ShareSomeNames();
    return std::move(world_);
  }

 private:
  void AddOffices() {
    int32_t number = 0;
    // Numbers start at 1, which leaves 0 to mean no office in CharacterPlan.
    for (const char* office : pools::kOffices) world_.offices.push_back({std::string("off_") + office, ++number});
  }

  void AddCities(int count) {
    UniqueNames names;
    int32_t number = 0;
    for (int i = 0; i < count; ++i) {
      number += random_.Between(1, 2);
      std::string name = names.Take([&] { return std::string(random_.Pick(pools::kPlacePrefixes)) + random_.Pick(pools::kPlaces); });
      world_.cities.push_back({"city_" + name, number});
    }
  }

  size_t PickItemKind() {
    unsigned total = 0;
    for (const ItemKind& kind : ItemKinds()) total += kind.weight;
    unsigned ticket = random_.Below(total);
    // Walks the weights as adjoining stretches: with weights 5, 3 and 2, ticket 6 passes the first
    // kind, becomes 1 and lands in the second.
    for (size_t i = 0; i < ItemKinds().size(); ++i) {
      if (ticket < ItemKinds()[i].weight) return i;
      ticket -= ItemKinds()[i].weight;
    }
    return 0;
  }

  void AddItems(int count) {
    UniqueNames names;
    // Items are split by plan position: of 300, the first 165 go to file 0 and the rest to file 1.
    const int firstFileCount = count * 55 / 100;
    size_t goods = 0;
    while (ItemKinds()[goods].group != kGoodsGroup) ++goods;
    for (const char* latin : kLatinGoods) {
      world_.items.push_back({names.Take([&] { return std::string(latin); }), goods, 0, 0});
    }
    // One item of every kind first, so even the smallest world shows each kind.
    const int firstRandom = static_cast<int>(world_.items.size() + ItemKinds().size());
    for (int i = static_cast<int>(world_.items.size()); i < count; ++i) {
      // Counts up through the table: with 6 items in place and 20 kinds, firstRandom is 26, so
      // item 6 gets kind 20 - 20 = 0 and item 25 gets kind 19. From item 26 on the weights decide.
      const size_t kind = i < firstRandom ? ItemKinds().size() - static_cast<size_t>(firstRandom - i) : PickItemKind();
      std::string name = names.Take([&] {
        return std::string(random_.Pick(pools::kMaterials)) + random_.Pick(ItemKinds()[kind].endings) +
               random_.Pick(pools::kGrades);
      });
      world_.items.push_back({std::move(name), kind, i < firstFileCount ? 0 : 1, 0});
    }
  }

  const std::string& PickDropItem(int tableIndex, int entryIndex) {
    // The Latin-named items were planned first, so the lowest indices are theirs; tables 0, 9, 18
    // and so on open with one.
    if (entryIndex == 0 && tableIndex % 9 == 0) return world_.items[random_.Below(std::size(kLatinGoods))].name;
    return random_.Pick(world_.items).name;
  }

  void AddDrops(int count) {
    int32_t id = 0;
    for (int i = 0; i < count; ++i) {
      // Ids only rise, so none repeats here and the last table holds the highest, which PickDropId
      // and AddNestedBags build on.
      id += random_.Between(1, 3);
      DropPlan table{id, {}};
      const int entries = random_.Between(1, 9);
      for (int e = 0; e < entries; ++e) table.entries.emplace_back(PickDropItem(i, e), random_.Pick(kProbabilities));
      world_.drops.push_back(std::move(table));
    }
    // Lucky bags were planned before any table existed, so their drop ids are filled in here.
    for (ItemPlan& item : world_.items) {
      if (item.kind == LuckyBagKind()) item.dropId = random_.Pick(world_.drops).id;
    }
  }

  CharacterKind PickCharacterKind() {
    const uint32_t roll = random_.Below(100);
    if (roll < 70) return CharacterKind::Monster;
    if (roll < 75) return CharacterKind::Boss;
    if (roll < 90) return CharacterKind::Officer;
    return CharacterKind::Soldier;
  }

  std::string CharacterName(CharacterKind kind) {
    switch (kind) {
      case CharacterKind::Officer: {
        std::string name = random_.Pick(pools::kSurnames);
        name += random_.Pick(pools::kGivenCharacters);
        if (random_.Chance(40)) name += random_.Pick(pools::kGivenCharacters);
        return name;
      }
      case CharacterKind::Soldier:
        return std::string(random_.Pick(pools::kBanners)) + random_.Pick(pools::kTroops);
      case CharacterKind::Boss:
        return std::string(random_.Pick(pools::kCreaturePrefixes)) + random_.Pick(pools::kCreatures) +
               random_.Pick(pools::kRanks);
      case CharacterKind::Monster:
        break;
    }
    return std::string(random_.Pick(pools::kCreaturePrefixes)) + random_.Pick(pools::kCreatures);
  }

  int32_t PickDropId(CharacterKind kind) {
    const uint32_t percent = kind == CharacterKind::Officer ? 30 : kind == CharacterKind::Soldier ? 50 : 92;
    if (!random_.Chance(percent)) return 0;
    // Now and then a table that the drop file lacks.
    if (random_.Chance(3)) return world_.drops.back().id + random_.Between(1, 500);
    return random_.Pick(world_.drops).id;
  }

  void AddCharacters(int count) {
    UniqueNames names;
    int32_t roleNumber = 1000;
    for (int i = 0; i < count; ++i) {
      CharacterPlan plan;
      plan.kind = PickCharacterKind();
      plan.name = names.Take([&] { return CharacterName(plan.kind); });
      roleNumber += random_.Between(1, 3);
      plan.roleNumber = roleNumber;
      // Built before the two steps that may still change a name, the placeholder line below and
      // ShareSomeNames, so the symbol keeps the name first drawn.
      plan.roleSymbol = plan.kind == CharacterKind::Soldier ? "role_SOL" + std::to_string(roleNumber) : "role_" + plan.name;
      // A few characters are named by their role symbol itself, as placeholders often are.
      if (i % 50 == 7) plan.name = plan.roleSymbol;
      plan.roleDefined = random_.Chance(92);
      plan.level = LevelOf(plan.kind);
      plan.dropId = PickDropId(plan.kind);
      if (plan.kind == CharacterKind::Officer && random_.Chance(80)) plan.officeNumber = random_.Pick(world_.offices).number;
      world_.characters.push_back(std::move(plan));
    }
  }

  int32_t LevelOf(CharacterKind kind) {
    switch (kind) {
      case CharacterKind::Boss: return random_.Between(30, 150);
      case CharacterKind::Officer: return random_.Between(20, 150);
      case CharacterKind::Soldier: return random_.Between(1, 80);
      case CharacterKind::Monster: break;
    }
    return random_.Between(1, 120);
  }

  // Two characters and two items (one in each item file) share a name, once per unit of scale.
  void ShareSomeNames() {
    // Character 100 takes the name of 63, 300 that of 263; role symbols and numbers stay their
    // own.
    for (size_t i = 100; i < world_.characters.size(); i += 200) world_.characters[i].name = world_.characters[i - 37].name;
    for (size_t i = 0; i + 1 < world_.items.size(); ++i) {
      if (world_.items[i].file == 1 && i % 300 == 200) world_.items[i].name = world_.items[i - 150].name;
    }
  }

  Random random_;
  World world_;
};

}  // namespace

std::vector<std::string> World::ItemNamesOfKind(size_t kind) const {
  std::vector<std::string> names;
  for (const ItemPlan& item : items) {
    if (item.kind == kind) names.push_back(item.name);
  }
  return names;
}

std::vector<std::string> World::CharacterNamesOfKind(CharacterKind kind) const {
  std::vector<std::string> names;
  for (const CharacterPlan& character : characters) {
    if (character.kind == kind) names.push_back(character.name);
  }
  return names;
}

World BuildWorld(int scale) { return WorldBuilder(scale).Build(); }

void AddNestedBags(World& world, int levels) {
  constexpr uint32_t kNestedSeed = 3001;
  Random random(kNestedSeed);
  const size_t worldItems = world.items.size();
  const size_t worldTables = world.drops.size();
  // Beyond the ids of the tables the drop file lacks, which some characters name.
  int32_t id = world.drops.back().id + 600;
  // All bags are planned before their tables, because each table but the last names the bag one
  // level further down. The second loop also holds a reference into the items, which adding to
  // them could leave dangling.
  for (int level = 0; level < levels; ++level) {
    ItemPlan bag;
    bag.name = "秘藏錦囊第" + std::to_string(level + 1) + "層";
    bag.kind = LuckyBagKind();
    bag.file = 1;
    bag.dropId = id += random.Between(1, 3);
    bag.nested = true;
    world.items.push_back(std::move(bag));
  }
  for (int level = 0; level < levels; ++level) {
    const ItemPlan& bag = world.items[worldItems + static_cast<size_t>(level)];
    DropPlan table{bag.dropId, {}};
    if (level + 1 < levels)
      table.entries.emplace_back(world.items[worldItems + static_cast<size_t>(level) + 1].name, 500);
    // Level 9 holds the bag of level 4, level 19 that of level 14; the subtraction cannot go below
    // the first bag, as level is at least 9 here.
    if (level % 10 == 9) table.entries.emplace_back(world.items[worldItems + static_cast<size_t>(level) - 5].name, 20);
    const int held = random.Between(2, 5);
    for (int e = 0; e < held; ++e) {
      table.entries.emplace_back(world.items[random.Below(static_cast<uint32_t>(worldItems))].name,
                                 random.Pick(kProbabilities));
    }
    world.drops.push_back(std::move(table));
  }
  // Needs at least one level, as the first bag is read by index. The loop stops at the old table
  // count, so the nested bags' own tables gain no extra entry.
  const std::string& first = world.items[worldItems].name;
  for (size_t t = 0; t < worldTables; ++t) {
    if (random.Chance(5)) world.drops[t].entries.emplace_back(first, random.Pick(kProbabilities));
  }
}

}  // namespace sample
