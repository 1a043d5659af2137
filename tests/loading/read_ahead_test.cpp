// Readings ahead share a few workers: whichever thread runs a reading, its result or what it
// threw reaches the thread that takes it.
#include "loading/read_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace tavrel;

namespace {

// Keeps every worker busy until Release, so that the readings queued meanwhile wait for the
// thread that takes them.
class BusyWorkers {
 public:
  BusyWorkers() : released_(release_.get_future().share()) {
    std::atomic<size_t> running{0};
    for (size_t i = 0; i < read_ahead::Workers(); ++i) {
      blockers_.push_back(std::make_unique<ReadAhead<int>>([this, &running] {
        ++running;
        released_.wait();
        return 1;
      }));
    }
    while (running < read_ahead::Workers()) std::this_thread::yield();
  }
  ~BusyWorkers() {
    Release();
    for (auto& blocker : blockers_) blocker->Take();
  }
  void Release() {
    if (!released_now_.exchange(true)) release_.set_value();
  }
  // Takes the first worker's reading.
  void TakeFirst() {
    blockers_.front()->Take();
    blockers_.erase(blockers_.begin());
  }

 private:
  std::promise<void> release_;
  std::shared_future<void> released_;
  std::atomic<bool> released_now_{false};
  std::vector<std::unique_ptr<ReadAhead<int>>> blockers_;
};

class ReadAheadTest : public ::testing::Test {};

TEST_F(ReadAheadTest, many_readings_each_give_their_own_result_or_failure) {
  std::vector<std::unique_ptr<ReadAhead<std::string>>> readings;
  for (int i = 0; i < 40; ++i) {
    readings.push_back(std::make_unique<ReadAhead<std::string>>([i]() -> std::string {
      if (i % 7 == 3) throw std::runtime_error("reading " + std::to_string(i) + " failed");
      return std::string(static_cast<size_t>(i), 'x');
    }));
  }
  for (int i = 0; i < 40; ++i) {
    if (i % 7 == 3) {
      EXPECT_THROW(readings[i]->Take(), std::runtime_error) << i;
    } else {
      EXPECT_EQ(readings[i]->Take(), std::string(static_cast<size_t>(i), 'x'));
    }
  }
}

TEST_F(ReadAheadTest, a_reading_no_worker_started_is_done_by_its_taker) {
  BusyWorkers busy;
  const std::thread::id taker = std::this_thread::get_id();
  std::thread::id ranOn;
  ReadAhead<int> reading([&] {
    ranOn = std::this_thread::get_id();
    // A reading within a reading, taken at once.
    ReadAhead<int> inner([] { return 2; });
    return inner.Take() + 1;
  });
  EXPECT_EQ(reading.Take(), 3);
  EXPECT_EQ(ranOn, taker);
}

TEST_F(ReadAheadTest, a_thread_waiting_for_a_reading_does_the_queued_ones_meanwhile) {
  BusyWorkers busy;
  const std::thread::id taker = std::this_thread::get_id();
  std::thread::id ranOn;
  // Queued behind the busy workers; it lets them go once it has run.
  ReadAhead<int> queued([&] {
    ranOn = std::this_thread::get_id();
    busy.Release();
    return 5;
  });
  // A taker that only waited would wait for good: the watchdog lets the workers go after a while.
  std::atomic<bool> done{false};
  std::thread watchdog([&] {
    for (int i = 0; i < 500 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    busy.Release();
  });
  busy.TakeFirst();  // running on a worker: the taker runs the queued reading while it waits
  done = true;
  watchdog.join();
  EXPECT_EQ(ranOn, taker);
  EXPECT_EQ(queued.Take(), 5);
}

TEST_F(ReadAheadTest, a_waiting_thread_runs_the_queued_readings_in_their_order_up_to_its_own) {
  // The load queues its largest readings first: whoever runs them, they run in that order, so
  // the small ones are left for the end. A later reading stays queued for a worker.
  BusyWorkers busy;
  std::vector<int> order;
  std::vector<std::unique_ptr<ReadAhead<int>>> readings;
  for (int i = 0; i < 4; ++i) {
    readings.push_back(std::make_unique<ReadAhead<int>>([i, &order] {
      order.push_back(i);
      return i;
    }));
  }
  EXPECT_EQ(readings[2]->Take(), 2);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  busy.Release();
  for (int i : {0, 1, 3}) EXPECT_EQ(readings[i]->Take(), i);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ReadAheadTest, a_reading_dropped_before_any_worker_started_it_never_runs) {
  BusyWorkers busy;
  std::atomic<bool> ran{false};
  {
    ReadAhead<int> dropped([&] {
      ran = true;
      return 0;
    });
  }
  busy.Release();
  ReadAhead<int> later([] { return 1; });
  EXPECT_EQ(later.Take(), 1);
  EXPECT_FALSE(ran);
}

TEST_F(ReadAheadTest, dropping_a_running_reading_waits_for_it) {
  std::atomic<int> started{0};
  std::atomic<int> finished{0};
  for (int i = 0; i < 20; ++i) {
    ReadAhead<int> dropped([&] {
      ++started;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      ++finished;
      return 0;
    });
    if (i % 2 == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  EXPECT_EQ(started.load(), finished.load());
}

}  // namespace
