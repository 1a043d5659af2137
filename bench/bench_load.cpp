// tavrel-bench-load [--dir DIR] [--scale N] [--runs N] [--regenerate]: times the load
// (LoadGameData) over a large generated data set against iconv converting the same files, and reports peak memory.
//
// The first load is timed in fresh processes (this program run again with --first-load), two
// iconv runs after each, so that all see the same state of a busy machine; the ratios of each
// run are given as their lowest, median and highest. Then later loads in this process, and each
// reader on its own.
//
// Targets: first load / iconv <= 0.6; peak resident memory / data size < 8. iconv converts the
// bytes of the two item passes (each item file twice, as the load was first built) and, for
// comparison, each file once (the bytes this load reads, since it reads the item files once).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "loading/character_file.h"
#include "loading/drop_table_file.h"
#include "loading/item_files.h"
#include "loading/load.h"
#include "loading/read_ahead.h"
#include "loading/readers.h"
#include "platform/heap.h"
#include "store/current_store.h"

using namespace tavrel;

namespace {

constexpr int kWarmLoads = 3;
constexpr uint64_t kMinimumBytes = 20ull * 1024 * 1024;

using bench::Spread;
using bench::Timing;

// What one fresh process measured of its first load.
struct FirstLoad {
  Timing timing;
  uint64_t peak = 0;
  uint64_t faults = 0;  // minor page faults during the load
  bool ok = false;
};

// --first-load DIR RESULT: one load in this fresh process, its times and peak memory into RESULT.
// The process ends without emptying the store, as the program does.
int FirstLoadChild(const char* dir, const char* result) {
  tavrel::PrepareHeap();
  std::error_code error;
  const std::filesystem::path folder(dir);
  if (!std::filesystem::is_directory(folder, error)) return 1;
  read_ahead::StartWorkers();  // as the window starts them while it sets itself up
  const uint64_t faultsBefore = bench::MinorPageFaults();
  const Timing timing = bench::TimeInProcess([&] { LoadGameData(folder); });
  const uint64_t faults = bench::MinorPageFaults() - faultsBefore;
  std::ofstream(result) << timing.wall << ' ' << timing.cpu << ' ' << bench::PeakResidentBytes() << ' ' << faults
                        << '\n';
  std::fflush(nullptr);
  _exit(0);
}

FirstLoad RunFirstLoad(const bench::DataSet& set) {
  const std::string result =
      (std::filesystem::temp_directory_path() / ("tavrel-bench-load-" + std::to_string(getpid()))).string();
  FirstLoad load;
  const int status = bench::RunProgram("/proc/self/exe", {"--first-load", set.root.string(), result}, true);
  std::ifstream in(result);
  load.ok = status == 0 && static_cast<bool>(in >> load.timing.wall >> load.timing.cpu >> load.peak >> load.faults);
  std::filesystem::remove(result);
  return load;
}

// iconv over the files in load order: the item files twice (`twice`, the bytes of the two item
// passes as the load was first built) or once (the bytes this load reads).
Timing RunIconv(const bench::DataSet& set, bool twice, bool& ok) {
  // -c: a damaged byte is left out and the rest converted, as the load goes on past it.
  std::vector<std::string> args{"-c", "-f", "CP950", "-t", "GBK"};
  std::vector<std::string> seen;
  for (const std::string& name : bench::FilesInLoadOrder()) {
    if (!twice && std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
    seen.push_back(name);
    args.push_back((set.root / "data" / name).string());
  }
  return bench::MedianProgramTiming(1, "/usr/bin/iconv", args, false, ok);
}

void PrintSpread(const char* what, const Spread& spread, const char* unit, const char* target = "") {
  std::printf("%-30s %7.3f median  (%.3f min, %.3f max) %s %s\n", what, spread.median, spread.min, spread.max, unit,
              target);
}

// Each reader of the load on its own, in load order, after a load has warmed everything up.
void ReportReaders(const std::filesystem::path& folder) {
  struct Step {
    const char* what;
    void (*read)(const std::filesystem::path& folder, StoreData& store);
  };
  static const Step kSteps[] = {
      {"officer.h",
       [](const std::filesystem::path& f, StoreData& s) { PutRead(s, ReadOfficerHeaderRecords(f), PutOfficeNames); }},
      {"Players.h",
       [](const std::filesystem::path& f, StoreData& s) { PutRead(s, ReadRoleHeaderRecords(f), PutRoleIds); }},
      {"stage.h",
       [](const std::filesystem::path& f, StoreData& s) { PutRead(s, ReadStageHeaderRecords(f), PutCityNames); }},
      {"monstermap.txt", [](const std::filesystem::path& f,
                            StoreData& s) { PutRead(s, ReadMonsterMapRecords(f, nullptr), PutMonsterMaps); }},
      {"army.txt",
       [](const std::filesystem::path& f, StoreData& s) { PutRead(s, ReadArmyRecords(f, nullptr), PutArmyMaps); }},
      {"the five above, then Players.txt",
       [](const std::filesystem::path& f, StoreData& s) {
         // As the load does it: the character file read ahead while the other headers and maps are.
         PutRead(s, ReadOfficerHeaderRecords(f), PutOfficeNames);
         CharacterFileReading reading(f, s.officeNames);
         PutRead(s, ReadRoleHeaderRecords(f), PutRoleIds);
         PutRead(s, ReadStageHeaderRecords(f), PutCityNames);
         PutRead(s, ReadMonsterMapRecords(f, nullptr), PutMonsterMaps);
         PutRead(s, ReadArmyRecords(f, nullptr), PutArmyMaps);
         std::vector<PlayerStruct> characters = reading.TakeCharacters();
         PutCharacters(s, characters);
         DropOwners owners = reading.TakeDropOwners();
         PutDropOwners(s, owners);
       }},
      {"DROPITEM.TXT",
       [](const std::filesystem::path& f, StoreData& s) {
         DropTableFileRead read = ReadDropTableRecords(f, nullptr);
         PutDropTables(s, read);
       }},
      {"item.txt + item2.txt, both passes",
       [](const std::filesystem::path& f, StoreData& s) {
         ItemFilesRead read = ReadItemFileRecords(f);
         PutItemFiles(s, read, nullptr);
       }},
  };
  StoreData& store = CurrentStore();
  store.Clear();
  for (const Step& step : kSteps) {
    if (std::string_view(step.what).starts_with("the five")) store.Clear();
    std::printf("  %-34s %7.3f s\n", step.what, bench::TimeOnce([&] { step.read(folder, store); }));
  }
  std::printf("  %-34s %7.3f s\n", "emptying the store", bench::TimeOnce([&] { store.Clear(); }));
}

int Run(const bench::Options& options) {
  const bench::DataSet set = bench::PrepareDataSet(options);
  if (set.fileBytes < kMinimumBytes) {
    std::fprintf(stderr, "note: the data files hold only %.1f MB; use a larger --scale for a 20 MB set\n",
                 bench::Megabytes(set.fileBytes));
  }
  std::vector<double> loadWall, loadCpu, iconvWall, iconvCpu, ratioWall, ratioCpu, memory, faults;
  std::vector<double> onceWall, onceRatioWall, onceRatioCpu;
  bool ok = true;
  for (int run = 0; run < options.runs; ++run) {
    const FirstLoad load = RunFirstLoad(set);
    bool iconvOk = false;
    bool onceOk = false;
    const Timing iconv = RunIconv(set, true, iconvOk);
    const Timing once = RunIconv(set, false, onceOk);
    ok = ok && load.ok && iconvOk && onceOk;
    loadWall.push_back(load.timing.wall);
    loadCpu.push_back(load.timing.cpu);
    iconvWall.push_back(iconv.wall);
    iconvCpu.push_back(iconv.cpu);
    ratioWall.push_back(load.timing.wall / iconv.wall);
    ratioCpu.push_back(load.timing.cpu / iconv.cpu);
    onceWall.push_back(once.wall);
    onceRatioWall.push_back(load.timing.wall / once.wall);
    onceRatioCpu.push_back(load.timing.cpu / once.cpu);
    memory.push_back(static_cast<double>(load.peak) / static_cast<double>(set.fileBytes));
    faults.push_back(static_cast<double>(load.faults));
  }

  std::printf("data set                       %s\n", set.root.c_str());
  std::printf("data files                     %.1f MB (nine files)\n", bench::Megabytes(set.fileBytes));
  std::printf(
      "bytes of the two item passes    %.1f MB (the item files twice, as the load was first built; it now\n"
      "                               reads them once)\n",
      bench::Megabytes(set.bytesRead));
  std::printf("heap                           %s\n",
              tavrel::HeapUsesOwnAllocator() ? "mimalloc, large pages where offered" : "the C library's");
  std::printf(
      "%d fresh processes, each followed by iconv CP950 -> GBK over the bytes of the two item passes\n"
      "and over each file once:\n",
      options.runs);
  PrintSpread("first load, wall", bench::SpreadOf(loadWall), "s");
  PrintSpread("first load, CPU", bench::SpreadOf(loadCpu), "s");
  PrintSpread("iconv (two passes), wall", bench::SpreadOf(iconvWall), "s");
  PrintSpread("iconv (two passes), CPU", bench::SpreadOf(iconvCpu), "s");
  PrintSpread("iconv (each file once), wall", bench::SpreadOf(onceWall), "s");
  PrintSpread("first load / iconv, wall", bench::SpreadOf(ratioWall), "", "(two passes; target <= 0.6)");
  PrintSpread("first load / iconv, CPU", bench::SpreadOf(ratioCpu), "", "(two passes)");
  PrintSpread("first load / iconv once, wall", bench::SpreadOf(onceRatioWall), "", "(each file once)");
  PrintSpread("first load / iconv once, CPU", bench::SpreadOf(onceRatioCpu), "", "(each file once)");
  PrintSpread("peak memory / data size", bench::SpreadOf(memory), "", "(target < 8)");
  PrintSpread("page faults during the load", bench::SpreadOf(faults), "", "(few: the heap has large pages)");
  if (!ok) std::printf("  (a load or iconv run failed: the figures are not comparable)\n");

  LoadGameData(set.root);
  std::vector<double> warmWall;
  for (int i = 0; i < kWarmLoads; ++i) warmWall.push_back(bench::TimeOnce([&] { LoadGameData(set.root); }));
  std::printf("store                          %zu characters, %zu items, %zu drop tables\n", g_players.size(),
              g_items.size(), g_dropTables.size());
  PrintSpread("later loads in one process", bench::SpreadOf(warmWall), "s wall");
  std::printf("time per reader:\n");
  ReportReaders(set.root);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--first-load") == 0) return FirstLoadChild(argv[2], argv[3]);
  tavrel::PrepareHeap();
  return bench::BenchmarkMain("tavrel-bench-load", argc, argv, Run);
}
