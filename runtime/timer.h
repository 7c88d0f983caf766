// Interval and one-shot timers on the runtime's clock. A Timer is owned by the
// field that holds it: replacing or destroying it stops it, so a timer held in
// a field is never doubled. A timer bound to an owner clip drops its ticks
// once the owner is destroyed.
#pragma once

#include <functional>
#include <memory>

#include "runtime/display_object.h"
#include "runtime/handle.h"

namespace rt {

class Runtime;

class Timer {
 public:
  Timer() = default;
  // repeatCount 0 repeats until stopped.
  Timer(Runtime& runtime, double delayMs, int repeatCount = 0);
  Timer(Timer&&) noexcept = default;
  Timer& operator=(Timer&& other) noexcept;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  // Listeners; `owner` (optional) guards a listener that belongs to a clip.
  void onTick(std::function<void()> fn, Handle<DisplayObject> owner = {});
  void onComplete(std::function<void()> fn, Handle<DisplayObject> owner = {});

  void start();
  void stop();
  void reset();  // stops and sets the count back to 0
  bool running() const;
  int currentCount() const;
  double delay() const;
  bool valid() const { return state_ != nullptr; }

 private:
  struct State;
  static void schedule(const std::shared_ptr<State>& state);
  std::shared_ptr<State> state_;
};

}  // namespace rt
