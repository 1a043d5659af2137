#pragma once
// Reading a game file ahead, while the calling thread reads the others. The reading builds records
// of its own (with what it noted of the files it opened) and touches nothing shared; the calling
// thread takes them and stores them where reading the file itself would have.
//
// The readings ahead share a few worker threads, one fewer than the processors (at least one): more
// threads than processors would share them evenly, so the largest file, which sets the load's time,
// would get the smallest part of a processor while the small ones run. The readings run in the
// order they were queued: a thread that waits for one runs the queued ones meanwhile, up to the
// one it waits for if no worker has started it.
#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace tavrel {

namespace read_ahead {

// One reading: queued, then run once by a worker or by the thread that waits for it.
class Job {
 public:
  virtual ~Job() = default;
  // Runs the reading in this thread.
  virtual void Read() = 0;

  // The workers' state, kept by the pool under its lock.
  enum class State { Queued, Running, Done } state = State::Queued;
};

// Queues `job` for the workers.
void Start(Job& job);
// Returns once `job` has run. Meanwhile this thread runs queued jobs, in queue order, rather than
// wait: `job` itself runs here if no worker has started it before its turn comes.
void Finish(Job& job);
// Returns once `job` is not running; a job no worker has started is taken off the queue unrun.
void Cancel(Job& job);
// How many workers there may be: one fewer than the processors, and at least one.
size_t Workers();
// Starts the workers now instead of with the first reading: a program that will load soon starts
// them while it sets itself up, so that a load's first reading does not wait for a thread to
// start. Does nothing once they have started.
void StartWorkers();

}  // namespace read_ahead

template <typename Result>
class ReadAhead {
 public:
  // Queues `read` (a Result() callable).
  template <typename Fn>
  explicit ReadAhead(Fn read) : job_(std::make_unique<ReadJob<Fn>>(std::move(read))) {
    read_ahead::Start(*job_);
  }
  ~ReadAhead() {
    if (job_) read_ahead::Cancel(*job_);  // a result never taken is dropped
  }
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // Waits for the reading (or does it); its result, or what it threw. Call once.
  Result Take() {
    read_ahead::Finish(*job_);
    std::unique_ptr<Outcome> done = std::move(job_);
    if (done->failure) std::rethrow_exception(done->failure);
    return std::move(done->result);
  }

 private:
  struct Outcome : read_ahead::Job {
    Result result{};
    std::exception_ptr failure;
  };
  template <typename Fn>
  struct ReadJob final : Outcome {
    explicit ReadJob(Fn read) : read_(std::move(read)) {}
    void Read() override {
      try {
        this->result = read_();
      } catch (...) {
        this->failure = std::current_exception();
      }
    }
    Fn read_;
  };

  std::unique_ptr<Outcome> job_;
};

// Joins each set of `from` into the set of its key in `to` and empties `from`; into an empty `to`,
// the map itself.
template <typename Map>
void JoinSets(Map& to, Map& from) {
  if (to.empty()) {
    to.swap(from);
  } else {
    for (auto& [key, values] : from) to[key].merge(values);
  }
  from.clear();
}

// Appends `from`'s records to `to` and empties `from`; into an empty `to`, the records stay where
// the reader built them.
template <typename T>
void AppendRecords(std::vector<T>& to, std::vector<T>& from) {
  if (to.empty()) {
    to.swap(from);
  } else {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
  }
  from.clear();
}

}  // namespace tavrel
