/*
 * Runs a timer as a chain of single scheduler calls: each firing counts itself, queues the next
 * one and only then calls the listeners. The chain reaches its state through a weak pointer, so a
 * queued call does nothing once the Timer is gone. Stopping cancels the queued call, which needs
 * the Runtime to outlive a running Timer.
 */
#include "runtime/timer.h"

#include "runtime/runtime.h"

namespace rt {

struct Timer::State {
  Runtime* runtime = nullptr;
  double delay = 0;
  int repeatCount = 0;
  int count = 0;
  bool running = false;
  Scheduler::Id pending = 0;
  std::function<void()> tick, complete;
  Handle<DisplayObject> tickOwner, completeOwner;
  bool hasTickOwner = false, hasCompleteOwner = false;
};

Timer::Timer(Runtime& runtime, double delayMs, int repeatCount) : state_(std::make_shared<State>()) {
  state_->runtime = &runtime;
  state_->delay = delayMs < 0 ? 0 : delayMs;
  state_->repeatCount = repeatCount < 0 ? 0 : repeatCount;
}

Timer& Timer::operator=(Timer&& other) noexcept {
  if (this != &other) {
    stop();
    state_ = std::move(other.state_);
  }
  return *this;
}

Timer::~Timer() { stop(); }

void Timer::onTick(std::function<void()> fn, Handle<DisplayObject> owner) {
  if (!state_) return;
  state_->tick = std::move(fn);
  // Tells a listener given no owner, which runs unguarded, from one whose owner has died, since
  // both handles test false.
  state_->hasTickOwner = bool(owner);
  state_->tickOwner = owner;
}

void Timer::onComplete(std::function<void()> fn, Handle<DisplayObject> owner) {
  if (!state_) return;
  state_->complete = std::move(fn);
  state_->hasCompleteOwner = bool(owner);
  state_->completeOwner = owner;
}

void Timer::schedule(const std::shared_ptr<State>& state) {
  std::weak_ptr<State> weak = state;
  state->pending = state->runtime->scheduler().after(state->delay, [weak] {
    std::shared_ptr<State> s = weak.lock();
    if (!s || !s->running) return;
    s->pending = 0;
    ++s->count;
    bool last = s->repeatCount > 0 && s->count >= s->repeatCount;
    // Settled before the listeners run, so a stop() inside a tick finds the next call already
    // queued and cancels it.
    if (last) s->running = false;
    else schedule(s);
    if (s->tick && (!s->hasTickOwner || s->tickOwner)) {
      // Runs a copy, so a listener may replace itself through onTick() while it is running.
      std::function<void()> fn = s->tick;
      fn();
    }
    if (last && s->complete && (!s->hasCompleteOwner || s->completeOwner)) {
      std::function<void()> fn = s->complete;
      fn();
    }
  });
}

void Timer::start() {
  if (!state_ || state_->running) return;
  // A finished timer stays finished until reset() clears the count.
  if (state_->repeatCount > 0 && state_->count >= state_->repeatCount) return;
  state_->running = true;
  schedule(state_);
}

void Timer::stop() {
  if (!state_ || !state_->running) return;
  state_->running = false;
  if (state_->pending) state_->runtime->scheduler().cancel(state_->pending);
  state_->pending = 0;
}

void Timer::reset() {
  stop();
  if (state_) state_->count = 0;
}

bool Timer::running() const { return state_ && state_->running; }
int Timer::currentCount() const { return state_ ? state_->count : 0; }
double Timer::delay() const { return state_ ? state_->delay : 0; }

}  // namespace rt
