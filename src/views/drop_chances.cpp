/*
 * Turns a drop table and the lucky bags it gives into a graph, where nodes are tables and an entry
 * that is a bag points at the table the bag opens, and reads chances off that graph with the
 * solver. The constructor settles once which entry names stand for bags; each query then builds
 * its own graph, forward from one table through its bags or backward from an item to the tables
 * that can lead to it. Resolve fills in the entries, the solver works out one item at a time for
 * the nodes of the graph, and the answers are sorted by chance.
 */
#include "views/drop_chances.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <unordered_set>

#include "platform/text_codec.h"
#include "store/text_helpers.h"
#include "views/chance_path_solver.h"

namespace tavrel {

using chance_solver::Entry;
using chance_solver::Node;

// `index` leads from a table's id to its place in `nodes`. `items` and `bags` grow together, so an
// item id is a place in both, and `itemIndex` leads back from the name to that id.
struct DropChances::Graph {
  bool truncated = false;  // a table was left out for LimitTables
  size_t throughBags = 0;  // the tables reached through bags
  std::vector<Node> nodes;
  std::unordered_map<int32_t, int> index;          // drop id -> node
  std::vector<std::string> items;                  // item ids in the order met
  std::unordered_map<std::string, int> itemIndex;  // item key -> id
  std::vector<const ItemStruct*> bags;             // per item id: its bag, or null
};

DropChances::DropChances(const StoreData& data, const DropRule& rule) : data_(data), rule_(rule) {
  // A drop entry names an item as FindItemAsDropped finds it: the item of exactly that name, else
  // the first whose name with ASCII capitals lowered is the entry. Only entries naming a bag's
  // lowered name can find a bag, so only those are looked up.
  std::unordered_map<std::string, const ItemStruct*>& bagByName = firstBags_;
  std::unordered_set<std::string> lowered;
  for (const ItemStruct& bag : data.luckyBags) {
    // try_emplace keeps the first record of a repeated bag name, so later records neither replace
    // it nor add a lowered name.
    if (bagByName.try_emplace(bag.name, &bag).second) lowered.insert(LowerAsciiGbk(bag.name));
  }
  std::unordered_map<std::string, const ItemStruct*> firstByLowered;
  if (!lowered.empty()) {
    for (const ItemStruct& item : data.items) {
      std::string key = LowerAsciiGbk(item.name);
      if (lowered.contains(key)) firstByLowered.try_emplace(std::move(key), &item);
    }
  }
  // For a bag "Gift" the entry is "gift". If no item is called exactly that, the first item that
  // lowers to it is taken; should that be "GIFT", and no bag bears that name, the entry gives no
  // bag although "Gift" is one.
  for (const std::string& entry : lowered) {
    const ItemStruct* item = nullptr;
    auto exact = data.itemsByName.find(entry);
    // An index outside data.items counts as not found, and the lowered names are tried instead.
    if (exact != data.itemsByName.end() && exact->second < data.items.size()) {
      item = &data.items[exact->second];
    } else if (auto found = firstByLowered.find(entry); found != firstByLowered.end()) {
      item = found->second;
    }
    if (item == nullptr) continue;
    auto bag = bagByName.find(item->name);
    if (bag == bagByName.end()) continue;
    entryBags_.emplace(entry, bag->second);
    // A bag without a positive drop id is still a bag in entryBags_, but it opens no table from
    // which Backward could climb.
    if (bag->second->dropId > 0) openedBy_[bag->second->dropId].push_back(entry);
  }
  // The entries were collected from an unordered set. Sorting them gives Backward a fixed order,
  // which also decides which tables are left out once the limit is reached.
  for (auto& [id, entries] : openedBy_) std::sort(entries.begin(), entries.end());
}

const ItemStruct* DropChances::BagOfEntry(const std::string& entry) const {
  auto found = entryBags_.find(entry);
  return found == entryBags_.end() ? nullptr : found->second;
}

// Does nothing for a table already in the graph, which is what ends the walks when bags give each
// other, nor for an id without a table.
void DropChances::AddNode(Graph& graph, int32_t id, bool throughBag) const {
  if (graph.index.contains(id)) return;
  auto table = data_.dropTables.find(id);
  if (table == data_.dropTables.end()) return;
  // With a limit of 2, a table whose bags open tables 2, 3 and 4 gets nodes for 2 and 3; table 4
  // only sets `truncated`. Known and nonexistent tables have returned above, so they never make an
  // answer incomplete.
  if (throughBag && graph.throughBags >= maxTables_) {
    graph.truncated = true;
    return;
  }
  if (throughBag) ++graph.throughBags;
  // The size is read before the node is appended, while it is still the new node's place.
  graph.index.emplace(id, static_cast<int>(graph.nodes.size()));
  Node& node = graph.nodes.emplace_back();
  node.id = id;
  node.table = &table->second;
}

// The node's entries with a chance above 0: each entry's item, and the node of the bag's table
// when the item is a bag whose table is in the graph (`grow`: added to it).
void DropChances::Resolve(Graph& graph, size_t position, bool grow, std::vector<std::string>* messages) const {
  // This refers to the table in the store, not to the node, so it stays valid when AddNode makes
  // graph.nodes reallocate.
  const DropTable& table = *graph.nodes[position].table;
  const std::vector<double> chances = EntryChances(rule_, table);
  if (messages != nullptr) {
    for (std::string& remark : DropRuleRemarks(rule_, table)) messages->push_back(std::move(remark));
  }
  std::vector<Entry> entries;
  for (size_t i = 0; i < table.entries.size(); ++i) {
    const DropEntry& row = table.entries[i];
    // Rows naming the same item share one id, yet each with a chance above 0 gets an entry of its
    // own. Rows with chance 0 get an id too, so being in itemIndex does not mean that the item can
    // drop.
    auto [item, added] = graph.itemIndex.try_emplace(row.name, static_cast<int>(graph.items.size()));
    if (added) {
      graph.items.push_back(row.name);
      graph.bags.push_back(BagOfEntry(row.name));
    }
    if (!(chances[i] > 0)) continue;
    Entry entry;
    entry.item = item->second;
    entry.chance = chances[i];
    if (const ItemStruct* bag = graph.bags[static_cast<size_t>(entry.item)]) {
      entry.bag = bag;
      if (grow) AddNode(graph, bag->dropId, true);
      // Looked up afresh since AddNode may have added nothing. This also finds a table that was
      // there before, as when a bag's table gives the same bag again.
      auto target = graph.index.find(bag->dropId);
      if (target != graph.index.end()) {
        entry.target = target->second;
      } else if (messages != nullptr && added && data_.dropTables.contains(bag->dropId) && bag->dropId > 0) {
        // Left out for the limit: said once for the whole answer.
      } else if (messages != nullptr && added) {
        messages->push_back(
            bag->dropId > 0 ? "lucky bag " + GbkToUtf8(bag->name) + " opens drop table " + std::to_string(bag->dropId) +
                                  ", which does not exist: opening it gives nothing"
                            : "lucky bag " + GbkToUtf8(bag->name) + " names no drop table: opening it gives nothing");
      }
    }
    entries.push_back(entry);
  }
  // Stored by position only now: a Node reference held across the loop would dangle once AddNode
  // had grown the vector.
  graph.nodes[position].entries = std::move(entries);
}

// The table asked about is node 0, and the graph is empty when no such table exists. The loop
// reads the size anew each time because Resolve appends the tables of the bags it meets.
DropChances::Graph DropChances::Forward(int32_t dropId, std::vector<std::string>* messages) const {
  Graph graph;
  AddNode(graph, dropId, false);
  // Breadth first: the items are numbered as they are met, the table's own first.
  for (size_t next = 0; next < graph.nodes.size(); ++next) Resolve(graph, next, true, messages);
  return graph;
}

// Starts at the tables that list the item and climbs through the bags opening them. If table 5
// holds the item, bag B opens table 5 and table 9 lists B, then 9 joins the graph, and next the
// tables listing a bag that opens 9.
DropChances::Graph DropChances::Backward(const std::string& key) const {
  Graph graph;
  auto add = [&](const std::string& entry, bool throughBag) {
    auto ids = data_.itemDropIds.find(entry);
    if (ids == data_.itemDropIds.end()) return;
    for (int32_t id : ids->second) AddNode(graph, id, throughBag);
  };
  add(key, false);
  for (size_t next = 0; next < graph.nodes.size(); ++next) {
    auto opening = openedBy_.find(graph.nodes[next].id);
    if (opening == openedBy_.end()) continue;
    for (const std::string& entry : opening->second) add(entry, true);
  }
  // Entries are resolved after the climb, when the set of nodes is final, so that targets do not
  // depend on the order of discovery. Nothing is grown here: a bag whose table is not in the graph
  // simply gets no target.
  for (size_t node = 0; node < graph.nodes.size(); ++node) Resolve(graph, node, false, nullptr);
  return graph;
}

namespace {

std::string TruncatedMessage(size_t tables) {
  return "the bags nest too far: only " + std::to_string(tables) +
         " drop tables are followed, so what lies beyond them is left out (the chances shown are the least "
         "they can be)";
}

// The solver's non-finite numbers become nullopt, which the answers use for infinite.
std::optional<double> Finite(double value) {
  return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

void AddSolverMessages(const chance_solver::Solution& solution, std::vector<std::string>& messages) {
  for (const std::string& message : solution.messages) messages.push_back(message);
}

}  // namespace

TableChances DropChances::ForTable(int32_t dropId) const {
  TableChances answer;
  std::vector<std::string> messages;
  const Graph graph = Forward(dropId, &messages);
  if (graph.nodes.empty()) {
    answer.messages.push_back("no drop table has the id " + std::to_string(dropId));
    return answer;
  }
  answer.found = true;
  answer.complete = !graph.truncated;
  if (graph.truncated) messages.push_back(TruncatedMessage(maxTables_));
  // Node 0 alone decides this: a bag counts as obtained itself, so a use that yields a bag has
  // given something even if the bag turns out empty.
  answer.nothing = chance_solver::NothingChance(rule_, graph.nodes[0]);
  // One budget serves the whole answer, so the items met first have the first claim on it when
  // there are many ways to list.
  chance_solver::PathBudget budget;
  const chance_solver::Solver solver(graph.nodes, EntriesExcludeEachOther(rule_));
  for (int item = 0; item < static_cast<int>(graph.items.size()); ++item) {
    const chance_solver::Solution solution = solver.Solve(item);
    AddSolverMessages(solution, messages);
    // Drops the items that got an id but cannot be obtained under the rule.
    if (!(solution.chance[0] > 0)) continue;
    ItemChance& chance = answer.items.emplace_back();
    chance.item = graph.items[static_cast<size_t>(item)];
    chance.chance = solution.chance[0];
    chance.expected = Finite(solution.expected[0]);
    for (chance_solver::FoundPath& found : solver.Paths(item, solution, 0, budget)) {
      ChancePath& path = chance.paths.emplace_back();
      for (const ItemStruct* bag : found.via) path.via.push_back(bag->name);
      path.expected = Finite(found.expected);
      path.cycle = found.cycle;
    }
  }
  if (budget.exhausted) {
    messages.push_back("the ways through bags are too many to list: only the first " +
                       std::to_string(chance_solver::PathBudget::kSteps) + " steps of them are shown");
  }
  // The sort must be stable: items were appended in the order met, and that order is promised for
  // ties.
  std::stable_sort(answer.items.begin(), answer.items.end(),
                   [](const ItemChance& a, const ItemChance& b) { return a.chance > b.chance; });
  // A message once, in the order first said.
  std::unordered_set<std::string> said;
  for (std::string& message : messages) {
    if (said.insert(message).second) answer.messages.push_back(std::move(message));
  }
  return answer;
}

ItemChance DropChances::ChanceOf(int32_t dropId, const std::string& item) const {
  ItemChance chance;
  chance.item = LowerAsciiGbk(item);
  // Set to 0 because an empty value would mean infinite. It is what the caller gets when the table
  // does not exist or the item is not met from it.
  chance.expected = 0;
  const Graph graph = Forward(dropId, nullptr);
  auto found = graph.itemIndex.find(chance.item);
  if (graph.nodes.empty() || found == graph.itemIndex.end()) return chance;
  const chance_solver::Solver solver(graph.nodes, EntriesExcludeEachOther(rule_));
  const chance_solver::Solution solution = solver.Solve(found->second);
  chance.chance = solution.chance[0];
  chance.expected = Finite(solution.expected[0]);
  return chance;
}

// Solves the backward graph once for the item, then lists for each table with a chance above 0 the
// characters that own it and the bags that open it. An item listed in no drop table gives an
// answer without sources.
FarmAnswer DropChances::Farm(const std::string& item) const {
  FarmAnswer answer;
  const std::string key = LowerAsciiGbk(item);
  const Graph graph = Backward(key);
  answer.complete = !graph.truncated;
  if (graph.truncated) answer.messages.push_back(TruncatedMessage(maxTables_));
  auto found = graph.itemIndex.find(key);
  if (found == graph.itemIndex.end()) return answer;
  const chance_solver::Solver solver(graph.nodes, EntriesExcludeEachOther(rule_));
  const chance_solver::Solution solution = solver.Solve(found->second);
  AddSolverMessages(solution, answer.messages);
  const std::vector<chance_solver::BestWay> ways = solver.BestWays(found->second, solution);
  // Follows the best way from table to table, noting each bag, until a table whose best way is a
  // direct entry, which has no bag.
  auto via = [&](int node) {
    std::vector<std::string> bags;
    for (int at = node; at >= 0 && ways[static_cast<size_t>(at)].bag != nullptr;
         at = ways[static_cast<size_t>(at)].next) {
      bags.push_back(ways[static_cast<size_t>(at)].bag->name);
    }
    return bags;
  };
  std::vector<int> order(graph.nodes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Nodes stand in the order of the climb; ordering them by table id makes the order of equal
  // sources predictable.
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return graph.nodes[static_cast<size_t>(a)].id < graph.nodes[static_cast<size_t>(b)].id;
  });
  auto add = [&](bool bag, const std::string& name, int node) {
    FarmSource& source = answer.sources.emplace_back();
    source.bag = bag;
    source.source = name;
    source.dropId = graph.nodes[static_cast<size_t>(node)].id;
    source.chance = solution.chance[static_cast<size_t>(node)];
    source.expected = Finite(solution.expected[static_cast<size_t>(node)]);
    source.via = via(node);
  };
  for (int node : order) {
    if (!(solution.chance[static_cast<size_t>(node)] > 0)) continue;
    auto owners = data_.dropOwners.find(graph.nodes[static_cast<size_t>(node)].id);
    if (owners == data_.dropOwners.end()) continue;
    for (const std::string& name : owners->second) add(false, name, node);
  }
  for (int node : order) {
    if (!(solution.chance[static_cast<size_t>(node)] > 0)) continue;
    const int32_t id = graph.nodes[static_cast<size_t>(node)].id;
    auto bags = data_.luckyBagsByDrop.find(id);
    if (bags == data_.luckyBagsByDrop.end()) continue;
    for (const std::string& name : bags->second) {
      // A bag opens the table of its first record, as the views open it.
      auto first = firstBags_.find(name);
      if (first != firstBags_.end() && first->second->dropId == id) add(true, name, node);
    }
  }
  // Characters were added before bags, each group by table id, and a stable sort keeps that order
  // among equal chances.
  std::stable_sort(answer.sources.begin(), answer.sources.end(),
                   [](const FarmSource& a, const FarmSource& b) { return a.chance > b.chance; });
  return answer;
}

}  // namespace tavrel
