#include "views/chance_path_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace tavrel::chance_solver {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Parts up to this many tables are solved with dense matrices; larger ones by iteration.
constexpr size_t kDense = 200;
// The work (entry evaluations) an iteration over a large part may take.
constexpr size_t kIterationWork = 50'000'000;
constexpr int kNewtonSteps = 200;

// Solves (I - M) x = b in place for a matrix `a` = I - M (n by n, by rows) whose off-diagonal
// entries are <= 0. Without pivoting, which is stable for such a matrix exactly when it is a
// nonsingular M-matrix (all pivots positive), that is, when M's spectral radius is below 1; false
// otherwise.
bool SolveMMatrix(std::vector<double>& a, std::vector<double>& b, size_t n) {
  for (size_t k = 0; k < n; ++k) {
    const double pivot = a[k * n + k];
    if (!(pivot > 1e-13) || !std::isfinite(pivot)) return false;
    for (size_t i = k + 1; i < n; ++i) {
      const double factor = a[i * n + k] / pivot;
      if (factor == 0) continue;
      for (size_t j = k + 1; j < n; ++j) a[i * n + j] -= factor * a[k * n + j];
      b[i] -= factor * b[k];
    }
  }
  for (size_t k = n; k-- > 0;) {
    double sum = b[k];
    for (size_t j = k + 1; j < n; ++j) sum -= a[k * n + j] * b[j];
    b[k] = sum / a[k * n + k];
    if (!std::isfinite(b[k])) return false;
  }
  return true;
}

}  // namespace

double NothingChance(const DropRule& rule, const Node& node) {
  if (EntriesExcludeEachOther(rule)) {
    double some = 0;
    for (const Entry& entry : node.entries) some += entry.chance;
    return std::clamp(1 - some, 0.0, 1.0);
  }
  // Products and sums only: every system rounds them alike (the C libraries' log1p and exp do
  // not), so the chances read the same on Linux and Windows.
  double nothing = 1;
  for (const Entry& entry : node.entries) nothing *= 1 - entry.chance;
  return std::clamp(nothing, 0.0, 1.0);
}

Solver::Solver(const std::vector<Node>& nodes, bool exclusive)
    : nodes_(nodes), exclusive_(exclusive), predecessors_(nodes.size()) {
  for (size_t node = 0; node < nodes.size(); ++node) {
    for (const Entry& entry : nodes[node].entries) {
      if (static_cast<size_t>(entry.item) >= holders_.size()) holders_.resize(static_cast<size_t>(entry.item) + 1);
      std::vector<int>& holders = holders_[static_cast<size_t>(entry.item)];
      if (holders.empty() || holders.back() != static_cast<int>(node)) holders.push_back(static_cast<int>(node));
      if (entry.target >= 0) {
        std::vector<int>& before = predecessors_[static_cast<size_t>(entry.target)];
        if (before.empty() || before.back() != static_cast<int>(node)) before.push_back(static_cast<int>(node));
      }
    }
  }
}

double Solver::NodeChance(int item, size_t node, const std::vector<double>& chance) const {
  if (exclusive_) {
    double sum = 0;
    for (const Entry& entry : nodes_[node].entries) {
      if (entry.item == item) sum += entry.chance;
      else if (entry.target >= 0) sum += entry.chance * chance[static_cast<size_t>(entry.target)];
    }
    return std::clamp(sum, 0.0, 1.0);
  }
  // 1 - the product of (1 - each entry's chance of an X), folded as a + x - a·x: exact for small
  // chances (no 1 - (1 - x)), and with products and sums only, which every system rounds alike.
  double some = 0;
  for (const Entry& entry : nodes_[node].entries) {
    double x = 0;
    if (entry.item == item) x = entry.chance;
    else if (entry.target >= 0) x = entry.chance * chance[static_cast<size_t>(entry.target)];
    if (x >= 1) return 1;
    if (x > 0) some = some + x - some * x;
  }
  return std::clamp(some, 0.0, 1.0);
}

