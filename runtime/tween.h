// Property tweens on the runtime's clock: position, scale and alpha over a
// duration, with an easing and a completion callback. Values follow the
// clock continuously (a desktop frame between two ticks sees them move);
// the completion runs at the exact end time, in order with timers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/display_object.h"
#include "runtime/handle.h"
#include "runtime/scheduler.h"

namespace rt {

enum class Ease { Linear, QuadOut, BackOut };

// Back ease-out's overshoot, the usual 1.70158.
constexpr double kBackOvershoot = 1.70158;
double ease(Ease kind, double t);

struct TweenTo {
  std::optional<double> x{}, y{}, scaleX{}, scaleY{}, alpha{};
};

class Tweens {
 public:
  using Id = uint64_t;
  explicit Tweens(Scheduler& scheduler) : scheduler_(scheduler) {}

  // A new tween takes over the properties it shares with running tweens of
  // the same object; a tween left with none is dropped without completing.
  Id start(DisplayObject& target, const TweenTo& to, double durationMs, Ease easing = Ease::QuadOut,
           std::function<void()> onComplete = {});
  void kill(Id id);
  bool running(const DisplayObject* target) const;
  // Moves every running tween to the scheduler's current time.
  void update();
  size_t size() const { return tweens_.size(); }

 private:
  struct Prop {
    int which = 0;  // 0 x, 1 y, 2 scaleX, 3 scaleY, 4 alpha
    double from = 0, to = 0;
  };
  struct Tween {
    Id id = 0;
    Handle<DisplayObject> target;
    const DisplayObject* raw = nullptr;
    std::vector<Prop> props;
    double start = 0, duration = 0;
    Ease easing = Ease::QuadOut;
    std::function<void()> onComplete;
    Scheduler::Id end = 0;
  };
  static void apply(DisplayObject& o, const Prop& p, double k);
  void finish(Id id);

  Scheduler& scheduler_;
  std::vector<Tween> tweens_;
  Id next_ = 1;
};

}  // namespace rt
