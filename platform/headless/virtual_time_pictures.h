// The headless program's picture loader: the worker reads and decodes as on
// the desktop, but each answer reaches the game a fixed virtual time after it
// was asked for (rt::FixedTimePictures), the game's thread waiting for the
// worker then if it must, so a script sees a picture at the same frame on every run.
// It waits at most `boundMs` of real time for an answer that is due: then the
// load fails at its time (and its address fails from then on without a wait).
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/posix/picture_loader_posix.h"
#include "runtime/fixed_time_pictures.h"

namespace plat {

namespace detail {
// Made before the fixed-time rule that reads from it, and gone after it.
struct PosixWorker {
  PosixPictureLoader worker;
};
}  // namespace detail

class VirtualTimePictures final : private detail::PosixWorker, public rt::FixedTimePictures {
 public:
  explicit VirtualTimePictures(double boundMs = kAnswerBoundMs);
  ~VirtualTimePictures() override;

 private:
  Await awaitAnswer(bool first) override;

  std::chrono::steady_clock::time_point deadline_;

  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::function<void()>> inbox_;  // the worker's answers, run only on the game's thread
};

}  // namespace plat
