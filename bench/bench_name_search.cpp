// tavrel-bench-search [--dir DIR] [--scale N] [--regenerate] [--runs N]: the name search over
// 30,000 item names (the generated set's items, repeated or cut to that many, as a second item
// file would repeat them): the median of one search, for queries of each kind the matcher knows,
// through the view the window's 搜索物品 calls, through the window's handler (which also fills the
// list), and through the explaining search tavrel-cli runs.
//
// Each figure is a median over the runs: wall time, and the processor time of the run (std::clock,
// exact to the microsecond on Linux), which stays put when other programs share the processors.
//
// Target: every search's median <= 16 ms.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/tavrel_dlg.h"
#include "bench_support.h"
#include "platform/text_codec.h"
#include "store/current_store.h"
#include "views/name_lists.h"

using namespace tavrel;

namespace {

constexpr size_t kItemNames = 30000;
constexpr double kTargetMs = 16.0;

// The items of the set, repeated or cut to exactly kItemNames.
void MakeItemCount() {
  const std::vector<ItemStruct> read = g_items;
  g_items.clear();
  g_items.reserve(kItemNames);
  for (size_t i = 0; g_items.size() < kItemNames; ++i) g_items.push_back(read[i % read.size()]);
}

struct Query {
  const char* what;
  std::string utf8;
};

// Queries made from a name of the set, so that they find something, and a few that find little.
std::vector<Query> Queries() {
  const std::string name = tavrel::GbkToUtf8(g_items[g_items.size() / 2].name);
  std::vector<Query> queries = {
      {"text, one character", "剑"},
      {"traditional, two characters", "狂瀾"},
      {"pinyin, full syllables", "tiejia"},
      {"pinyin, last syllable cut short", "kuanglanshuangg"},
      {"initials", "kl"},
      {"mixed syllables and initials", "klshuang"},
      {"one letter (most names match)", "s"},
      {"ASCII and pinyin", "hpyao"},
      {"long, matches nothing", "zhangzhangzhangzhangzhang"},
  };
  std::printf("names from the set, e.g. %s\n", name.c_str());
  return queries;
}

struct Median {
  double wallMs;
  double cpuMs;
};

Median MedianOf(int runs, const std::function<void()>& work) {
  std::vector<double> cpu;
  const double wall = bench::MedianMilliseconds(runs, [&] {
    const std::clock_t start = std::clock();
    work();
    cpu.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  });
  return {wall, bench::SpreadOf(cpu).median};
}

int Run(const bench::Options& options) {
  const bench::DataSet set = bench::PrepareDataSet(options);
  CTavrelDlg dialog;
  dialog.SetGameFolder(set.root);
  dialog.CreateHeadless();
  dialog.LoadAll();
  if (g_items.empty()) {
    std::fprintf(stderr, "tavrel-bench-search: the set has no items\n");
    return 1;
  }
  const size_t readItems = g_items.size();
  MakeItemCount();
  std::printf("%zu item names (%zu read, repeated or cut)\n", g_items.size(), readItems);
  const int runs = std::max(options.runs, 15);

  double worstWall = 0;
  double worstCpu = 0;
  std::printf("%-34s %17s %17s %17s %7s\n", "query (median ms: wall / CPU)", "view", "window", "explain", "found");
  for (const Query& query : Queries()) {
    const std::string gbk = tavrel::Utf8ToGbk(query.utf8);
    size_t found = 0;
    const Median view = MedianOf(runs, [&] { found = FindItemNames(CurrentStore(), gbk).size(); });
    dialog.m_itemSearchEdit.SetWindowText(gbk);
    const Median window = MedianOf(runs, [&] { dialog.OnSearchItem(); });
    const Median explain = MedianOf(runs, [&] { ExplainItemSearch(CurrentStore(), gbk); });
    std::printf("%-34s %8.2f / %6.2f %8.2f / %6.2f %8.2f / %6.2f %7zu  (%s)\n", query.what, view.wallMs, view.cpuMs,
                window.wallMs, window.cpuMs, explain.wallMs, explain.cpuMs, found, query.utf8.c_str());
    worstWall = std::max({worstWall, view.wallMs, window.wallMs, explain.wallMs});
    worstCpu = std::max({worstCpu, view.cpuMs, window.cpuMs, explain.cpuMs});
  }
  std::printf("slowest median: %.2f ms wall, %.2f ms CPU (target <= %.0f ms): %s\n", worstWall, worstCpu, kTargetMs,
              worstCpu <= kTargetMs && worstWall <= kTargetMs ? "met" : "MISSED");
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return bench::BenchmarkMain("tavrel-bench-search", argc, argv, Run); }
