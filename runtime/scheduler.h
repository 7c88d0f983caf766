// The runtime's clock and its one queue of work: timers, tween completions,
// frame ticks and service events, delivered one at a time in time order
// (ties in the order they were scheduled).
#pragma once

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

  double now() const { return now_; }
  Id at(double timeMs, Task task);
  Id after(double delayMs, Task task) { return at(now_ + delayMs, std::move(task)); }
  void cancel(Id id);
  // Runs everything due up to `timeMs` in order, then leaves the clock there.
  // `beforeEach` runs with the clock at each task's time, before the task.
  void advanceTo(double timeMs, const std::function<void()>& beforeEach = {});
  std::optional<double> nextDue() const;

  // Service events from other threads (downloads, the OS): queued, delivered
  // at the next advance, on the game's thread.
  void postFromAnyThread(Task task);

 private:
  void drainInbox();
  std::map<std::pair<double, Id>, Task> queue_;
  std::map<Id, double> times_;
  double now_ = 0;
  Id next_ = 1;
  std::mutex inboxMutex_;
  std::vector<Task> inbox_;
};

}  // namespace rt
