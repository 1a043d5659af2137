// tavrel-bench-xref [--dir DIR] [--scale N] [--regenerate]: on a large generated data set, the
// sources of every item (time per answer, the largest answer) and the data check against the load
// alone.
//
// Target: the check (its watched load included) <= 2 x the load.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "check/data_check.h"
#include "loading/load.h"
#include "loading/readers.h"
#include "platform/text_codec.h"
#include "store/current_store.h"
#include "views/source_trace.h"

using namespace tavrel;

namespace {

using bench::Timing;

constexpr int kRuns = 5;
// Bounds the ratio of CPU times, not wall times: a load of 0.50 s and a check of 0.90 s give 1.8,
// which passes.
constexpr double kCheckBound = 2.0;

void TimeSources(const StoreData& store) {
  // The names are copied out before the clock starts, so that the timed loop pays for no copying
  // or walking of the store's index.
  std::vector<std::string> names;
  names.reserve(store.itemsByName.size());
  for (const auto& [name, item] : store.itemsByName) names.push_back(name);
  size_t largest = 0;
  std::string largestName;
  double slowest = 0;
  size_t nodes = 0;
  // The mean printed below comes from this whole loop, node counting and clock reads included,
  // while `slowest` covers the trace alone.
  const Timing all = bench::TimeInProcess([&] {
    for (const std::string& name : names) {
      const auto start = std::chrono::steady_clock::now();
      const SourcesAnswer answer = TraceItemSources(store, name);
      slowest = std::max(slowest, bench::SecondsSince(start));
      const size_t count = CountSourceNodes(answer.sources);
      nodes += count;
      // On a tie the earlier name stays, since only a strictly larger count replaces it.
      if (count > largest) {
        largest = count;
        largestName = name;
      }
    }
  });
  std::printf("sources of every item: %zu answers, %zu nodes in all\n", names.size(), nodes);
  // Seconds to microseconds, shared over the answers: 0.3 s for 6000 names prints 50.0 us.
  std::printf("%-40s %9.1f us wall, %.1f us CPU\n", "  per answer (mean)", all.wall * 1e6 / names.size(),
              all.cpu * 1e6 / names.size());
  std::printf("%-40s %9.1f us\n", "  slowest answer", slowest * 1e6);
  std::printf("%-40s %9zu nodes (%s)\n", "  largest answer", largest, tavrel::GbkToUtf8(largestName).c_str());
}

// The load as "分析文件" runs it; the load and the check after it.
Timing TimeLoad(const std::filesystem::path& folder) {
  return bench::TimeInProcess([&] { LoadGameData(folder); });
}

// The load is timed along with the check, so dividing by TimeLoad's figure gives the cost relative
// to a bare load.
Timing TimeCheck(const std::filesystem::path& folder, size_t& findings) {
  return bench::TimeInProcess([&] {
    LoadGameData(folder);
    // The check reads the store that the load just above has filled, so the two must stay in this
    // order.
    findings = CheckData(CurrentStore(), folder).size();
  });
}

int Run(const bench::Options& options) {
  const bench::DataSet set = bench::PrepareDataSet(options);
  LoadGameData(set.root);  // the conversion table and the heap, once
  std::printf("data set %s: %.1f MB, %zu characters, %zu items, %zu lucky bags, %zu drop tables\n", set.root.c_str(),
              bench::Megabytes(set.fileBytes), g_players.size(), g_items.size(), g_luckyBags.size(),
              g_dropTables.size());
  TimeSources(CurrentStore());

  std::vector<Timing> loads;
  std::vector<Timing> checks;
  size_t findings = 0;
  // Loads and checks alternate, so that a busy spell of the machine falls on both kinds of run;
  // `findings` keeps the last run's count.
  for (int i = 0; i < kRuns; ++i) {
    loads.push_back(TimeLoad(set.root));
    checks.push_back(TimeCheck(set.root, findings));
  }
  const Timing load = bench::MedianByCpu(loads);
  const Timing check = bench::MedianByCpu(checks);
  const double ratio = check.cpu / load.cpu;
  std::printf("%-40s %9.3f s wall, %.3f s CPU\n", "load (median)", load.wall, load.cpu);
  std::printf("%-40s %9.3f s wall, %.3f s CPU  (%zu findings)\n", "check, its load included (median)", check.wall,
              check.cpu, findings);
  std::printf("%-40s %9.2f CPU, %.2f wall   (bound <= %.1f)\n", "check / load", ratio, check.wall / load.wall,
              kCheckBound);
  // A ratio of exactly 2.0 still passes; the wall ratio is printed but decides nothing.
  if (ratio > kCheckBound) {
    std::printf("the check is over its bound\n");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return bench::BenchmarkMain("tavrel-bench-xref", argc, argv, Run); }
