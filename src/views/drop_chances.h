#pragma once
// Chances under a declared drop rule: for one use of a drop table (a kill of a character whose
// `drop` names it, or an opening of a lucky bag), the chance and expected number of every item it
// gives, directly or through lucky bags to any depth; and for one item, every character and bag
// that gives it. A bag obtained is opened once per bag obtained, and counts as obtained itself.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/store.h"
#include "views/drop_rule.h"

namespace tavrel {

struct ChancePath {
  std::vector<std::string> via;    // the bags from the table to the item (GBK); empty: a direct entry
  std::optional<double> expected;  // the path's share of the item's expected number; nullopt: infinite
  bool cycle = false;              // a bag on the path can give itself again (directly or through others)
};

struct ItemChance {
  std::string item;                // GBK, as the drop tables name it (ASCII capitals lowered)
  double chance = 0;               // of obtaining at least one in one use; in [0, 1]
  std::optional<double> expected;  // the expected number; nullopt: infinite (bags give more bags than they use up)
  std::vector<ChancePath> paths;   // by descending share, ties in the order they are met
};

struct TableChances {
  bool found = false;                 // the drop table exists
  std::vector<ItemChance> items;      // every item with a chance above 0: by descending chance, ties as met
  double nothing = 1;                 // the chance of obtaining nothing at all in one use
  bool complete = true;               // false: past LimitTables, what further bags give is left out
  std::vector<std::string> messages;  // UTF-8: what the rule reads differently, bags that open nothing
};

struct FarmSource {
  bool bag = false;    // a lucky bag (per opening); otherwise a character (per kill)
  std::string source;  // GBK
  int32_t dropId = 0;
  double chance = 0;
  std::optional<double> expected;
  std::vector<std::string> via;  // the way of largest share: the bags from the source's table to the item
};

struct FarmAnswer {
  std::vector<FarmSource> sources;  // by descending chance; ties: characters, then bags, by table id
  bool complete = true;             // false: past LimitTables, sources further up are left out
  std::vector<std::string> messages;
};

// Over one store value, which must not change while this is in use. Every answer is computed on
// its own, with no state kept between them: one value serves several threads.
class DropChances {
 public:
  DropChances(const StoreData& data, const DropRule& rule);

  const DropRule& Rule() const { return rule_; }

  // Follows at most `tables` drop tables reached through bags in one answer (the web site's pages
  // stay bounded however deep the bags nest; the tables that hold the item, or the one asked
  // about, are always followed); past them the answer leaves out what the bags give, says so in its
  // messages and is marked incomplete. Without a limit every table is followed.
  void LimitTables(size_t tables) { maxTables_ = tables; }
  const StoreData& Data() const { return data_; }

  // One use of the drop table `dropId`, every item with its ways.
  TableChances ForTable(int32_t dropId) const;
  // The chance and expected number of the item `item` (GBK) from one use of `dropId`, without ways.
  ItemChance ChanceOf(int32_t dropId, const std::string& item) const;
  // Every character and bag that gives the item `item` (GBK) under the rule.
  FarmAnswer Farm(const std::string& item) const;

  // The lucky bag that a drop entry named `entry` gives (the item a drop table's row names, as the
  // views find it, when that item is a lucky bag: its first record); null when it is none.
  const ItemStruct* BagOfEntry(const std::string& entry) const;

 private:
  struct Graph;
  Graph Forward(int32_t dropId, std::vector<std::string>* messages) const;
  Graph Backward(const std::string& key) const;
  // `throughBag`: the table is reached through a bag (those count for LimitTables).
  void AddNode(Graph& graph, int32_t id, bool throughBag) const;
  void Resolve(Graph& graph, size_t node, bool grow, std::vector<std::string>* messages) const;

  const StoreData& data_;
  DropRule rule_;
  std::unordered_map<std::string, const ItemStruct*> firstBags_;    // bag name -> its first record
  std::unordered_map<std::string, const ItemStruct*> entryBags_;    // entry name -> its bag
  std::unordered_map<int32_t, std::vector<std::string>> openedBy_;  // drop id -> entry names of bags opening it
  size_t maxTables_ = SIZE_MAX;
};

}  // namespace tavrel
