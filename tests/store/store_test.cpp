/*
 * Checks that emptying a store value, or one record in it, brings back the default value while the
 * vectors keep their storage. The filling helpers give the members values unlike the defaults, so
 * equality with a fresh object shows that they were reset. The last test turns to the process-wide
 * store and ties the g_ names to its members.
 */
#include <gtest/gtest.h>

#include <memory>

#include "store/current_store.h"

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
  // Equality looks at contents and not at capacity, so kept storage needs its own check. A Clear
  // that assigned a fresh object could pass the line above and fail here.
  EXPECT_EQ(player.fields.capacity(), capacity);
}

TEST(ItemStruct, clear_through_the_base_also_resets_the_drop_id) {
  auto item = std::make_unique<ItemStruct>();
  // Assigning through the base reference fills just the PlayerStruct part; dropId is set apart, on
  // the next line.
  static_cast<PlayerStruct&>(*item) = FilledPlayer();
  item->dropId = 57;
  PlayerStruct& base = *item;
  // The call goes through a base reference, so dropId returns to its default only if Clear
  // dispatches to the derived type. Otherwise the 57 would remain and the comparison would fail.
  base.Clear();
  EXPECT_EQ(*item, ItemStruct{});
}

// Every container of `store` holding something, facts included.
void FillEveryContainer(StoreData& store, const std::string& tag) {
  store.dropTables[1] = DropTable{1, 1, {{tag, 5}}};
  store.itemDropIds[tag].insert(1);
  store.players.push_back(FilledPlayer());
  store.players.back().name = tag;
  store.dropOwners[1].insert(tag);
  store.luckyBags.emplace_back().name = tag;
  store.luckyBagsByDrop[0].insert(tag);
  store.items.emplace_back().name = tag;
  // The value is the item's index in `items`: 0 is right because callers pass an empty store.
  store.itemsByName[tag] = 0;
  store.officeNames["3"] = tag;
  store.roleIds[tag] = 4;
  store.cityNames[5] = tag;
  store.monsterMaps[4].insert(5);
  store.armyMaps[tag].insert(5);
  store.facts.duplicateDropLines.push_back({1, 2});
  store.facts.itemsOfFirstFile = 1;
}

TEST(StoreData, clear_empties_every_container_and_keeps_vector_capacity) {
  StoreData store;
  FillEveryContainer(store, "a");
  // Guards the test itself: if filling changed nothing, the equality after Clear would prove
  // nothing.
  ASSERT_NE(store, StoreData{});
  const size_t playerCapacity = store.players.capacity();
  const size_t itemCapacity = store.items.capacity();
  const size_t bagCapacity = store.luckyBags.capacity();

  store.Clear();

  EXPECT_EQ(store, StoreData{});
  // The default is SIZE_MAX and not 0, which is why the helper sets 1.
  EXPECT_EQ(store.facts.itemsOfFirstFile, SIZE_MAX);
  EXPECT_EQ(store.players.capacity(), playerCapacity);
  EXPECT_EQ(store.items.capacity(), itemCapacity);
  EXPECT_EQ(store.luckyBags.capacity(), bagCapacity);
}

TEST(StoreData, two_values_are_apart_and_compare_container_by_container) {
  StoreData first;
  StoreData second;
  FillEveryContainer(first, "first");
  FillEveryContainer(second, "first");
  EXPECT_EQ(first, second);
  second.cityNames[5] = "other";
  EXPECT_NE(first, second);
  // Clearing one value must leave the other's single player in place, so the two share no storage.
  second.Clear();
  EXPECT_EQ(first.players.size(), 1u);
}

TEST(CurrentStore, the_containers_names_are_the_current_stores_containers) {
  StoreData& store = CurrentStore();
  store.Clear();
  // Addresses are compared, not contents: two empty containers would be equal even if the name
  // were bound to another object.
  EXPECT_EQ(&g_dropTables, &store.dropTables);
  EXPECT_EQ(&g_itemDropIds, &store.itemDropIds);
  EXPECT_EQ(&g_players, &store.players);
  EXPECT_EQ(&g_dropOwners, &store.dropOwners);
  EXPECT_EQ(&g_luckyBags, &store.luckyBags);
  EXPECT_EQ(&g_luckyBagsByDrop, &store.luckyBagsByDrop);
  EXPECT_EQ(&g_items, &store.items);
  EXPECT_EQ(&g_itemsByName, &store.itemsByName);
  EXPECT_EQ(&g_officeNames, &store.officeNames);
  EXPECT_EQ(&g_roleIds, &store.roleIds);
  EXPECT_EQ(&g_cityNames, &store.cityNames);
  EXPECT_EQ(&g_monsterMaps, &store.monsterMaps);
  EXPECT_EQ(&g_armyMaps, &store.armyMaps);
  EXPECT_EQ(&g_loadFacts, &store.facts);
  FillEveryContainer(store, "x");
  EXPECT_EQ(g_players.size(), 1u);
  // This store outlives the test, so it is emptied again for whichever test runs next.
  store.Clear();
}

}  // namespace
