#include "loading/read_ahead.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace tavrel {

namespace read_ahead {
namespace {

// The workers and their queue. It lives as long as the process: the workers wait on it for the
// next load and are never joined, so it is never destroyed.
class Pool {
 public:
  static Pool& Instance() {
    static Pool* const pool = new Pool;
    return *pool;
  }

  void Start(Job& job) {
    std::lock_guard lock(mutex_);
    queue_.push_back(&job);
    // A worker for each queued job, as far as there may be workers. Where the system gives no
    // more threads, the job waits for the workers there are, or for its taker, who does it.
    if (queue_.size() > idle_ && workers_ < Workers()) AddWorker();
    queued_.notify_one();
  }

  void StartWorkers() {
    std::lock_guard lock(mutex_);
    while (workers_ < Workers() && AddWorker()) {
    }
  }

  void Finish(Job& job) {
    std::unique_lock lock(mutex_);
    while (job.state != Job::State::Done) {
      // Rather than wait, run the job that has waited longest for a worker, which may be `job`
      // itself: the jobs run in the order they were queued, whoever runs them, so the load queues
      // its largest readings first and the threads' work evens out on the small ones at the end.
      if (!queue_.empty()) {
        Job& other = *queue_.front();
        queue_.pop_front();
        RunHere(other, lock);
        continue;
      }
      done_.wait(lock);
    }
  }

  void Cancel(Job& job) {
    std::unique_lock lock(mutex_);
    if (TakeOff(job)) {
      job.state = Job::State::Done;
      return;
    }
    done_.wait(lock, [&] { return job.state == Job::State::Done; });
  }

 private:
  // One more worker; false where the system gives no more threads. Under the lock.
  bool AddWorker() {
    try {
      std::thread([this] { Work(); }).detach();
    } catch (const std::system_error&) {
      return false;
    }
    ++workers_;
    return true;
  }

  // Takes `job` off the queue if it is still there.
  bool TakeOff(Job& job) {
    const auto at = std::find(queue_.begin(), queue_.end(), &job);
    if (at == queue_.end()) return false;
    queue_.erase(at);
    return true;
  }

  // Runs `job`, which is off the queue, in this thread without the lock.
  void RunHere(Job& job, std::unique_lock<std::mutex>& lock) {
    job.state = Job::State::Running;
    lock.unlock();
    job.Read();
    lock.lock();
    job.state = Job::State::Done;
    done_.notify_all();
  }

  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      queued_.wait(lock, [&] { return !queue_.empty(); });
      --idle_;
      Job& job = *queue_.front();
      queue_.pop_front();
      RunHere(job, lock);
    }
  }

  std::mutex mutex_;
  std::condition_variable queued_;  // a job was queued
  std::condition_variable done_;    // a job has run
  std::deque<Job*> queue_;
  size_t workers_ = 0;
  size_t idle_ = 0;
};

}  // namespace

size_t Workers() {
  static const size_t workers = [] {
    const unsigned processors = std::thread::hardware_concurrency();
    return processors > 2 ? size_t{processors} - 1 : size_t{1};
  }();
  return workers;
}

void StartWorkers() { Pool::Instance().StartWorkers(); }
void Start(Job& job) { Pool::Instance().Start(job); }
void Finish(Job& job) { Pool::Instance().Finish(job); }
void Cancel(Job& job) { Pool::Instance().Cancel(job); }

}  // namespace read_ahead

}  // namespace tavrel
