// tavrel-bench-load [--dir DIR] [--scale N] [--regenerate]: times the load command over a large
// generated data set, against iconv converting the same bytes, and reports peak memory.
//
// Targets: load time / iconv time <= 1.0, peak resident memory / data size < 8.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/tavrel_dlg.h"
#include "bench_support.h"
#include "loading/readers.h"
#include "store/store.h"

namespace {

constexpr int kWarmLoads = 3;
constexpr int kIconvRuns = 3;
constexpr uint64_t kMinimumBytes = 20ull * 1024 * 1024;

using bench::Timing;

// iconv over the files the load reads, in the same order and as often; the median run.
Timing IconvTiming(const bench::DataSet& set, bool& ok) {
  std::vector<std::string> args{"-f", "CP950", "-t", "GBK"};
  for (const std::string& name : bench::FilesInLoadOrder()) args.push_back((set.root / "data" / name).string());
  return bench::MedianProgramTiming(kIconvRuns, "/usr/bin/iconv", args, false, ok);
}

// One load on the dialog, timed.
Timing TimeLoad(CTavrelDlg& dialog) {
  return bench::TimeInProcess([&] { dialog.LoadAll(); });
}

Timing MedianLoad(CTavrelDlg& dialog, int runs) {
  std::vector<Timing> timings;
  for (int i = 0; i < runs; ++i) timings.push_back(TimeLoad(dialog));
  return bench::MedianByCpu(std::move(timings));
}

void PrintTiming(const char* what, const Timing& timing, uint64_t bytes) {
  std::printf("%-24s %.3f s wall (%.1f MB/s), %.3f s CPU (%.1f MB/s)\n", what, timing.wall,
              bench::Megabytes(bytes) / timing.wall, timing.cpu, bench::Megabytes(bytes) / timing.cpu);
}

// Each reader of the load on its own, in load order, after a load has warmed everything up.
void ReportReaders() {
  struct Step {
    const char* what;
    bool (*read)();
  };
  static const Step kSteps[] = {
      {"officer.h", [] { return ReadOfficerHeader(); }},
      {"Players.h", [] { return ReadRoleHeader(); }},
      {"stage.h", [] { return ReadStageHeader(); }},
      {"monstermap.txt", [] { return ReadMonsterMapFile(), true; }},
      {"army.txt", [] { return ReadArmyFile(), true; }},
      {"the five above, then Players.txt", [] { return ReadCharacterFile(); }},
      {"DROPITEM.TXT", [] { return ReadDropTableFile(); }},
      {"item.txt + item2.txt, lucky bags", [] { return ReadLuckyBags().has_value(); }},
      {"item.txt + item2.txt, all items", [] { return ReadItems(); }},
  };
  ClearAllContainers();
  for (const Step& step : kSteps) {
    if (std::string_view(step.what).starts_with("the five")) ClearAllContainers();
    std::printf("  %-34s %7.3f s\n", step.what, bench::TimeOnce([&] { step.read(); }));
  }
  std::printf("  %-34s %7.3f s\n", "emptying the store", bench::TimeOnce([] { ClearAllContainers(); }));
}

int Run(const bench::Options& options) {
  const bench::DataSet set = bench::PrepareDataSet(options);
  if (set.fileBytes < kMinimumBytes) {
    std::fprintf(stderr, "note: the data files hold only %.1f MB; use a larger --scale for a 20 MB set\n",
                 bench::Megabytes(set.fileBytes));
  }
  if (chdir(set.root.c_str()) != 0) {
    std::perror("chdir");
    return 1;
  }
  SetDuplicateReportStream(nullptr);
  const uint64_t baseline = bench::ResidentBytes();

  CTavrelDlg dialog;
  dialog.CreateHeadless();
  const Timing cold = TimeLoad(dialog);
  const uint64_t peak = bench::PeakResidentBytes();
  const Timing warm = MedianLoad(dialog, kWarmLoads);
  const uint64_t peakAfterReloads = bench::PeakResidentBytes();

  bool iconvOk = false;
  const Timing iconv = IconvTiming(set, iconvOk);

  std::printf("data set                 %s\n", set.root.c_str());
  std::printf("data files               %.1f MB (nine files)\n", bench::Megabytes(set.fileBytes));
  std::printf("bytes read by one load   %.1f MB (item files twice)\n", bench::Megabytes(set.bytesRead));
  std::printf("store                    %zu characters, %zu items, %zu drop tables\n", g_players.size(), g_items.size(),
              g_dropTables.size());
  PrintTiming("first load", cold, set.bytesRead);
  PrintTiming("later loads (median)", warm, set.bytesRead);
  PrintTiming("iconv CP950 -> GBK", iconv, set.bytesRead);
  if (!iconvOk) std::printf("  (iconv reported an error: its time is not comparable)\n");
  std::printf("load / iconv, CPU        %.2f first, %.2f later   (target <= 1.0)\n", cold.cpu / iconv.cpu,
              warm.cpu / iconv.cpu);
  std::printf("load / iconv, wall       %.2f first, %.2f later\n", cold.wall / iconv.wall, warm.wall / iconv.wall);
  std::printf("peak resident memory     %.1f MB after the first load, %.1f MB after reloads (%.1f MB before)\n",
              bench::Megabytes(peak), bench::Megabytes(peakAfterReloads), bench::Megabytes(baseline));
  std::printf("peak memory / data size  %.2f   (target < 8)\n",
              static_cast<double>(std::max(peak, peakAfterReloads)) / static_cast<double>(set.fileBytes));
  std::printf("time per reader:\n");
  ReportReaders();
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return bench::BenchmarkMain("tavrel-bench-load", argc, argv, Run); }
