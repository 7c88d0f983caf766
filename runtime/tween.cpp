/*
 * Moves object properties from their present values to wanted ones. Starting a tween records the
 * values and queues its finish at the end time; updates in between set values from the scheduler's
 * clock, and the finish applies the end values and calls the completion. Tweens are looked up by
 * id, because their places in the vector shift.
 */
#include "runtime/tween.h"

#include <algorithm>

namespace rt {

double ease(Ease kind, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (kind) {
    case Ease::Linear:
      return t;
    case Ease::QuadOut:
      return -t * (t - 2);
    case Ease::BackOut: {
      double s = kBackOvershoot, u = t - 1;
      // Passes 1 before settling: t = 0.5 gives u = -0.5 and a result of about 1.088, so a move
      // from 100 to 200 stands near 208.8 halfway.
      return u * u * ((s + 1) * u + s) + 1;
    }
  }
  return t;
}

namespace {
double read(const DisplayObject& o, int which) {
  switch (which) {
    case 0: return o.x();
    case 1: return o.y();
    case 2: return o.scaleX();
    case 3: return o.scaleY();
    default: return o.alpha();
  }
}
}  // namespace

void Tweens::apply(DisplayObject& o, const Prop& p, double k) {
  double v = p.from + (p.to - p.from) * k;
  switch (p.which) {
    case 0: o.setX(v); break;
    case 1: o.setY(v); break;
    case 2: o.setScaleX(v); break;
    case 3: o.setScaleY(v); break;
    default: o.setAlpha(v); break;
  }
}

Tweens::Id Tweens::start(DisplayObject& target, const TweenTo& to, double durationMs, Ease easing,
                         std::function<void()> onComplete) {
  // The order must match the `which` codes that read() and apply() switch on.
  std::optional<double> wanted[5] = {to.x, to.y, to.scaleX, to.scaleY, to.alpha};
  Tween tw;
  tw.id = next_++;
  tw.target = target.handle();
  tw.raw = &target;
  tw.start = scheduler_.now();
  tw.duration = std::max(durationMs, 0.0);
  tw.easing = easing;
  tw.onComplete = std::move(onComplete);
  for (int w = 0; w < 5; ++w)
    if (wanted[w]) tw.props.push_back({w, read(target, w), *wanted[w]});

  // Take over shared properties from older tweens of this object.
  std::vector<Id> emptied;
  for (Tween& old : tweens_) {
    // The address alone could belong to a newer object in reused memory, so the handle must be
    // alive too.
    if (old.raw != &target || !old.target) continue;
    std::erase_if(old.props, [&](const Prop& p) { return bool(wanted[p.which]); });
    if (old.props.empty()) emptied.push_back(old.id);
  }
  // Killed after the loop, because kill() erases from the vector being walked.
  for (Id id : emptied) kill(id);

  Id id = tw.id;
  tw.end = scheduler_.at(tw.start + tw.duration, [this, id] { finish(id); });
  tweens_.push_back(std::move(tw));
  return id;
}

void Tweens::kill(Id id) {
  auto it = std::find_if(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; });
  if (it == tweens_.end()) return;
  scheduler_.cancel(it->end);
  tweens_.erase(it);
}

bool Tweens::running(const DisplayObject* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [target](const Tween& t) { return t.raw == target && t.target; });
}

void Tweens::update() {
  double now = scheduler_.now();
  std::erase_if(tweens_, [this](const Tween& t) {
    if (t.target) return false;
    scheduler_.cancel(t.end);  // its object is gone: drop the work
    return true;
  });
  for (const Tween& t : tweens_) {
    DisplayObject* o = t.target.get();
    // A zero duration goes straight to the end value and avoids dividing by zero.
    double k = t.duration <= 0 ? 1.0 : ease(t.easing, (now - t.start) / t.duration);
    for (const Prop& p : t.props) apply(*o, p, k);
  }
}

void Tweens::finish(Id id) {
  auto it = std::find_if(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; });
  if (it == tweens_.end()) return;
  // Taken out of the list first, since the completion may start or kill tweens and so change the
  // vector.
  Tween done = std::move(*it);
  tweens_.erase(it);
  DisplayObject* o = done.target.get();
  if (!o) return;
  for (const Prop& p : done.props) apply(*o, p, 1.0);
  if (done.onComplete) done.onComplete();
}

}  // namespace rt
