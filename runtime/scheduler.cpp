#include "runtime/scheduler.h"

namespace rt {

Scheduler::Id Scheduler::at(double timeMs, Task task) {
  if (timeMs < now_) timeMs = now_;
  Id id = next_++;
  queue_.emplace(std::make_pair(timeMs, id), std::move(task));
  times_[id] = timeMs;
  return id;
}

void Scheduler::cancel(Id id) {
  auto t = times_.find(id);
  if (t == times_.end()) return;
  queue_.erase({t->second, id});
  times_.erase(t);
}

std::optional<double> Scheduler::nextDue() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first.first;
}

void Scheduler::postFromAnyThread(Task task) {
  std::lock_guard<std::mutex> lock(inboxMutex_);
  inbox_.push_back(std::move(task));
}

void Scheduler::drainInbox() {
  std::vector<Task> posted;
  {
    std::lock_guard<std::mutex> lock(inboxMutex_);
    posted.swap(inbox_);
  }
  for (Task& t : posted) at(now_, std::move(t));
}

void Scheduler::advanceTo(double timeMs, const std::function<void()>& beforeEach) {
  drainInbox();
  while (!queue_.empty()) {
    auto first = queue_.begin();
    if (first->first.first > timeMs) break;
    now_ = first->first.first;
    Task task = std::move(first->second);
    times_.erase(first->first.second);
    queue_.erase(first);
    if (beforeEach) beforeEach();
    task();
    drainInbox();
  }
  if (timeMs > now_) now_ = timeMs;
}

}  // namespace rt
