#include "store/store.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tavrel;

namespace {

PlayerStruct FilledPlayer() {
  PlayerStruct player;
  player.name = "name";
  player.line = 7;
  player.fields = {{"code", "x"}, {"drop", "3"}};
  player.names = {"a", "b"};
  player.mapIds = {1, 2};
  return player;
}

TEST(PlayerStruct, clear_empties_every_member_and_keeps_field_storage) {
  PlayerStruct player = FilledPlayer();
  const size_t capacity = player.fields.capacity();
  player.Clear();
  EXPECT_EQ(player, PlayerStruct{});
  EXPECT_EQ(player.fields.capacity(), capacity);
}

TEST(ItemStruct, clear_through_the_base_also_resets_the_drop_id) {
  auto item = std::make_unique<ItemStruct>();
  static_cast<PlayerStruct&>(*item) = FilledPlayer();
  item->dropId = 57;
  PlayerStruct& base = *item;
  base.Clear();
  EXPECT_EQ(*item, ItemStruct{});
}

void FillEveryContainer(const std::string& tag) {
  g_dropTables[1] = DropTable{1, 1, {{tag, 5}}};
  g_itemDropIds[tag].insert(1);
  g_players.push_back(FilledPlayer());
  g_players.back().name = tag;
  g_dropOwners[1].insert(tag);
  g_luckyBags.emplace_back().name = tag;
  g_luckyBagsByDrop[0].insert(tag);
  g_items.emplace_back().name = tag;
  g_itemsByName[tag] = 0;
  g_officeNames["3"] = tag;
  g_roleIds[tag] = 4;
  g_cityNames[5] = tag;
  g_monsterMaps[4].insert(5);
  g_armyMaps[tag].insert(5);
}

// Every container as one value, copied: what the store holds now.
StoreData CopyOfStore() {
  return {g_dropTables,  g_itemDropIds, g_players, g_dropOwners, g_luckyBags,   g_luckyBagsByDrop, g_items,
          g_itemsByName, g_officeNames, g_roleIds, g_cityNames,  g_monsterMaps, g_armyMaps,        g_loadFacts};
}

TEST(StoreData, take_leaves_the_store_empty_and_put_gives_each_container_back) {
  ClearAllContainers();
  FillEveryContainer("first");
  const StoreData first = CopyOfStore();
  StoreData taken = TakeStore();
  EXPECT_EQ(taken, first);
  EXPECT_EQ(CopyOfStore(), StoreData{});

  FillEveryContainer("second");
  const StoreData second = CopyOfStore();
  StoreData secondTaken = TakeStore();

  PutStore(std::move(taken));
  EXPECT_EQ(CopyOfStore(), first);
  EXPECT_EQ(taken, StoreData{});
  // Putting replaces what the store held, container by container.
  PutStore(std::move(secondTaken));
  EXPECT_EQ(CopyOfStore(), second);
  ClearAllContainers();
}

TEST(StoreData, take_moves_the_records_instead_of_copying_them) {
  ClearAllContainers();
  g_players.push_back(FilledPlayer());
  const PlayerStruct* record = g_players.data();
  StoreData taken = TakeStore();
  EXPECT_EQ(taken.players.data(), record);
  PutStore(std::move(taken));
  EXPECT_EQ(g_players.data(), record);
  ClearAllContainers();
}

TEST(ClearAllContainers, empties_every_container_and_keeps_vector_capacity) {
  g_dropTables[1] = DropTable{1, 1, {{"a", 5}}};
  g_itemDropIds["a"].insert(1);
  g_players.push_back(FilledPlayer());
  g_dropOwners[1].insert("name");
  g_luckyBags.emplace_back();
  g_luckyBagsByDrop[0].insert("");
  g_items.emplace_back();
  g_itemsByName["x"] = 0;
  g_officeNames["3"] = "off_x";
  g_roleIds["role_x"] = 4;
  g_cityNames[5] = "city_x";
  g_monsterMaps[4].insert(5);
  g_armyMaps["x"].insert(5);
  const size_t playerCapacity = g_players.capacity();
  const size_t itemCapacity = g_items.capacity();

  ClearAllContainers();

  EXPECT_TRUE(g_dropTables.empty());
  EXPECT_TRUE(g_itemDropIds.empty());
  EXPECT_TRUE(g_players.empty());
  EXPECT_TRUE(g_dropOwners.empty());
  EXPECT_TRUE(g_luckyBags.empty());
  EXPECT_TRUE(g_luckyBagsByDrop.empty());
  EXPECT_TRUE(g_items.empty());
  EXPECT_TRUE(g_itemsByName.empty());
  EXPECT_TRUE(g_officeNames.empty());
  EXPECT_TRUE(g_roleIds.empty());
  EXPECT_TRUE(g_cityNames.empty());
  EXPECT_TRUE(g_monsterMaps.empty());
  EXPECT_TRUE(g_armyMaps.empty());
  EXPECT_EQ(g_players.capacity(), playerCapacity);
  EXPECT_EQ(g_items.capacity(), itemCapacity);
}

}  // namespace
