// tavrel-bench-chances [--dir DIR] [--scale N] [--regenerate]: on a large generated data set
// (24 MB at the default scale), the chances under each drop rule: `farm` for the item with the
// most sources, and `chances` for every character that drops something (the slowest one shown),
// each answer timed with the drop rule's set-up over the store included.
//
// Then tavrel-cli export-site of the set with --drop-rule against the same without a rule.
//
// Targets: farm <= 200 ms, chances <= 50 ms for any character, export-site with a rule <= 1.5 x
// without.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "loading/load.h"
#include "platform/text_codec.h"
#include "store/store.h"
#include "views/drop_chances.h"
#include "views/source_trace.h"
#include "views/store_lookup.h"

using namespace tavrel;

namespace {

constexpr int kRuns = 5;
constexpr double kFarmBound = 200;    // ms
constexpr double kChancesBound = 50;  // ms
constexpr int kDefaultScale = 110;    // 24 MB
constexpr double kSiteBound = 1.5;

// tavrel-cli export-site of the set into a fresh folder, with a rule or none: the median of
// alternating runs, by the child's CPU time.
bool TimeSites(const bench::DataSet& set, int runs) {
  const std::string cli = TAVREL_CLI_PATH;
  const std::filesystem::path out = set.root / "chance-site";
  std::vector<bench::Timing> plain;
  std::vector<bench::Timing> ruled;
  bool ok = true;
  for (int i = 0; i < runs; ++i) {
    for (bool withRule : {false, true}) {
      std::filesystem::remove_all(out);
      std::vector<std::string> args = {"--dir", set.root.string()};
      if (withRule) args.insert(args.end(), {"--drop-rule", "independent/10000"});
      args.insert(args.end(), {"export-site", out.string()});
      (withRule ? ruled : plain).push_back(bench::MedianProgramTiming(1, cli, args, true, ok));
    }
  }
  std::filesystem::remove_all(out);
  const bench::Timing without = bench::MedianByCpu(plain);
  const bench::Timing with = bench::MedianByCpu(ruled);
  const double ratio = with.cpu / without.cpu;
  std::printf("export-site (tavrel-cli, median of %d):\n", runs);
  std::printf("  %-44s %8.3f s wall, %.3f s CPU\n", "without a rule", without.wall, without.cpu);
  std::printf("  %-44s %8.3f s wall, %.3f s CPU\n", "with --drop-rule independent/10000", with.wall, with.cpu);
  std::printf("  %-44s %8.2f CPU, %.2f wall   (bound <= %.1f)\n", "with / without", ratio, with.wall / without.wall,
              kSiteBound);
  return ok && ratio <= kSiteBound;
}

// The item whose sources (characters and bags, at every depth) are the most.
std::string MostSourcedItem(const StoreData& store, size_t& count) {
  const SourceTracer tracer(store);
  std::string most;
  count = 0;
  for (const auto& [name, position] : store.itemsByName) {
    const size_t sources = CountSourceNodes(tracer.Trace(name).sources);
    if (sources > count) {
      count = sources;
      most = name;
    }
  }
  return most;
}

int Run(const bench::Options& options) {
  const bench::DataSet set = bench::PrepareDataSet(options);
  StoreData data;
  LoadGameData(set.root, data);
  std::printf("data set %s: %.1f MB, %zu characters, %zu items, %zu lucky bags, %zu drop tables\n", set.root.c_str(),
              bench::Megabytes(set.fileBytes), data.players.size(), data.items.size(), data.luckyBags.size(),
              data.dropTables.size());
  size_t sourceCount = 0;
  const std::string item = MostSourcedItem(data, sourceCount);
  std::vector<std::pair<std::string, int32_t>> characters;  // every character with a drop table
  for (const PlayerStruct& character : data.players) {
    const std::optional<int32_t> id = CharacterDropId(character);
    if (id && data.dropTables.contains(*id)) characters.emplace_back(character.name, *id);
  }
  std::printf("the item with the most sources: %s (%zu characters and bags)\n", GbkToUtf8(item).c_str(), sourceCount);
  bool within = true;
  for (const char* text : {"independent/10000", "one/10000", "weighted"}) {
    const DropRule rule = *ParseDropRule(text).rule;
    size_t farmSources = 0;
    const double setUp = bench::MedianMilliseconds(kRuns, [&] { DropChances chances(data, rule); });
    const double farm = bench::MedianMilliseconds(kRuns, [&] {
      const DropChances chances(data, rule);
      farmSources = chances.Farm(item).sources.size();
    });
    const DropChances chances(data, rule);
    double slowest = 0;
    std::string slowestName;
    size_t items = 0;
    for (const auto& [name, id] : characters) {
      const auto start = std::chrono::steady_clock::now();
      items += chances.ForTable(id).items.size();
      const double ms = bench::SecondsSince(start) * 1000;
      if (ms > slowest) {
        slowest = ms;
        slowestName = name;
      }
    }
    // The slowest again, with the set-up, as one tavrel-cli answer pays it.
    const int32_t slowestId = std::find_if(characters.begin(), characters.end(), [&](const auto& c) {
                                return c.first == slowestName;
                              })->second;
    const double chancesMs = bench::MedianMilliseconds(kRuns, [&] { DropChances(data, rule).ForTable(slowestId); });
    std::printf("%s:\n", text);
    std::printf("  %-44s %8.2f ms\n", "set-up over the store (median)", setUp);
    std::printf("  %-44s %8.2f ms  (%zu sources; bound %.0f ms)\n", "farm, set-up included (median)", farm, farmSources,
                kFarmBound);
    std::printf("  %-44s %8.2f ms  (%zu characters, %zu items in all)\n", "chances, slowest character", slowest,
                characters.size(), items);
    std::printf("  %-44s %8.2f ms  (%s; bound %.0f ms)\n", "  that one, set-up included (median)", chancesMs,
                GbkToUtf8(slowestName).c_str(), kChancesBound);
    if (farm > kFarmBound || chancesMs > kChancesBound) within = false;
  }
  if (!TimeSites(set, kRuns)) within = false;
  if (!within) {
    std::printf("over a bound\n");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return bench::BenchmarkMain("tavrel-bench-chances", argc, argv, Run, kDefaultScale); }
