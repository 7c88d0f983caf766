// The drag board Symbol331_755 through the one pointer stream: the closed
// stage, drags from the pad that touch targets, the order marks, the blink,
// the goal and its hand-over, and drags that end off the board.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/puzzles/symbol331_755.h"
#include "game/state/my_var.h"
#include "game/ui/feedback.h"
#include "tests/game/hotspot_game.h"

namespace {

using testing_support::HotspotGame;

// Pad in the middle; targets up, right, down and left of it, 140 px away.
const char* kDragArt = R"(
  {"name": "Symbol331_755", "frames": 2, "layers": [{"placements": [
    {"symbol": "Part", "name": "w2", "frames": 1, "x": 380, "y": 220},
    {"symbol": "Lamp", "name": "m1", "frames": 2, "x": 400, "y": 240},
    {"symbol": "Lamp", "name": "m2", "frames": 2, "x": 400, "y": 100},
    {"symbol": "Lamp", "name": "m3", "frames": 2, "x": 540, "y": 240},
    {"symbol": "Lamp", "name": "m4", "frames": 2, "x": 400, "y": 380},
    {"symbol": "Lamp", "name": "m5", "frames": 2, "x": 260, "y": 240},
    {"symbol": "Part", "name": "mm", "frames": 2, "x": 700, "y": 400, "mouseEnabled": false},
    {"symbol": "Ball", "name": "ball", "frames": 2, "x": 400, "y": 240, "mouseEnabled": false}]}]},
  {"name": "Lamp", "frames": 2, "layers": [{"placements": [{"rect": [-20, -20, 40, 40], "fill": "#888"}]}]},
  {"name": "Ball", "layers": [{"placements": [{"rect": [-10, -10, 20, 20], "fill": "#c00"}]}]})";

// Flags such as screwdriver_hit and hint6 are static in MyVar, so they outlive each test and each
// visit. The clip does not: `revisit()` makes a new one, which is why the helpers below look the
// board and its children up afresh on every call instead of keeping references.
class DragBoard : public ::testing::Test {
 protected:
  // The flags are reset before the game is built, so the first board is made from start values,
  // closed.
  void SetUp() override {
    game::MyVar::startValues();
    play = std::make_unique<HotspotGame>("Symbol331_755", kDragArt);
  }
  void TearDown() override { game::MyVar::startValues(); }

  // A reference cast, so a clip of another class throws std::bad_cast instead of yielding null.
  game::Symbol331_755& board() { return dynamic_cast<game::Symbol331_755&>(play->spot()); }
  rt::Stage& stage() { return play->runtime().stage(); }
  rt::MovieClip& clip(const std::string& name) { return *play->spot().child<rt::MovieClip>(name); }
  rt::Point at(const std::string& name) { return {clip(name).x(), clip(name).y()}; }
  void wait(double ms) { play->runtime().advanceBy(ms); }
  // The flag must be set before the visit: it is the board made by `revisit()` that comes up
  // already on its open frame.
  void openBoard() {
    game::MyVar::screwdriver_hit = true;
    play->revisit();
  }
  // Presses on the pad, moves in 8 px steps through `via` to `to` and lets go there.
  void drag(rt::Point to, std::vector<rt::Point> via = {}) {
    rt::Point from = at("m1");
    stage().pointerDown(from);
    via.push_back(to);
    for (rt::Point p : via) {
      double d = std::hypot(p.x - from.x, p.y - from.y);
      // The 140 px from pad to target give int(17.5) = 17 steps of about 8.2 px. A leg shorter
      // than 8 px still gets one step; with zero, its end point would not be reached.
      int steps = std::max(1, int(d / 8));
      for (int i = 1; i <= steps; ++i)
        stage().pointerMove({from.x + (p.x - from.x) * i / steps, from.y + (p.y - from.y) * i / steps});
      from = p;
    }
    stage().pointerUp(to);
  }
  // A drag onto a target, then the blink's end.
  void dragTo(const std::string& target) {
    // The target's place is read at the time of the drag. No time passes while dragging, so the
    // wait counts from the touch.
    drag(at(target));
    wait(500);
  }
  // Frame 1 is the lit look here; a target at rest stands on frame 2.
  bool lit(const std::string& target) { return clip(target).currentFrame() == 1; }
  rt::MovieClip& parentArea() { return *play->area(); }

