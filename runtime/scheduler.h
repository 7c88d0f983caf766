// The runtime's clock and its one queue of work: timers, tween completions,
// frame ticks and service events, delivered one at a time in time order
// (ties in the order they were scheduled). Time is kept in whole
// microseconds, so a thousand one-second ticks land exactly where a single
// wait of a thousand seconds does.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace rt {

class Scheduler {
 public:
  using Task = std::function<void()>;
  using Id = uint64_t;

  static int64_t toMicros(double ms) { return std::llround(ms * 1000.0); }

  double now() const { return double(nowUs_) / 1000.0; }
  int64_t nowMicros() const { return nowUs_; }
  Id at(double timeMs, Task task) { return atMicros(toMicros(timeMs), std::move(task)); }
  Id atMicros(int64_t timeUs, Task task);
  Id after(double delayMs, Task task) { return atMicros(nowUs_ + toMicros(delayMs), std::move(task)); }
  void cancel(Id id);
  // Runs everything due up to `timeMs` in order, then leaves the clock there.
  // `beforeEach` runs with the clock at each task's time, before the task.
  void advanceTo(double timeMs, const std::function<void()>& beforeEach = {}) {
    advanceToMicros(toMicros(timeMs), beforeEach);
  }
  void advanceToMicros(int64_t timeUs, const std::function<void()>& beforeEach = {});

  // Service events from other threads (downloads, the OS): queued, delivered
  // at the next advance, on the game's thread.
  void postFromAnyThread(Task task);

  // When the first task other than `except` falls; nullopt when there is none.
  std::optional<int64_t> firstTimeExcept(Id except) const;
  // How many tasks have run so far.
  uint64_t delivered() const { return delivered_; }

 private:
  void drainInbox();
  std::map<std::pair<int64_t, Id>, Task> queue_;
  std::map<Id, int64_t> times_;
  int64_t nowUs_ = 0;
  Id next_ = 1;
  uint64_t delivered_ = 0;
  std::mutex inboxMutex_;
  std::vector<Task> inbox_;
};

}  // namespace rt
