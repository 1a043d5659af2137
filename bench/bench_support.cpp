/*
 * Prepares a benchmark's input and measures work done in this process or in a child process.
 * BenchmarkMain parses the options and hands them to the benchmark's own function, which can call
 * PrepareDataSet to reuse or generate the files and learn their sizes. Timings combine a steady
 * wall clock with CPU totals from getrusage, taken as a difference around the work. Medians sort
 * the measurements and take the element at half the count. Problems in preparing the data surface
 * as exceptions, which BenchmarkMain turns into an exit status.
 */
#include "bench_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace bench {
namespace {

constexpr const char* kScaleStamp = "generated-scale.txt";

// The field name includes its colon, as in "VmRSS:". std::stoull skips the blanks after it and
// stops before the unit, so "VmRSS:   2048 kB" gives 2048 * 1024 = 2097152 bytes. A field that is
// not found gives 0.
uint64_t ReadStatusKilobytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stoull(line.substr(field.size())) * 1024;
  }
  return 0;
}

// A missing or unreadable stamp makes the extraction fail, which counts as not generated.
// Players.txt is checked too, because the stamp lies outside data/ and can outlast it.
bool IsGeneratedAt(const std::filesystem::path& root, int scale) {
  std::ifstream stamp(root / kScaleStamp);
  int stamped = 0;
  return stamp >> stamped && stamped == scale && std::filesystem::exists(root / "data" / "Players.txt");
}

void Generate(const std::filesystem::path& root, int scale) {
  std::fprintf(stderr, "generating a data set at scale %d in %s ...\n", scale, root.c_str());
  // Clears files left from another scale. This also applies to a folder named with --dir: its
  // data/ is deleted whenever PrepareDataSet decides to generate.
  std::filesystem::remove_all(root / "data");
  std::filesystem::create_directories(root);
  if (RunProgram(TAVREL_SAMPLE_GEN_PATH, {root.string(), "--scale", std::to_string(scale)}) != 0) {
    throw std::runtime_error("tavrel-sample-gen failed");
  }
  // Reached only when the generator returned 0, since the throw above skips it.
  std::ofstream(root / kScaleStamp) << scale << '\n';
}

}  // namespace

const std::vector<std::string>& FilesInLoadOrder() {
  static const std::vector<std::string> files = {
      "officer.h",    "Players.h", "stage.h",   "monstermap.txt", "army.txt",  "Players.txt",
      "DROPITEM.TXT", "item.txt",  "item2.txt", "item.txt",       "item2.txt",
  };
  return files;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--dir" && i + 1 < argc) {
      options.dir = argv[++i];
    } else if (arg == "--scale" && i + 1 < argc) {
      const std::string_view text(argv[++i]);
      // from_chars stops at the first character that is no digit, so the end must be checked as
      // well: "12x" parses as 12 but is refused, as are "0" and a number too large for int.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.scale);
      if (error != std::errc() || end != text.data() + text.size() || options.scale < 1) return false;
    } else if (arg == "--runs" && i + 1 < argc) {
      const std::string_view text(argv[++i]);
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.runs);
      if (error != std::errc() || end != text.data() + text.size() || options.runs < 1) return false;
    } else if (arg == "--regenerate") {
      options.regenerate = true;
    } else {
      std::fprintf(stderr, "usage: %s [--dir DIR] [--scale N] [--runs N] [--regenerate]\n", argv[0]);
      return false;
    }
  }
  return true;
}

