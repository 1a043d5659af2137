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
#include "platform/text_codec.h"
#include "store/store.h"

namespace {

constexpr int kWarmLoads = 3;
constexpr int kIconvRuns = 3;
constexpr uint64_t kMinimumBytes = 20ull * 1024 * 1024;

// iconv over the files the load reads, in the same order and as often; median wall time.
double IconvSeconds(const bench::DataSet& set, bool& ok) {
  std::vector<std::string> args{"-f", "CP950", "-t", "GBK"};
  for (const std::string& name : bench::FilesInLoadOrder()) args.push_back((set.root / "data" / name).string());
  ok = true;
  std::vector<double> times;
  for (int i = 0; i < kIconvRuns; ++i) {
    int status = 0;
    times.push_back(bench::TimeOnce([&] { status = bench::RunProgram("/usr/bin/iconv", args); }));
    ok = ok && status == 0;
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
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
      {"item.txt + item2.txt, lucky bags", [] { return ReadLuckyBags(); }},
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
  // The conversion table is built on first use; timed apart so that its one-off cost shows.
  const double table = bench::TimeOnce([] { tavrel::Big5ToSimplifiedGbk("\xA4\x40"); });
  const double cold = bench::TimeOnce([&] { dialog.LoadAll(); });
  const uint64_t peak = bench::PeakResidentBytes();
  const double warm = bench::MedianMilliseconds(kWarmLoads, [&] { dialog.LoadAll(); }) / 1000.0;
  const uint64_t peakAfterReloads = bench::PeakResidentBytes();

  bool iconvOk = false;
  const double iconv = IconvSeconds(set, iconvOk);

  std::printf("data set                 %s\n", set.root.c_str());
  std::printf("data files               %.1f MB (nine files)\n", bench::Megabytes(set.fileBytes));
  std::printf("bytes read by one load   %.1f MB (item files twice)\n", bench::Megabytes(set.bytesRead));
  std::printf("store                    %zu characters, %zu items, %zu drop tables\n", g_players.size(),
              g_items.size(), g_dropTables.size());
  std::printf("Big5 table, built once   %.3f s\n", table);
  std::printf("first load               %.3f s  %.1f MB/s\n", cold, bench::Megabytes(set.bytesRead) / cold);
  std::printf("later loads (median)     %.3f s  %.1f MB/s\n", warm, bench::Megabytes(set.bytesRead) / warm);
  std::printf("iconv CP950 -> GBK       %.3f s  %.1f MB/s%s\n", iconv, bench::Megabytes(set.bytesRead) / iconv,
              iconvOk ? "" : "  (iconv reported an error: its time is not comparable)");
  std::printf("load / iconv             %.2f first, %.2f later, %.2f first with the table   (target <= 1.0)\n",
              cold / iconv, warm / iconv, (table + cold) / iconv);
  std::printf("peak resident memory     %.1f MB after the first load, %.1f MB after reloads (%.1f MB before)\n",
              bench::Megabytes(peak), bench::Megabytes(peakAfterReloads), bench::Megabytes(baseline));
  std::printf("peak memory / data size  %.2f   (target < 8)\n",
              static_cast<double>(std::max(peak, peakAfterReloads)) / static_cast<double>(set.fileBytes));
  std::printf("time per reader:\n");
  ReportReaders();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bench::Options options;
  if (!bench::ParseOptions(argc, argv, options)) return 2;
  try {
    return Run(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tavrel-bench-load: %s\n", error.what());
    return 1;
  }
}