  std::unique_ptr<HotspotGame> play;
};

TEST_F(DragBoard, TheSpannerOpensTheClosedPanelForGood) {
  play->tap("w2");
  EXPECT_EQ(play->spot().currentFrame(), 1);
  play->give(38);
  play->give(12);
  // Holding the spanner, item 38, is not enough: with item 12 selected the tap leaves the panel
  // closed.
  play->select(12);
  play->tap("w2");
  EXPECT_EQ(play->spot().currentFrame(), 1);
  play->select(38);
  play->tap("w2");
  EXPECT_TRUE(game::MyVar::screwdriver_hit);
  EXPECT_FALSE(play->held(38));
  EXPECT_EQ(play->spot().currentFrame(), 2);
  EXPECT_FALSE(play->spot().isPlaying());
  EXPECT_FALSE(clip("mm").visible());
  game::MyVar::hint6 = true;
  play->revisit();
  EXPECT_EQ(play->spot().currentFrame(), 2);
  EXPECT_TRUE(clip("mm").visible());
}

TEST_F(DragBoard, TopLeftRightTopSolvesItAndHandsOverAfter600ms) {
  openBoard();
  game::MyVar::hint6 = true;
  drag(at("m2"));
  EXPECT_TRUE(lit("m2"));
  EXPECT_EQ(clip("m1").currentFrame(), 2);
  EXPECT_FALSE(play->root().inputOn());
  // 499 ms and then 1 ms pin the blink's end, and the return of input, to exactly 500 ms.
  wait(499);
  EXPECT_TRUE(lit("m2"));
  wait(1);
  EXPECT_FALSE(lit("m2"));
  EXPECT_EQ(clip("m1").currentFrame(), 1);
  EXPECT_TRUE(play->root().inputOn());
  dragTo("m5");
  dragTo("m3");
  EXPECT_FALSE(game::MyVar::done1);
  // A plain drag, because `dragTo` would use up 500 of the 600 ms measured below.
  drag(at("m2"));
  EXPECT_EQ(board().touches(), 4);
  EXPECT_TRUE(game::MyVar::done1);
  wait(599);
  EXPECT_EQ(parentArea().currentFrame(), 1);
  wait(1);
  EXPECT_EQ(parentArea().currentFrame(), 3);
  EXPECT_FALSE(parentArea().isPlaying());
  EXPECT_TRUE(play->root().inputOn());
}

TEST_F(DragBoard, FourTouchesThatMissStartItAfreshWithTheirSoundAndAShake) {
  play->loadSounds({"wrong", "notyet", "solved"});
  struct Case {
    const char* why;
    std::vector<std::string> targets;
    bool clueSeen;
    const char* sound;
  };
  const std::vector<Case> cases = {
      {"the decoy first", {"m4", "m5", "m3", "m2"}, true, "wrong"},
      {"left before top", {"m5", "m2", "m3", "m2"}, true, "wrong"},
      {"the right order, clue unseen", {"m2", "m5", "m3", "m2"}, false, "notyet"},
  };
  for (const Case& c : cases) {
    // done1 is cleared and the board made anew, so each case counts its touches from zero.
    game::MyVar::done1 = false;
    game::MyVar::hint6 = c.clueSeen;
    openBoard();
    const double home = board().x();
    // The last target is left out: its drag must be checked at once, before the shake moves the
    // board.
    for (size_t i = 0; i + 1 < c.targets.size(); ++i) dragTo(c.targets[i]);
    EXPECT_EQ(board().touches(), 3) << c.why;
    EXPECT_TRUE(play->sounding().empty()) << c.why;
    drag(at(c.targets.back()));
    EXPECT_FALSE(game::MyVar::done1) << c.why;
    EXPECT_EQ(board().touches(), 0) << c.why;
    EXPECT_EQ(play->sounding(), std::vector<std::string>{c.sound}) << c.why;
    EXPECT_EQ(clip("ball").x(), at("m1").x) << c.why;
    // Halfway through the shake the board must be off its home x; the longer wait then sees it
    // return exactly.
    play->runtime().advanceBy(game::kShakeMs / 2);
    EXPECT_NE(board().x(), home) << c.why;
    wait(500);
    EXPECT_EQ(board().x(), home) << c.why;
  }
  // Without leaving, the right order now solves it.
  game::MyVar::hint6 = true;
  // The board was made while hint6 was false, so this passes only if the clue is looked up when
  // the touches are judged, not when the board is made.
  for (const char* t : {"m2", "m5", "m3", "m2"}) dragTo(t);
  EXPECT_TRUE(game::MyVar::done1);
  EXPECT_EQ(play->sounding(), std::vector<std::string>{"solved"});
}

