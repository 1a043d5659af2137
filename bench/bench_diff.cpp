// tavrel-bench-diff [--dir DIR] [--scale N] [--runs N] [--regenerate]: `tavrel-cli diff OLD NEW`
// over a large generated data set (OLD; scale 115, about 24 MB, unless --scale says otherwise) and
// a copy of it (NEW) in which a few percent of the records differ: characters changed, removed and
// renamed, drop table probabilities changed, items changed.
//
// The load and the diff each run in fresh processes (this program run again), alternately, so that
// both see the same state of a busy machine; each reports its wall time and peak resident memory.
// Targets: diff <= 3 x one load's wall time, and <= 2 x one load's peak memory.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "cli/cli.h"
#include "loading/load.h"
#include "platform/heap.h"
#include "store/store.h"
#include "views/version_diff.h"

using namespace tavrel;

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultScale = 115;
constexpr double kWallBound = 3.0;
constexpr double kMemoryBound = 2.0;
// Every kEvery-th record or drop line is changed; see ChangeCharacters and the others.
constexpr size_t kEvery = 25;

// The lines of a file, each without its line end (the generator writes CRLF or LF; LF is written).
std::vector<std::string> ReadLines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << "\r\n";
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// `key = NUMBER` with its number raised by `by`, when the line is that; else false. Big5 trail
// bytes are never digits, '=' or blanks, so the bytes are safe to read as ASCII here.
bool RaiseNumber(std::string& line, std::string_view key, int by) {
  if (!line.starts_with(key)) return false;
  const size_t equals = line.find('=');
  if (equals == std::string::npos || line.find_first_not_of(' ', key.size()) != equals) return false;
  const size_t digits = line.find_first_not_of(' ', equals + 1);
  if (digits == std::string::npos || line.find_first_not_of("0123456789", digits) != std::string::npos) return false;
  const long long raised = std::stoll(line.substr(digits)) + by;
  line.resize(digits);
  line += std::to_string(raised);
  return true;
}

// Blocks of a sectioned file: block k (counted from 0 at each `header`) is changed when k % kEvery
// is 0 (its first numeric `key` raised), removed when it is 7, and renamed (its `code` given a
// suffix: one removed, one added) when it is 13.
std::vector<std::string> ChangeBlocks(const std::vector<std::string>& lines, std::string_view header,
                                      std::string_view key) {
  std::vector<std::string> changed;
  changed.reserve(lines.size());
  size_t block = 0;
  bool inBlock = false;
  bool raised = false;
  for (std::string line : lines) {
    if (line == header) {
      if (inBlock) ++block;
      inBlock = true;
      raised = false;
    }
    const size_t kind = inBlock ? block % kEvery : kEvery;
    if (kind == 7) continue;
    if (kind == 0 && !raised) raised = RaiseNumber(line, key, 7);
    if (kind == 13 && line.starts_with("code")) line += "X";
    changed.push_back(std::move(line));
  }
  return changed;
}

// Every kEvery-th drop line gets its first probability raised.
std::vector<std::string> ChangeDrops(std::vector<std::string> lines) {
  size_t drops = 0;
  for (std::string& line : lines) {
    if (!line.starts_with("drop") || drops++ % kEvery != 0) continue;
    // drop = ID, NAME, P, ...: the first probability is the third piece.
    size_t comma = line.find(',');
    if (comma != std::string::npos) comma = line.find(',', comma + 1);
    if (comma == std::string::npos) continue;
    const size_t end = line.find(',', comma + 1);
    const std::string piece = line.substr(comma + 1, end == std::string::npos ? std::string::npos : end - comma - 1);
    const long long probability = std::atoll(piece.c_str());
    std::string text(1, ' ');
    text += std::to_string(probability + 3);
    line.replace(comma + 1, piece.size(), text);
  }
  return lines;
}

// NEW beside OLD: OLD's files with a few percent of the records changed. Made once per set.
fs::path PrepareChangedVersion(const bench::DataSet& set) {
  const fs::path root = set.root.parent_path() / (set.root.filename().string() + "-changed");
  const fs::path stamp = root / "made-from.txt";
  const std::string from = set.root.string() + ' ' + std::to_string(set.fileBytes);
  std::ifstream stamped(stamp);
  std::string made;
  if (std::getline(stamped, made) && made == from) return root;

  std::fprintf(stderr, "writing the changed version in %s ...\n", root.c_str());
  fs::remove_all(root);
  fs::create_directories(root / "data");
  for (const fs::directory_entry& file : fs::directory_iterator(set.root / "data")) {
    fs::copy_file(file.path(), root / "data" / file.path().filename());
  }
  const fs::path data = root / "data";
  WriteLines(data / "Players.txt", ChangeBlocks(ReadLines(data / "Players.txt"), "[character]", "hp"));
  WriteLines(data / "item.txt", ChangeBlocks(ReadLines(data / "item.txt"), "[item]", "cost"));
  WriteLines(data / "DROPITEM.TXT", ChangeDrops(ReadLines(data / "DROPITEM.TXT")));
  std::ofstream(stamp) << from << '\n';
  return root;
}