DataSet PrepareDataSet(const Options& options) {
  DataSet set;
  set.root = options.dir.empty()
                 ? std::filesystem::path(TAVREL_BENCH_DATA_ROOT) / ("scale-" + std::to_string(options.scale))
                 : options.dir;
  set.root = std::filesystem::absolute(set.root);
  if (options.regenerate || !IsGeneratedAt(set.root, options.scale)) Generate(set.root, options.scale);
  // Every entry adds to bytesRead, but only a name's first appearance adds to fileBytes: an
  // item.txt of 10 MB counts as 20 MB read and 10 MB of files. file_size throws when a file is
  // missing.
  std::vector<std::string> seen;
  for (const std::string& name : FilesInLoadOrder()) {
    const uint64_t size = std::filesystem::file_size(set.root / "data" / name);
    set.bytesRead += size;
    if (std::find(seen.begin(), seen.end(), name) == seen.end()) {
      set.fileBytes += size;
      seen.push_back(name);
    }
  }
  return set;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double TimeOnce(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return SecondsSince(start);
}

// `runs` must be at least 1. Nine runs give index 4, the true middle; an even count gives the
// upper of the two middle values.
double MedianMilliseconds(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) times.push_back(TimeOnce(work) * 1000.0);
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

namespace {

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

double CpuSeconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

}  // namespace

double ProcessCpuSeconds() { return CpuSeconds(RUSAGE_SELF); }
double ChildrenCpuSeconds() { return CpuSeconds(RUSAGE_CHILDREN); }

uint64_t MinorPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<uint64_t>(usage.ru_minflt);
}

uint64_t PeakResidentBytes() { return ReadStatusKilobytes("VmHWM:"); }
uint64_t ResidentBytes() { return ReadStatusKilobytes("VmRSS:"); }

int RunProgram(const std::string& program, const std::vector<std::string>& args, bool quiet) {
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers refer to the strings inside `words`, so `words` must be complete before this loop
  // and stay unchanged until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // posix_spawn does not search PATH, so `program` must be a path. It returns the error number
  // itself, and the child inherits this process's environment.
  const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return -1;
  int status = 0;
  // A child ended by a signal has no exit status and is reported as -1.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Takes its own copy to sort, leaving the caller's order alone. {3, 1, 2, 5} gives 1, 3 and 5; no
// values give three zeros.
Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  return {values.front(), values[values.size() / 2], values.back()};
}

double Megabytes(uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// The CPU figure sums all threads of the process, so it can exceed the wall time when the work
// runs in parallel.
Timing TimeInProcess(const std::function<void()>& work) {
  const double cpuBefore = ProcessCpuSeconds();
  const double wall = TimeOnce(work);
  return {wall, ProcessCpuSeconds() - cpuBefore};
}

// Returns one whole run, so its wall and CPU times belong together; the wall time need not be the
// median one. `runs` must not be empty.
Timing MedianByCpu(std::vector<Timing> runs) {
  std::sort(runs.begin(), runs.end(), [](const Timing& a, const Timing& b) { return a.cpu < b.cpu; });
  return runs[runs.size() / 2];
}

Timing MedianProgramTiming(int runs, const std::string& program, const std::vector<std::string>& args, bool quiet,
                           bool& ok) {
  ok = true;
  std::vector<Timing> timings;
  for (int i = 0; i < runs; ++i) {
    int status = 0;
    const double cpuBefore = ChildrenCpuSeconds();
    const double wall = TimeOnce([&] { status = RunProgram(program, args, quiet); });
    // The children's total grows only once a child has been waited for. RunProgram waits before it
    // returns, so the difference is this run's CPU time.
    timings.push_back({wall, ChildrenCpuSeconds() - cpuBefore});
    // A failed run keeps its place among the timings, so the caller has to look at `ok` before
    // trusting the result.
    ok = ok && status == 0;
  }
  return MedianByCpu(std::move(timings));
}

int BenchmarkMain(const char* name, int argc, char** argv, int (*run)(const Options&), int defaultScale) {
  Options options;
  // Set before parsing so that --scale can override it. Bad options end with status 2, an
  // exception with 1, and otherwise the status is whatever `run` returns.
  options.scale = defaultScale;
  if (!ParseOptions(argc, argv, options)) return 2;
  try {
    return run(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", name, error.what());
    return 1;
  }
}

}  // namespace bench