TEST_F(DragBoard, OnlyTheFirstTouchOfADragCounts) {
  openBoard();
  // Up to the top target, then across to the right one without letting go.
  drag(at("m3"), {at("m2"), {at("m3").x, at("m2").y}});
  EXPECT_EQ(board().touches(), 1);
  EXPECT_TRUE(lit("m2"));
  EXPECT_FALSE(lit("m3"));
}

TEST_F(DragBoard, TwoTargetsUnderTheBallAtOnceGoToTheEarlierPartner) {
  openBoard();
  clip("m3").setPosition(436, 100);  // right beside the top target
  // At x 418 the ball spans 408 to 428, m2 380 to 420 and m3 416 to 456, so it overlaps both.
  drag({418, 100});
  EXPECT_TRUE(lit("m2"));
  EXPECT_FALSE(lit("m3"));
  wait(500);
  clip("m5").setPosition(436, 380);  // beside the decoy, which is tested first
  drag({418, 380});
  EXPECT_TRUE(lit("m4"));
  EXPECT_FALSE(lit("m5"));
}

TEST_F(DragBoard, ADragLetGoOffTheBoardOrTheWindowEndsCleanly) {
  openBoard();
  // The whole route lies on x + y = 640. The nearest corners, (280, 260) of m5 and (380, 360) of
  // m4, sum to 540 and 740, well clear of a ball reaching 10 px each way.
  drag({-60, 700}, {{330, 310}});  // out past the bottom left corner, touching nothing
  EXPECT_FALSE(board().dragging());
  EXPECT_EQ(board().touches(), 0);
  EXPECT_EQ(clip("ball").x(), -60);
  EXPECT_EQ(clip("ball").y(), 700);
  stage().pointerMove(at("m2"));  // no longer followed
  EXPECT_EQ(clip("ball").x(), -60);
  EXPECT_EQ(board().touches(), 0);
  stage().pointerDown(at("m1"));
  EXPECT_EQ(clip("ball").x(), at("m1").x);  // back on the pad for the next drag
  stage().pointerUp(at("m1"));
  dragTo("m2");
  EXPECT_EQ(board().touches(), 1);
}

TEST_F(DragBoard, APressAfterALostReleaseStartsADragThatCounts) {
  openBoard();
  game::MyVar::hint6 = true;
  stage().pointerDown(at("m1"));
  stage().pointerMove(at("m2"));  // the release goes to another window
  wait(500);
  // With the unreleased touch of m2 these make four. The last wait ends at 500 ms, before the
  // hand-over at 600.
  for (const char* t : {"m5", "m3", "m2"}) dragTo(t);
  EXPECT_EQ(board().touches(), 4);
  EXPECT_TRUE(game::MyVar::done1);
}

TEST_F(DragBoard, LeavingTheViewMidDragLeavesNothingListening) {
  openBoard();
  stage().pointerDown(at("m1"));
  // Short of m2, whose lower edge is at y 120, so the drag is still under way when the view goes.
  stage().pointerMove({400, 200});
  play->revisit();
  stage().pointerMove(at("m2"));
  stage().pointerUp(at("m2"));
  EXPECT_EQ(board().touches(), 0);
  // `board()` is the new clip by now, so its zero count can't reveal a listener left by the old
  // one; the stage itself has to be asked.
  EXPECT_FALSE(stage().hasEventListener(rt::EventType::PointerMove));
}

TEST_F(DragBoard, ABoardThatGoesDuringItsBlinkStillGivesInputBack) {
  openBoard();
  drag(at("m2"));
  // Without input being off here, finding it on at the end would prove nothing.
  ASSERT_FALSE(play->root().inputOn());
  play->revisit();
  wait(500);
  EXPECT_TRUE(play->root().inputOn());
  EXPECT_FALSE(lit("m2"));  // the new board never blinked
}

}  // namespace