// What one fresh process measured.
struct Measure {
  double wall = 0;
  uint64_t peak = 0;
  bool ok = false;
};

// The child's part: one load of DIR (--load-child DIR RESULT), or tavrel-cli's diff of OLD and NEW
// (--diff-child OLD NEW RESULT); its wall time and peak memory into RESULT. It ends without
// emptying the store, as tavrel-cli does.
int Child(const std::vector<std::string>& args) {
  tavrel::PrepareHeap();
  std::ostringstream out;
  std::ostringstream err;
  double wall = 0;
  if (args[0] == "--load-child") {
    wall = bench::TimeOnce([&] { LoadGameData(args[1]); });
  } else {
    wall = bench::TimeOnce([&] { RunCli({"diff", args[1], args[2]}, out, err); });
  }
  std::ofstream(args.back()) << wall << ' ' << bench::PeakResidentBytes() << '\n';
  std::fflush(nullptr);
  _exit(0);
}

Measure RunChild(const std::vector<std::string>& args) {
  const std::string result = (fs::temp_directory_path() / ("tavrel-bench-diff-" + std::to_string(getpid()))).string();
  std::vector<std::string> all = args;
  all.push_back(result);
  Measure measure;
  const int status = bench::RunProgram("/proc/self/exe", all, true);
  std::ifstream in(result);
  measure.ok = status == 0 && static_cast<bool>(in >> measure.wall >> measure.peak);
  fs::remove(result);
  return measure;
}

// The comparison once in this process, for its size.
void ReportDifferences(const fs::path& before, const fs::path& after) {
  StoreData oldData;
  LoadGameData(before, oldData);
  StoreData newData;
  LoadGameData(after, newData);
  VersionDiff diff;
  const double seconds = bench::TimeOnce([&] { diff = CompareVersions(oldData, newData); });
  size_t fields = 0;
  for (const RecordChange& change : diff.characters.changed) fields += change.fields.size();
  for (const RecordChange& change : diff.items.changed) fields += change.fields.size();
  std::printf("%zu characters, %zu items, %zu drop tables in OLD\n", oldData.players.size(), oldData.items.size(),
              oldData.dropTables.size());
  std::printf("differences: characters +%zu -%zu ~%zu, items +%zu -%zu ~%zu (%zu fields), %zu drop rows\n",
              diff.characters.added.size(), diff.characters.removed.size(), diff.characters.changed.size(),
              diff.items.added.size(), diff.items.removed.size(), diff.items.changed.size(), fields, diff.drops.size());
  std::printf("%-40s %9.3f s\n", "the comparison alone (both loaded)", seconds);
}

int Run(const bench::Options& given) {
  bench::Options options = given;
  const bench::DataSet set = bench::PrepareDataSet(options);
  const fs::path changed = PrepareChangedVersion(set);
  std::printf("OLD %s: %.1f MB; NEW %s\n", set.root.c_str(), bench::Megabytes(set.fileBytes), changed.c_str());
  ReportDifferences(set.root, changed);

  std::vector<double> loadWall, diffWall, wallRatio, loadPeak, diffPeak, peakRatio;
  for (int run = 0; run < options.runs; ++run) {
    const Measure load = RunChild({"--load-child", set.root.string()});
    const Measure diff = RunChild({"--diff-child", set.root.string(), changed.string()});
    if (!load.ok || !diff.ok) {
      std::fprintf(stderr, "a measuring run failed\n");
      return 1;
    }
    loadWall.push_back(load.wall);
    diffWall.push_back(diff.wall);
    wallRatio.push_back(diff.wall / load.wall);
    loadPeak.push_back(bench::Megabytes(load.peak));
    diffPeak.push_back(bench::Megabytes(diff.peak));
    peakRatio.push_back(static_cast<double>(diff.peak) / static_cast<double>(load.peak));
  }
  const auto print = [](const char* what, const std::vector<double>& values, const char* unit) {
    const bench::Spread spread = bench::SpreadOf(values);
    std::printf("%-28s %8.3f median  (%.3f min, %.3f max) %s\n", what, spread.median, spread.min, spread.max, unit);
  };
  std::printf("fresh processes, %d runs each:\n", options.runs);
  print("load, wall", loadWall, "s");
  print("diff, wall", diffWall, "s");
  print("diff / load, wall", wallRatio, "");
  print("load, peak memory", loadPeak, "MB");
  print("diff, peak memory", diffPeak, "MB");
  print("diff / load, peak memory", peakRatio, "");
  const double wall = bench::SpreadOf(wallRatio).median;
  const double peak = bench::SpreadOf(peakRatio).median;
  std::printf("bounds: wall <= %.1f x (%s), peak memory <= %.1f x (%s)\n", kWallBound,
              wall <= kWallBound ? "met" : "NOT met", kMemoryBound, peak <= kMemoryBound ? "met" : "NOT met");
  return wall <= kWallBound && peak <= kMemoryBound ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--load-child" || args[0] == "--diff-child")) return Child(args);
  return bench::BenchmarkMain("tavrel-bench-diff", argc, argv, Run, kDefaultScale);
}
