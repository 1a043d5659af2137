#pragma once
// Shared by the benchmark programs: a large generated data set, wall-clock timing, medians, peak
// memory, and running another program without a shell.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// The nine data files in the order the load command reads them; the item files come twice.
const std::vector<std::string>& FilesInLoadOrder();

struct DataSet {
  std::filesystem::path root;  // the folder whose data/ sub-folder holds the files
  uint64_t fileBytes = 0;      // the nine files, each once
  uint64_t bytesRead = 0;      // what the two-pass load reads: the item files twice
};

// Options shared by the benchmark programs: --dir DIR, --scale N, --regenerate, --runs N.
struct Options {
  std::filesystem::path dir;
  int scale = 100;
  bool regenerate = false;
  int runs = 7;  // alternating runs where a benchmark compares fresh processes
};
// Parses the shared options; false (with a message on stderr) on anything else.
bool ParseOptions(int argc, char** argv, Options& options);

// Makes sure `options.dir` (or a folder per scale under the build folder) holds a set generated
// at the scale, generating it with tavrel-sample-gen when missing or made at another scale.
DataSet PrepareDataSet(const Options& options);

double SecondsSince(std::chrono::steady_clock::time_point start);
// Runs `work` once and returns its wall time in seconds.
double TimeOnce(const std::function<void()>& work);
// Runs `work` `runs` times and returns the median wall time in milliseconds.
double MedianMilliseconds(int runs, const std::function<void()>& work);

// CPU time (user and system) used so far by this process, and by its waited-for children.
// Unlike wall time, it does not grow when other programs share the processors.
double ProcessCpuSeconds();
double ChildrenCpuSeconds();

// Page faults this process has taken so far that needed no disk (each maps a fresh page: 4 KB,
// or 2 MB where the heap got large pages).
uint64_t MinorPageFaults();

// Peak resident memory of this process so far (VmHWM) and the current one (VmRSS), in bytes.
uint64_t PeakResidentBytes();
uint64_t ResidentBytes();

// Runs `program` with `args` (no shell), its standard output sent to /dev/null, and its standard
// error too when `quiet`. Returns the exit status, or -1 when the program could not be started or
// did not exit normally.
int RunProgram(const std::string& program, const std::vector<std::string>& args, bool quiet = false);

double Megabytes(uint64_t bytes);

// The lowest, middle and highest of some measurements.
struct Spread {
  double min = 0;
  double median = 0;
  double max = 0;
};
Spread SpreadOf(std::vector<double> values);

struct Timing {
  double wall = 0;  // seconds
  double cpu = 0;   // seconds of processor time
};
// Runs `work` once in this process: its wall time and this process's CPU time.
Timing TimeInProcess(const std::function<void()>& work);
// The run with the median CPU time.
Timing MedianByCpu(std::vector<Timing> runs);
// Runs `program` (as RunProgram does) `runs` times: the median run by CPU time of the child.
// `ok` becomes false when any run failed.
Timing MedianProgramTiming(int runs, const std::string& program, const std::vector<std::string>& args, bool quiet,
                           bool& ok);

// A benchmark program's main: parses the shared options (the scale `defaultScale` unless --scale
// says otherwise), runs `run`, reports an exception as "NAME: what" on stderr with status 1.
int BenchmarkMain(const char* name, int argc, char** argv, int (*run)(const Options&), int defaultScale = 100);

}  // namespace bench