Solution Solver::Solve(int item) const {
  Solution solution;
  const size_t n = nodes_.size();
  solution.chance.assign(n, 0);
  solution.expected.assign(n, 0);
  solution.part.assign(n, -1);
  solution.slot.assign(n, -1);
  if (item < 0 || static_cast<size_t>(item) >= holders_.size()) return solution;
  // The nodes that can give X: the holders and every node with a way to one.
  std::vector<char> active(n, 0);
  std::vector<int> work = holders_[static_cast<size_t>(item)];
  for (int node : work) active[static_cast<size_t>(node)] = 1;
  for (size_t next = 0; next < work.size(); ++next) {
    for (int before : predecessors_[static_cast<size_t>(work[next])]) {
      if (!active[static_cast<size_t>(before)]) {
        active[static_cast<size_t>(before)] = 1;
        work.push_back(before);
      }
    }
  }
  // Tarjan's strongly connected parts, with an explicit stack; each part is done when found,
  // which is after every part it leads to.
  std::vector<int> index(n, -1);
  std::vector<int> low(n, 0);
  std::vector<char> onStack(n, 0);
  std::vector<int> stack;
  struct Frame {
    int node;
    size_t entry;
  };
  std::vector<Frame> calls;
  int counter = 0;
  std::vector<int> members;
  for (int start : work) {
    if (index[static_cast<size_t>(start)] >= 0) continue;
    auto enter = [&](int node) {
      index[static_cast<size_t>(node)] = low[static_cast<size_t>(node)] = counter++;
      stack.push_back(node);
      onStack[static_cast<size_t>(node)] = 1;
      calls.push_back({node, 0});
    };
    enter(start);
    while (!calls.empty()) {
      Frame& frame = calls.back();
      const size_t v = static_cast<size_t>(frame.node);
      const std::vector<Entry>& entries = nodes_[v].entries;
      if (frame.entry < entries.size()) {
        const int w = entries[frame.entry++].target;
        if (w < 0 || !active[static_cast<size_t>(w)]) continue;
        if (index[static_cast<size_t>(w)] < 0) {
          enter(w);  // invalidates `frame`
        } else if (onStack[static_cast<size_t>(w)]) {
          low[v] = std::min(low[v], index[static_cast<size_t>(w)]);
        }
        continue;
      }
      calls.pop_back();
      if (!calls.empty()) {
        const size_t u = static_cast<size_t>(calls.back().node);
        low[u] = std::min(low[u], low[v]);
      }
      if (low[v] != index[v]) continue;
      members.clear();
      int popped = -1;
      do {
        popped = stack.back();
        stack.pop_back();
        onStack[static_cast<size_t>(popped)] = 0;
        members.push_back(popped);
      } while (popped != static_cast<int>(v));
      SolvePart(item, members, solution);
    }
  }
  return solution;
}

void Solver::SolvePart(int item, const std::vector<int>& members, Solution& solution) const {
  const int part = static_cast<int>(solution.cyclic.size());
  for (size_t i = 0; i < members.size(); ++i) {
    solution.part[static_cast<size_t>(members[i])] = part;
    solution.slot[static_cast<size_t>(members[i])] = static_cast<int>(i);
  }
  solution.members.push_back(members);
  bool cyclic = members.size() > 1;
  if (!cyclic) {
    for (const Entry& entry : nodes_[static_cast<size_t>(members[0])].entries) {
      if (entry.target == members[0]) cyclic = true;
    }
  }
  solution.cyclic.push_back(cyclic ? 1 : 0);
  if (!cyclic) {
    const size_t node = static_cast<size_t>(members[0]);
    solution.chance[node] = NodeChance(item, node, solution.chance);
    double expected = 0;
    for (const Entry& entry : nodes_[node].entries) {
      if (entry.item == item) expected += entry.chance;
      if (entry.target >= 0) expected += entry.chance * solution.expected[static_cast<size_t>(entry.target)];
    }
    solution.expected[node] = expected;
    return;
  }
  PartChances(item, members, solution);
  PartExpected(item, members, solution);
}

