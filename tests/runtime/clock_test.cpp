// Timers, tweens and frame ticks on the runtime's clock, in time order, and
// safe against destroyed clips.
#include <gtest/gtest.h>

#include "runtime/movie_clip.h"
#include "runtime/timer.h"
#include "runtime/tween.h"
#include "tests/support/inline_art.h"

namespace {

using testing_support::InlineGame;

// The box is placed for one of Root's two frames, so moving to frame 2 destroys it. It draws
// nothing; the tests need only its properties and its handle.
const char* kArt = R"([
  {"name": "Root", "frames": 2, "layers": [{"name": "a", "placements": [
    {"frames": 1, "name": "box", "symbol": "Box"}]}]},
  {"name": "Box", "frames": 1, "layers": []}
])";

class Clock : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load(kArt);
    root = game.start();
    // Without this, advancing the clock would play Root on to frame 2 and take the box away in the
    // middle of a test.
    root->stop();
    box = root->childByName("box");
  }
  rt::Runtime& rt() { return *game.runtime; }
  InlineGame game;
  rt::MovieClip* root = nullptr;
  rt::DisplayObject* box = nullptr;
};

TEST_F(Clock, IntervalTimerTicksAndCompletesAfterItsCount) {
  std::vector<double> at;
  bool done = false;
  rt::Timer t(rt(), 100, 3);
  // now() is read inside the callback, so it must show each tick's own due time and not the end of
  // the whole advance.
  t.onTick([&] { at.push_back(rt().now()); });
  t.onComplete([&] { done = true; });
  t.start();
  rt().advanceBy(1000);
  EXPECT_EQ(at, (std::vector<double>{100, 200, 300}));
  EXPECT_TRUE(done);
  EXPECT_FALSE(t.running());
}

TEST_F(Clock, ReplacingATimerFieldStopsTheOldOne) {
  int oldTicks = 0, newTicks = 0;
  rt::Timer field(rt(), 1000);
  field.onTick([&] { ++oldTicks; });
  field.start();
  rt().advanceBy(1500);
  // Assigned at 1500, after one old tick and before the next at 2000. The new timer counts from
  // its own start, so it ticks at 2500, 3500 and 4500, the last exactly where the advance ends.
  field = rt::Timer(rt(), 1000);
  field.onTick([&] { ++newTicks; });
  field.start();
  rt().advanceBy(3000);
  EXPECT_EQ(oldTicks, 1);
  EXPECT_EQ(newTicks, 3);
}

TEST_F(Clock, WorkAimedAtADestroyedClipIsDropped) {
  int ticks = 0, timeouts = 0, completions = 0;
  rt::Timer t(rt(), 100);
  t.onTick([&] { ++ticks; }, box->handle());
  t.start();
  rt().setTimeout(250, [&] { ++timeouts; }, box->handle());
  rt().tweens().start(*box, {.x = 100}, 500, rt::Ease::QuadOut, [&] { ++completions; });
  rt::Handle<rt::DisplayObject> held = box->handle();
  // At 150 the first tick has come, while the timeout at 250 and the tween's end at 500 are still
  // due.
  rt().advanceBy(150);
  root->gotoAndStop(2);  // the box's span ends
  EXPECT_FALSE(held);
  rt().advanceBy(1000);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(timeouts, 0);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(rt().tweens().size(), 0u);
}

TEST_F(Clock, EverythingArrivesInTimeOrderTiesInSchedulingOrder) {
  std::vector<std::string> order;
  rt().setTimeout(125, [&] { order.push_back("timeout 125"); });
  rt().tweens().start(*box, {.x = 10}, 125, rt::Ease::QuadOut, [&] { order.push_back("tween 125"); });
  rt().setTimeout(40, [&] { order.push_back("timeout 40"); });
  rt().addFrameListener({nullptr, "f"}, [&] { order.push_back("tick " + std::to_string(rt().ticks())); });
  // Ends past the tick at 125 but before a fourth at 166.67.
  rt().advanceBy(130);
  // Ticks fall at 41.67, 83.33 and 125 ms (24 per second). Each tick is
  // scheduled by the one before, so the tick at 125 comes after the two
  // that were scheduled at the start.
  EXPECT_EQ(order, (std::vector<std::string>{"timeout 40", "tick 1", "tick 2", "timeout 125", "tween 125", "tick 3"}));
}

