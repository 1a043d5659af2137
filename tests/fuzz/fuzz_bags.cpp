// Lucky bags nested and looped in every shape: the input describes a graph of bags, one directive
// a line, which is written as game files (Big5) and loaded; then every walk over the bag graph
// runs on it: the sources trace (its tree lines, text and JSON as tavrel-cli writes them), the
// one-level trace the window opens, the reach the site sums up, the site's item and bag pages,
// the data check and the comparison of the data with itself. Chains of 100,000 bags and rings of
// any length must take no stack frame per bag (the sanitizer build's stack is small for them),
// and every text written must be UTF-8, every JSON answer one balanced object.
//   chain N        N new bags, each holding the next; the last holds the gem
//   ring N         N new bags, each holding the next; the last holds the first and the gem
//   link A B [P]   bag A also holds bag B (with probability P)
//   gem A          bag A also holds the gem
//   drop A         a new character drops bag A
// Bag numbers are taken modulo the bags made so far; at most 20,000 bags in all (deeper than a walk
// with a stack frame per bag goes in this build; tests and scripts/hostile_inputs.sh take 100,000).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "check/data_check.h"
#include "cli/cross_reference_output.h"
#include "fuzz_support.h"
#include "loading/load.h"
#include "platform/text_codec.h"
#include "publish/site_pages.h"
#include "publish/site_paths.h"
#include "store/store.h"
#include "support/utf8_check.h"
#include "views/source_reach.h"
#include "views/source_trace.h"
#include "views/source_tree.h"
#include "views/version_diff.h"

using namespace tavrel;
using tavrel::test::IsUtf8;

namespace {

namespace fs = std::filesystem;

constexpr size_t kMostBags = 20000;

struct Graph {
  std::vector<std::vector<std::pair<size_t, long long>>> holds;  // bag -> (bag held, probability)
  std::vector<size_t> gems;                                      // bags holding the gem
  std::vector<size_t> dropped;                                   // bags a character drops

  size_t Add(size_t count) {
    const size_t first = holds.size();
    holds.resize(std::min(kMostBags, holds.size() + count));
    return first;
  }
  size_t Bag(unsigned long long n) const { return static_cast<size_t>(n % holds.size()); }
};

Graph Read(const uint8_t* data, size_t size) {
  Graph graph;
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string what;
    unsigned long long a = 0;
    unsigned long long b = 0;
    long long p = 1;
    words >> what >> a;
    if ((what == "chain" || what == "ring") && a > 0) {
      const size_t first = graph.Add(static_cast<size_t>(std::min<unsigned long long>(a, kMostBags)));
      for (size_t i = first; i + 1 < graph.holds.size(); ++i) graph.holds[i].push_back({i + 1, 2});
      if (first < graph.holds.size()) {
        graph.gems.push_back(graph.holds.size() - 1);
        if (what == "ring") graph.holds.back().push_back({first, 4});
        graph.dropped.push_back(first);
      }
      continue;
    }
    if (graph.holds.empty()) continue;
    if (what == "link" && (words >> b)) {
      words >> p;
      graph.holds[graph.Bag(a)].push_back({graph.Bag(b), p});
    } else if (what == "gem") {
      graph.gems.push_back(graph.Bag(a));
    } else if (what == "drop") {
      graph.dropped.push_back(graph.Bag(a));
    }
  }
  if (graph.holds.empty()) {  // nothing said: a bag holding itself and the gem
    graph.Add(1);
    graph.holds[0].push_back({0, 1});
    graph.gems.push_back(0);
  }
  return graph;
}

std::string BagName(size_t i) { return "袋" + std::to_string(i); }

void WriteFile(const fs::path& path, const std::string& utf8) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << Utf8ToBig5(utf8);
}

// Bag i opens into table i + 2; character j drops from table 1,000,000 + j, which holds its bag.
void WriteGraph(const Graph& graph, const fs::path& data) {
  fs::create_directories(data);
  std::vector<std::string> tables(graph.holds.size());
  for (size_t i = 0; i < graph.holds.size(); ++i) {
    for (const auto& [held, probability] : graph.holds[i])
      tables[i] += ", " + BagName(held) + ", " + std::to_string(probability);
  }
  for (size_t bag : graph.gems) tables[bag] += ", 寶石, 3";
  std::string items;
  std::string drops;
  for (size_t i = 0; i < graph.holds.size(); ++i) {
    items += "[item]\ncode = " + BagName(i) + "\ntype = itemTypeLetto\nuse_magic_id = " + std::to_string(i + 2) + "\n";
    if (!tables[i].empty()) drops += "drop = " + std::to_string(i + 2) + tables[i] + "\n";
  }
  std::string characters;
  for (size_t j = 0; j < graph.dropped.size(); ++j) {
    const std::string id = std::to_string(1000000 + j);
    characters += "[character]\ncode = 山賊" + std::to_string(j) + "\ndrop = " + id + "\n";
    drops += "drop = " + id + ", " + BagName(graph.dropped[j]) + ", 1\n";
  }
  WriteFile(data / "item2.txt", items);
  WriteFile(data / "item.txt", "[item]\ncode = 寶石\n");
  WriteFile(data / "DROPITEM.TXT", drops);
  WriteFile(data / "Players.txt", characters);
}

// One object, its brackets balanced (outside strings).
bool IsOneObject(const std::string& json) {
  if (!json.starts_with("{") || !json.ends_with("}")) return false;
  long depth = 0;
  bool inString = false;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '{' || c == '[') ++depth;
    else if (c == '}' || c == ']') --depth;
    if (depth < 0 || (depth == 0 && i + 1 < json.size())) return false;
  }
  return depth == 0 && !inString;
}

void Require(bool truth) {
  if (!truth) std::abort();
}

void LookAtSources(const StoreData& store, const std::string& name) {
  const SourcesAnswer answer = TraceItemSources(store, name);
  const std::vector<SourceLine> lines = SourceTreeLines(answer.sources);
  Require(lines.size() == CountSourceNodes(answer.sources));
  std::ostringstream json;
  SourcesJson(name, answer.sources, {}).Write(json);
  Require(IsUtf8(json.str()) && IsOneObject(json.str()));
  std::ostringstream text;
  WriteSourcesText(text, name, answer.sources, static_cast<int>(kMostBags) + 1);
  Require(IsUtf8(text.str()));
  const SourceNodes direct = TraceDirectSources(store, name);
  Require(direct.inBags.size() == answer.sources.inBags.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path root =
      tavrel::fuzz::DataFolder().parent_path() / (tavrel::fuzz::DataFolder().filename().string() + "-bags");
  fs::remove_all(root);
  WriteGraph(Read(data, size), root / "data");
  StoreData store;
  LoadGameData(root, store);
  LookAtSources(store, Utf8ToGbk("宝石"));
  if (store.luckyBags.size() < 1000) LookAtSources(store, Utf8ToGbk(BagName(0)));
  const SourceGraph graph(store);
  const SourceReach reach = graph.Reach(Utf8ToGbk("宝石"), 5);
  Require(reach.bags <= store.luckyBags.size());
  const SitePaths paths(store);
  const SourceTracer tracer(store);
  const SiteContext site{store, paths, tracer, graph, "t"};
  Require(IsUtf8(ItemPage(site, store.itemsByName.at(Utf8ToGbk("宝石")))));
  Require(IsUtf8(BagPage(site, 0)));
  CheckData(store, root);
  CompareVersions(store, store);
  return 0;
}