void Solver::PartChances(int item, const std::vector<int>& members, Solution& solution) const {
  std::vector<double>& chance = solution.chance;
  // Where nothing inside or below the part gives X, no depth of openings does.
  bool leaks = false;
  for (int member : members) {
    if (NodeChance(item, static_cast<size_t>(member), chance) > 0) leaks = true;
  }
  if (!leaks) return;
  const size_t n = members.size();
  auto local = [&](int node) -> long {
    if (solution.part[static_cast<size_t>(node)] != solution.part[static_cast<size_t>(members[0])]) return -1;
    return solution.slot[static_cast<size_t>(node)];
  };
  bool solved = false;
  if (n <= kDense) {
    // Newton's method on x = F(x) from x = 1, where F(x)_v is the node's chance of X given its bags'
    // chances x. In terms of the chance of no X (y = 1 - x) this is a system of polynomials with
    // nonnegative coefficients, and Newton from y = 0 rises to its least fixed point, the only one
    // once some entry leads out of the part to X; the rules whose entries exclude each other give
    // linear equations, solved in the first step.
    std::vector<std::vector<std::pair<size_t, size_t>>> edges(n);  // per member: (entry, local target)
    for (size_t i = 0; i < n; ++i) {
      const std::vector<Entry>& entries = nodes_[static_cast<size_t>(members[i])].entries;
      for (size_t e = 0; e < entries.size(); ++e) {
        if (entries[e].item == item || entries[e].target < 0) continue;
        const long target = local(entries[e].target);
        if (target >= 0) edges[i].emplace_back(e, static_cast<size_t>(target));
      }
    }
    for (int member : members) chance[static_cast<size_t>(member)] = 1;
    std::vector<double> a(n * n);
    std::vector<double> step(n);
    for (int round = 0; round < kNewtonSteps; ++round) {
      std::fill(a.begin(), a.end(), 0.0);
      for (size_t i = 0; i < n; ++i) {
        const size_t node = static_cast<size_t>(members[i]);
        a[i * n + i] = 1;
        step[i] = NodeChance(item, node, chance) - chance[node];
        const std::vector<Entry>& entries = nodes_[node].entries;
        if (exclusive_) {
          for (auto [e, j] : edges[i]) a[i * n + j] -= entries[e].chance;
          continue;
        }
        // d F_v / d x_w = sum over entries into w of chance * the product of the others' (1 - x).
        size_t zeros = 0;
        double product = 1;
        std::vector<double> factor(entries.size());
        for (size_t e = 0; e < entries.size(); ++e) {
          double x = 0;
          if (entries[e].item == item) x = entries[e].chance;
          else if (entries[e].target >= 0) x = entries[e].chance * chance[static_cast<size_t>(entries[e].target)];
          factor[e] = 1 - x;
          if (factor[e] <= 0) ++zeros;
          else product *= factor[e];
        }
        for (auto [e, j] : edges[i]) {
          double others = 0;
          if (factor[e] <= 0) others = zeros == 1 ? product : 0;
          else others = zeros == 0 ? product / factor[e] : 0;
          a[i * n + j] -= entries[e].chance * others;
        }
      }
      if (!SolveMMatrix(a, step, n)) break;
      bool still = false;
      for (size_t i = 0; i < n; ++i) {
        double& x = chance[static_cast<size_t>(members[i])];
        const double next = std::clamp(x + step[i], 0.0, 1.0);
        if (std::fabs(next - x) > 1e-15 * std::max(next, 1e-300)) still = true;
        x = next;
      }
      if (!still) {
        solved = true;
        break;
      }
    }
  }
  if (!solved) {
    // Openings ever deeper, from x = 0 up, as long as the work allows.
    for (int member : members) chance[static_cast<size_t>(member)] = 0;
    size_t work = 0;
    size_t entries = 0;
    for (int member : members) entries += nodes_[static_cast<size_t>(member)].entries.size() + 1;
    bool still = true;
    while (still && work < kIterationWork) {
      still = false;
      for (int member : members) {
        double& x = chance[static_cast<size_t>(member)];
        const double next = std::max(x, NodeChance(item, static_cast<size_t>(member), chance));
        if (next - x > 1e-16 * next) still = true;
        x = next;
      }
      work += entries;
    }
    if (still) {
      solution.messages.push_back("bags opening each other (" + std::to_string(n) +
                                  " tables): a chance there is approximate");
    }
  }
}