TEST_F(Clock, TweensEaseAndTheNewestTakesOverSharedProperties) {
  EXPECT_DOUBLE_EQ(rt::ease(rt::Ease::QuadOut, 0.5), 0.75);
  EXPECT_GT(rt::ease(rt::Ease::BackOut, 0.6), 1.0);  // the overshoot
  EXPECT_DOUBLE_EQ(rt::ease(rt::Ease::BackOut, 1.0), 1.0);
  bool firstDone = false, secondDone = false;
  rt().tweens().start(*box, {.x = 100, .y = 100}, 400, rt::Ease::Linear, [&] { firstDone = true; });
  rt().advanceBy(200);
  EXPECT_DOUBLE_EQ(box->x(), 50);
  // Takes x from its present 50 down to 0 while the first tween keeps y. At 300 ms x is halfway at
  // 25 and y is at 75. Both tweens end at 400, and the first still completes because y was left to
  // it.
  rt().tweens().start(*box, {.x = 0}, 200, rt::Ease::Linear, [&] { secondDone = true; });
  rt().advanceBy(100);
  EXPECT_DOUBLE_EQ(box->x(), 25);
  EXPECT_DOUBLE_EQ(box->y(), 75);
  rt().advanceBy(200);
  EXPECT_DOUBLE_EQ(box->x(), 0);
  EXPECT_DOUBLE_EQ(box->y(), 100);
  EXPECT_TRUE(firstDone);
  EXPECT_TRUE(secondDone);
}

TEST_F(Clock, TakeOverOfEveryPropertyDropsTheOldTweenUncompleted) {
  bool oldDone = false;
  rt().tweens().start(*box, {.alpha = 0}, 400, rt::Ease::QuadOut, [&] { oldDone = true; });
  // Alpha was all the first tween had, so nothing is left for it to run. Otherwise, advancing past
  // 400 would bring its callback.
  rt().tweens().start(*box, {.alpha = 1}, 100);
  rt().advanceBy(1000);
  EXPECT_FALSE(oldDone);
  EXPECT_DOUBLE_EQ(box->alpha(), 1);
}

}  // namespace

// A page may sleep while nothing is due: after a tick that found nothing to
// advance, the clock is quiet until the next timer; a playing clip, a tween,
// a frame listener or any other delivery in between keeps it on the ticks.
TEST_F(Clock, QuietUntilTheNextTimerOnlyWhileTicksHaveNothingToDo) {
  const int64_t noTimer = INT64_MAX;
  rt().addFrameListener({nullptr, "follows"}, [] {}, {}, rt::Runtime::FrameNeed::Follows);
  rt().advanceFrames(1);
  EXPECT_EQ(rt().quietUntilMicros(), noTimer) << "a stopped root, a listener that follows, nothing scheduled";

  // Off the ticks' times, so that the timer is the only delivery there.
  const int64_t due = rt().scheduler().nowMicros() + rt::Scheduler::toMicros(1010);
  rt::Timer t(rt(), 1010, 1);
  t.start();
  rt().advanceFrames(1);
  EXPECT_EQ(rt().quietUntilMicros(), due);
  rt().advanceToMicros(due);
  EXPECT_EQ(rt().quietUntilMicros(), rt().tickTime(rt().ticks() + 1)) << "the timer ran since the last tick";
  rt().advanceFrames(1);
  EXPECT_EQ(rt().quietUntilMicros(), noTimer);

  // The clip last: playing on to its frame 2 removes the box.
  rt::Tweens::Id tween = 0;
  struct Busy {
    const char* what;
    std::function<void()> make, undo;
  };
  const Busy cases[] = {
      {"a tween", [&] { tween = rt().tweens().start(*box, {.x = 50}, 5000); }, [&] { rt().tweens().kill(tween); }},
      {"a frame listener", [&] { rt().addFrameListener({nullptr, "l"}, [] {}); },
       [&] { rt().removeFrameListener({nullptr, "l"}); }},
      {"a playing clip of two frames", [&] { root->play(); }, [&] { root->stop(); }},
  };
  for (const Busy& b : cases) {
    b.make();
    rt().advanceFrames(2);
    EXPECT_EQ(rt().quietUntilMicros(), rt().tickTime(rt().ticks() + 1)) << b.what;
    b.undo();
    rt().advanceFrames(1);
    EXPECT_EQ(rt().quietUntilMicros(), noTimer) << "once " << b.what << " is over";
  }
}
