#pragma once
// The arithmetic of chances over a graph of drop tables: each table a node, each entry that can
// give its item an edge to the node of that item's bag table (when the item is a bag). For one
// item X: the chance of at least one X and the expected number of X per use of every node, the
// ways to X from a node with their shares, and the way of largest share.
//
// Cycles of bags are taken apart into strongly connected parts, sinks first, with no recursion
// (chains of any length keep the stack flat). In a part with cycles the chance is the fixed point
// that ever deeper openings approach (found by Newton's method from above, exact in one step for
// the rules whose entries exclude each other), the expected number the solution of the linear
// equations, infinite where the part gives more bags than it uses up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "store/records.h"
#include "views/drop_rule.h"

namespace tavrel::chance_solver {

struct Entry {
  int item = -1;                    // the item's id
  double chance = 0;                // of giving it in one use; above 0
  const ItemStruct* bag = nullptr;  // the item is this lucky bag
  int target = -1;                  // the node of the bag's table; -1: none in the graph
};

struct Node {
  int32_t id = 0;
  const DropTable* table = nullptr;
  std::vector<Entry> entries;  // the entries with a chance above 0, in table order
};

// The chance of nothing at all from one use of `node`: every item obtained counts, a bag too.
double NothingChance(const DropRule& rule, const Node& node);

struct Solution {
  std::vector<double> chance;             // per node, in [0, 1]; 0 where X cannot be had
  std::vector<double> expected;           // per node, >= 0; +infinity where it is infinite
  std::vector<int> part;                  // per node: its strongly connected part; -1 where X cannot be had
  std::vector<char> cyclic;               // per part: it holds a cycle
  std::vector<std::vector<int>> members;  // per part: its nodes
  std::vector<int> slot;                  // per node: its place among its part's members
  std::vector<std::string> messages;      // UTF-8: where an answer is only approximate
};

// A way to X found by Paths: the bags passed (each bag's first record), its share of the expected
// number (+infinity: infinite), whether a bag on it can come back to itself.
struct FoundPath {
  std::vector<const ItemStruct*> via;
  double expected = 0;
  bool cycle = false;
};

// How many steps the enumeration of ways may take in one answer: the ways of a densely nested set
// of bags are too many to list.
struct PathBudget {
  static constexpr size_t kSteps = 200000;
  size_t used = 0;
  bool exhausted = false;
};

// The best way from a node: the bag to open next and the node it opens (next), or the node's own
// entries (bag null).
struct BestWay {
  const ItemStruct* bag = nullptr;
  int next = -1;
  bool reaches = false;
};

class Solver {
 public:
  // `exclusive`: the entries of one use exclude each other (one/N, weighted); else independent.
  Solver(const std::vector<Node>& nodes, bool exclusive);

  Solution Solve(int item) const;
  // Every way from `root` to the item (simple: no table twice), by descending share, within the
  // budget. The shares add up to the root's expected number: a way stands for every walk whose
  // loops, taken out in the order walked, leave it.
  std::vector<FoundPath> Paths(int item, const Solution& solution, int root, PathBudget& budget) const;
  // Per node, the way of largest product of chances to the item.
  std::vector<BestWay> BestWays(int item, const Solution& solution) const;

 private:
  // The chance of X from one use of `node`, given the chances of the nodes its bags open.
  double NodeChance(int item, size_t node, const std::vector<double>& chance) const;
  void SolvePart(int item, const std::vector<int>& members, Solution& solution) const;
  void PartChances(int item, const std::vector<int>& members, Solution& solution) const;
  void PartExpected(int item, const std::vector<int>& members, Solution& solution) const;
  // The expected number of returns to `node`, counting the start, by walks that avoid `avoid`.
  double Returns(size_t node, const Solution& solution, const std::vector<char>& avoid) const;

  const std::vector<Node>& nodes_;
  bool exclusive_;
  std::vector<std::vector<int>> holders_;       // per item: the nodes with an entry of it
  std::vector<std::vector<int>> predecessors_;  // per node: the nodes with an edge to it
};

}  // namespace tavrel::chance_solver