void Solver::PartExpected(int item, const std::vector<int>& members, Solution& solution) const {
  std::vector<double>& expected = solution.expected;
  const size_t n = members.size();
  auto local = [&](int node) -> long {
    if (solution.part[static_cast<size_t>(node)] != solution.part[static_cast<size_t>(members[0])]) return -1;
    return solution.slot[static_cast<size_t>(node)];
  };
  // What each member gets from outside the part: its own X and what the bags below it give.
  std::vector<double> outside(n, 0);
  bool any = false;
  bool infinite = false;
  std::vector<std::vector<std::pair<double, size_t>>> inside(n);
  for (size_t i = 0; i < n; ++i) {
    for (const Entry& entry : nodes_[static_cast<size_t>(members[i])].entries) {
      if (entry.item == item) outside[i] += entry.chance;
      if (entry.target < 0) continue;
      const long j = local(entry.target);
      if (j >= 0) inside[i].emplace_back(entry.chance, static_cast<size_t>(j));
      else outside[i] += entry.chance * expected[static_cast<size_t>(entry.target)];
    }
    if (outside[i] > 0) any = true;
    if (!std::isfinite(outside[i])) infinite = true;
  }
  auto setAll = [&](double value) {
    for (int member : members) expected[static_cast<size_t>(member)] = value;
  };
  if (!any) return setAll(0);
  if (infinite) return setAll(kInfinity);
  if (n <= kDense) {
    std::vector<double> a(n * n, 0);
    for (size_t i = 0; i < n; ++i) {
      a[i * n + i] += 1;
      for (auto [weight, j] : inside[i]) a[i * n + j] -= weight;
    }
    std::vector<double> b = outside;
    if (!SolveMMatrix(a, b, n)) return setAll(kInfinity);
    for (size_t i = 0; i < n; ++i) expected[static_cast<size_t>(members[i])] = std::max(b[i], 0.0);
    return;
  }
  // Large parts: the sums of ever deeper openings, as long as the work allows; no convergence
  // within it is read as growing without bound.
  std::vector<double> x(n, 0);
  size_t work = 0;
  size_t edges = n;
  for (const auto& list : inside) edges += list.size();
  bool still = true;
  while (still && work < kIterationWork) {
    still = false;
    for (size_t i = 0; i < n; ++i) {
      double next = outside[i];
      for (auto [weight, j] : inside[i]) next += weight * x[j];
      if (!std::isfinite(next)) return setAll(kInfinity);
      if (next - x[i] > 1e-15 * next) still = true;
      x[i] = next;
    }
    work += edges;
  }
  if (still) {
    solution.messages.push_back("bags opening each other (" + std::to_string(n) +
                                " tables): their expected numbers do not settle and are shown as infinite");
    return setAll(kInfinity);
  }
  for (size_t i = 0; i < n; ++i) expected[static_cast<size_t>(members[i])] = x[i];
}

double Solver::Returns(size_t node, const Solution& solution, const std::vector<char>& avoid) const {
  const int part = solution.part[node];
  if (part < 0 || !solution.cyclic[static_cast<size_t>(part)]) return 1;
  // The members of the node's part that may be walked.
  const std::vector<int>& all = solution.members[static_cast<size_t>(part)];
  if (all.size() > kDense) return std::numeric_limits<double>::quiet_NaN();
  std::vector<int> members;
  members.push_back(static_cast<int>(node));
  for (int other : all) {
    if (other != static_cast<int>(node) && !avoid[static_cast<size_t>(other)]) members.push_back(other);
  }
  const size_t n = members.size();
  // Local places by the part's slots.
  std::vector<long> local(all.size(), -1);
  for (size_t i = 0; i < n; ++i)
    local[static_cast<size_t>(solution.slot[static_cast<size_t>(members[i])])] = static_cast<long>(i);
  auto place = [&](int target) -> long {
    if (solution.part[static_cast<size_t>(target)] != part) return -1;
    return local[static_cast<size_t>(solution.slot[static_cast<size_t>(target)])];
  };
  std::vector<double> a(n * n, 0);
  for (size_t i = 0; i < n; ++i) {
    a[i * n + i] += 1;
    for (const Entry& entry : nodes_[static_cast<size_t>(members[i])].entries) {
      if (entry.target < 0 || place(entry.target) < 0) continue;
      a[i * n + static_cast<size_t>(place(entry.target))] -= entry.chance;
    }
  }
  std::vector<double> b(n, 0);
  b[0] = 1;
  if (!SolveMMatrix(a, b, n)) return kInfinity;
  return std::max(b[0], 1.0);
}

