#include "store/store.h"

#include <gtest/gtest.h>

#include <memory>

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
