/*
 * Orders tasks by time, then id, and keeps a second map from id to time so that cancel can rebuild
 * the queue key; both maps must change together. Other threads reach only inbox_, under its mutex.
 */
#include "runtime/scheduler.h"

namespace rt {

Scheduler::Id Scheduler::atMicros(int64_t timeUs, Task task) {
  if (timeUs < nowUs_) timeUs = nowUs_;
  Id id = next_++;
  queue_.emplace(std::make_pair(timeUs, id), std::move(task));
  times_[id] = timeUs;
  return id;
}

void Scheduler::cancel(Id id) {
  auto t = times_.find(id);
  if (t == times_.end()) return;
  queue_.erase({t->second, id});
  times_.erase(t);
}

void Scheduler::postFromAnyThread(Task task) {
  std::lock_guard<std::mutex> lock(inboxMutex_);
  inbox_.push_back(std::move(task));
}

std::optional<int64_t> Scheduler::firstTimeExcept(Id except) const {
  for (const auto& [key, task] : queue_)
    if (key.second != except) return key.first;
  return std::nullopt;
}

void Scheduler::drainInbox() {
  std::vector<Task> posted;
  {
    std::lock_guard<std::mutex> lock(inboxMutex_);
    posted.swap(inbox_);
  }
  // Posted tasks carry no time of their own and fall due at the current clock.
  for (Task& t : posted) atMicros(nowUs_, std::move(t));
}

void Scheduler::advanceToMicros(int64_t timeUs, const std::function<void()>& beforeEach) {
  drainInbox();
  while (!queue_.empty()) {
    auto first = queue_.begin();
    if (first->first.first > timeUs) break;
    nowUs_ = first->first.first;
    Task task = std::move(first->second);
    // The entry leaves both maps before its task runs, so a task cancelling its own id finds
    // nothing.
    times_.erase(first->first.second);
    queue_.erase(first);
    if (beforeEach) beforeEach();
    ++delivered_;
    task();
    drainInbox();
  }
  if (timeUs > nowUs_) nowUs_ = timeUs;
}

}  // namespace rt