std::vector<FoundPath> Solver::Paths(int item, const Solution& solution, int root, PathBudget& budget) const {
  std::vector<FoundPath> found;
  if (solution.part[static_cast<size_t>(root)] < 0) return found;
  // Per node, the hops: bags (by their record) that lead to a node which can give X, with the
  // chances of the entries naming them added up; and the chance of X itself.
  struct Hop {
    const ItemStruct* bag;
    int target;
    double weight;
  };
  auto hopsOf = [&](size_t node, double& direct) {
    std::vector<Hop> hops;
    direct = 0;
    for (const Entry& entry : nodes_[node].entries) {
      if (entry.item == item) direct += entry.chance;
      if (entry.target < 0 || solution.part[static_cast<size_t>(entry.target)] < 0) continue;
      auto same = std::find_if(hops.begin(), hops.end(), [&](const Hop& hop) { return hop.bag == entry.bag; });
      if (same != hops.end()) same->weight += entry.chance;
      else hops.push_back({entry.bag, entry.target, entry.chance});
    }
    return hops;
  };
  struct Frame {
    size_t node;
    std::vector<Hop> hops;
    size_t next = 0;
    double share = 1;  // the product of the hops' weights and returns down to this node
    bool cycle = false;
  };
  std::vector<char> onPath(nodes_.size(), 0);
  std::vector<Frame> frames;
  std::vector<const ItemStruct*> via;
  auto enter = [&](size_t node, double weight, const ItemStruct* bag) {
    if (budget.used >= PathBudget::kSteps) {
      budget.exhausted = true;
      return;
    }
    ++budget.used;
    const double parentShare = frames.empty() ? 1 : frames.back().share;
    const bool parentCycle = !frames.empty() && frames.back().cycle;
    const double returns = Returns(node, solution, onPath);
    Frame frame;
    frame.node = node;
    double direct = 0;
    frame.hops = hopsOf(node, direct);
    frame.share = parentShare * weight * (std::isnan(returns) ? kInfinity : returns);
    frame.cycle = parentCycle || !(returns <= 1 + 1e-12);
    if (bag != nullptr) via.push_back(bag);
    onPath[node] = 1;
    if (direct > 0) found.push_back({via, frame.share * direct, frame.cycle});
    frames.push_back(std::move(frame));
  };
  enter(static_cast<size_t>(root), 1, nullptr);
  while (!frames.empty()) {
    Frame& frame = frames.back();
    if (frame.next < frame.hops.size() && !budget.exhausted) {
      const Hop hop = frame.hops[frame.next++];
      if (!onPath[static_cast<size_t>(hop.target)]) enter(static_cast<size_t>(hop.target), hop.weight, hop.bag);
      continue;
    }
    onPath[frame.node] = 0;
    frames.pop_back();
    if (!frames.empty()) via.pop_back();
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const FoundPath& a, const FoundPath& b) { return a.expected > b.expected; });
  return found;
}

std::vector<BestWay> Solver::BestWays(int item, const Solution& solution) const {
  // Dijkstra from X backwards over -log of the chances (each taken at most 1).
  const size_t n = nodes_.size();
  std::vector<BestWay> ways(n);
  std::vector<double> cost(n, kInfinity);
  using Queued = std::pair<double, int>;
  std::priority_queue<Queued, std::vector<Queued>, std::greater<>> queue;
  for (size_t node = 0; node < n; ++node) {
    double direct = 0;
    for (const Entry& entry : nodes_[node].entries) {
      if (entry.item == item) direct += entry.chance;
    }
    if (direct > 0) {
      cost[node] = -std::log(std::min(direct, 1.0));
      ways[node].reaches = true;
      queue.emplace(cost[node], static_cast<int>(node));
    }
  }
  std::vector<char> done(n, 0);
  while (!queue.empty()) {
    const auto [at, node] = queue.top();
    queue.pop();
    if (done[static_cast<size_t>(node)]) continue;
    done[static_cast<size_t>(node)] = 1;
    for (int before : predecessors_[static_cast<size_t>(node)]) {
      if (solution.part[static_cast<size_t>(before)] < 0) continue;
      // The bags of `before` that open `node`, their chances added up per bag.
      const std::vector<Entry>& entries = nodes_[static_cast<size_t>(before)].entries;
      for (const Entry& entry : entries) {
        if (entry.target != node) continue;
        double weight = 0;
        for (const Entry& same : entries) {
          if (same.bag == entry.bag && same.target == node) weight += same.chance;
        }
        const double through = at - std::log(std::min(weight, 1.0));
        if (through < cost[static_cast<size_t>(before)]) {
          cost[static_cast<size_t>(before)] = through;
          ways[static_cast<size_t>(before)] = {entry.bag, node, true};
          queue.emplace(through, before);
        }
      }
    }
  }
  return ways;
}

}  // namespace tavrel::chance_solver
