#pragma once
// Reading a game file on a thread of its own while the calling thread reads the others. The
// thread builds records of its own and touches nothing shared; the calling thread takes them and
// files them into the store where reading the file itself would have. The names that stood for
// several files while the thread opened its files (data-file notices, a list per thread) join the
// calling thread's list when it takes the records, where reading them itself would have noted them.
#include <exception>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

#include "loading/data_file.h"

template <typename Result>
class ReadAhead {
 public:
  // Starts `read` (a Result() callable) on the thread.
  template <typename Read>
  explicit ReadAhead(Read read)
      : thread_([this, read = std::move(read)]() mutable {
          try {
            result_ = read();
          } catch (...) {
            failure_ = std::current_exception();
          }
          notices_ = TakeDataFileNotices();
        }) {}
  ~ReadAhead() { Wait(); }  // a result never taken is dropped
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // Waits for the thread; its result, or what it threw. Call once.
  Result Take() {
    Wait();
    for (AmbiguousDataFile& notice : notices_) AddDataFileNotice(std::move(notice));
    if (failure_) std::rethrow_exception(failure_);
    return std::move(result_);
  }

 private:
  void Wait() {
    if (thread_.joinable()) thread_.join();
  }

  Result result_{};
  std::exception_ptr failure_;
  std::vector<AmbiguousDataFile> notices_;
  std::thread thread_;  // last: starts once the members above exist
};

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
