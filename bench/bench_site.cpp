// tavrel-bench-site [--dir DIR] [--scale N] [--runs N] [--regenerate]: `tavrel-cli export-site`
// over a large generated data set (scale 110, about 24 MB, unless --scale says otherwise).
//
// One load and one whole export-site (its own load included) each run in fresh processes (this
// program run again), alternately, so that both see the same state of a busy machine. Targets:
// the site written in <= 5 x one load's wall time, its size <= 4 x the data files. For scale, the
// same files are also written once more straight from memory, as the site writer writes them
// (each folder on a thread of its own): what the file system alone takes for them.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "cli/cli.h"
#include "loading/load.h"
#include "platform/heap.h"
#include "publish/export_folder.h"

using namespace tavrel;

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultScale = 110;
constexpr double kWallBound = 5.0;
constexpr double kSizeBound = 4.0;

fs::path Scratch(const char* what) {
  return fs::temp_directory_path() / ("tavrel-bench-site-" + std::to_string(getpid()) + "-" + what);
}

// In a fresh process: the load, or the whole command; writes its wall time to the last argument.
int Child(const std::vector<std::string>& args) {
  tavrel::PrepareHeap();
  double wall = 0;
  if (args[0] == "--load-child") {
    wall = bench::TimeOnce([&] { LoadGameData(args[1]); });
  } else {
    std::ostringstream out;
    std::ostringstream err;
    int status = 0;
    wall = bench::TimeOnce([&] { status = RunCli({"--dir", args[1], "export-site", args[2]}, out, err); });
    if (status != 0) {
      std::fprintf(stderr, "%s", err.str().c_str());
      _exit(1);
    }
  }
  std::ofstream(args.back()) << wall << '\n';
  std::fflush(nullptr);
  _exit(0);
}

bool RunChild(const std::vector<std::string>& args, double& wall) {
  const fs::path result = Scratch("result");
  std::vector<std::string> all = args;
  all.push_back(result.string());
  const int status = bench::RunProgram("/proc/self/exe", all, true);
  std::ifstream in(result);
  const bool ok = status == 0 && static_cast<bool>(in >> wall);
  fs::remove(result);
  return ok;
}

struct SiteFacts {
  uint64_t bytes = 0;
  std::map<fs::path, std::vector<std::pair<fs::path, std::string>>> byFolder;  // relative paths, contents
  size_t files = 0;
};

SiteFacts ReadSite(const fs::path& root) {
  SiteFacts facts;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    const fs::path relative = fs::relative(entry.path(), root);
    facts.bytes += entry.file_size();
    facts.byFolder[relative.parent_path()].emplace_back(relative, content.str());
    ++facts.files;
  }
  return facts;
}

// The same files written again into `root`, a folder to a thread, as many threads as processors.
double WriteFilesAgain(const SiteFacts& facts, const fs::path& root) {
  std::vector<const std::vector<std::pair<fs::path, std::string>>*> folders;
  for (const auto& [folder, files] : facts.byFolder) {
    fs::create_directories(root / folder);
    folders.push_back(&files);
  }
  std::sort(folders.begin(), folders.end(), [](auto* a, auto* b) { return a->size() > b->size(); });
  return bench::TimeOnce([&] {
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    const size_t count = std::max(1u, std::thread::hardware_concurrency());
    for (size_t t = 0; t < count; ++t) {
      threads.emplace_back([&] {
        for (size_t f = next++; f < folders.size(); f = next++) {
          for (const auto& [path, content] : *folders[f]) WriteWholeFile(root / path, path.string(), content);
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
  });
}

int Run(const bench::Options& options) {
  const bench::DataSet set = bench::PrepareDataSet(options);
  std::printf("data set %s: %.1f MB in its nine files\n", set.root.c_str(), bench::Megabytes(set.fileBytes));
  const fs::path site = Scratch("site");
  std::vector<double> loads, sites, ratios;
  for (int run = 0; run < options.runs; ++run) {
    double load = 0;
    double written = 0;
    fs::remove_all(site);
    if (!RunChild({"--load-child", set.root.string()}, load) ||
        !RunChild({"--site-child", set.root.string(), site.string()}, written)) {
      std::fprintf(stderr, "a measuring run failed\n");
      return 1;
    }
    loads.push_back(load);
    sites.push_back(written);
    ratios.push_back(written / load);
  }
  const SiteFacts facts = ReadSite(site);
  const fs::path again = Scratch("again");
  fs::remove_all(again);
  const double floor = WriteFilesAgain(facts, again);
  fs::remove_all(again);
  fs::remove_all(site);

  const auto print = [](const char* what, const std::vector<double>& values, const char* unit) {
    const bench::Spread spread = bench::SpreadOf(values);
    std::printf("%-34s %8.3f median  (%.3f min, %.3f max) %s\n", what, spread.median, spread.min, spread.max, unit);
  };
  std::printf("fresh processes, %d runs each:\n", options.runs);
  print("load, wall", loads, "s");
  print("export-site (its load included), wall", sites, "s");
  print("export-site / load, wall", ratios, "");
  const double size = static_cast<double>(facts.bytes) / static_cast<double>(set.fileBytes);
  std::printf("site: %zu files, %.1f MB, %.2f x the data files\n", facts.files, bench::Megabytes(facts.bytes), size);
  std::printf("the same files written again from memory: %.3f s (%.1f x one load)\n", floor,
              floor / bench::SpreadOf(loads).median);
  const double wall = bench::SpreadOf(ratios).median;
  std::printf("bounds: wall <= %.1f x (%s), size <= %.1f x (%s)\n", kWallBound, wall <= kWallBound ? "met" : "NOT met",
              kSizeBound, size <= kSizeBound ? "met" : "NOT met");
  return wall <= kWallBound && size <= kSizeBound ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--load-child" || args[0] == "--site-child")) return Child(args);
  return bench::BenchmarkMain("tavrel-bench-site", argc, argv, Run, kDefaultScale);
}
