// The headless program's picture loader: the worker reads and decodes as on
// the desktop, but each answer reaches the game a fixed virtual time after it
// was asked for, the game's thread waiting for the worker then if it must, so a
// script sees a picture at the same frame on every run.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

#include "platform/posix/picture_loader_posix.h"
#include "runtime/scheduler.h"

namespace plat {

class VirtualTimePictures final : public rt::PictureLoader {
 public:
  // How long, on the virtual clock, every load takes.
  static constexpr double kDelayMs = 100;

  VirtualTimePictures();
  ~VirtualTimePictures() override;

  // The clock answers are timed by; loads asked for with none wait here until it is set.
  void setClock(rt::Scheduler* clock) { clock_ = clock; }

  Id load(const std::string& url, std::function<void(rt::PictureResult)> done) override;
  Id loadBytes(const std::string& url, std::function<void(rt::BytesResult)> done) override;
  Id loadPrepared(const std::string& url, Prepare prepare, std::function<void(rt::PreparedResult)> done) override;
  void cancel(Id id) override;

 private:
  // `start` asks the worker with a callback of its own; `done` is called at the fixed time.
  template <class Result>
  Id hold(const std::function<Id(std::function<void(Result)>)>& start, std::function<void(Result)> done);
  void due(Id id);

  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::function<void()>> inbox_;  // the worker's answers, run only on the game's thread
  std::map<Id, std::function<void()>> ready_;
  std::map<Id, rt::Scheduler::Id> timers_;
  rt::Scheduler* clock_ = nullptr;
  PosixPictureLoader inner_;
};

}  // namespace plat
