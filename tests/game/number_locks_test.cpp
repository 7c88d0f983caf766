// The number locks through a player's taps on small art of the real classes:
// each lock's code taken only with its flags set, the fresh-wheels rule, no
// wrap-around, the twenty-cell lock spoiled by a cell that stays 0, and the
// three openings with their rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hotspots/pick_up_setup.h"
#include "game/puzzles/lock_clip.h"
#include "game/puzzles/lock_tables.h"
#include "game/state/my_var.h"
#include "tests/game/hotspot_game.h"

namespace {

using testing_support::HotspotGame;
using testing_support::SpotChild;

const char* kWheel = R"({"name": "Wheel", "frames": 10, "layers": [{"placements": [{"rect": [0, 0, 40, 40], "fill": "#ddd"}]}]})";

const game::LockRow& rowOf(const char* symbol) {
  const game::LockRow* row = game::lockRow(symbol);
  EXPECT_NE(row, nullptr) << symbol;
  return *row;
}

std::vector<SpotChild> wheels(const game::LockRow& row, int frame) {
  std::vector<SpotChild> children;
  for (int n = 1; n <= row.wheels(); ++n) children.push_back({game::wheelName(n), frame, frame, "Wheel"});
  return children;
}

std::string lockArt(const game::LockRow& row) {
  std::vector<SpotChild> children;
  int frames = 0;
  std::map<std::string, int> labels;
  int rewardFrame = 0;
  switch (row.kind) {
    case game::LockKind::CloseUp:
      frames = row.endFrame;
      labels["a3"] = row.endFrame;
      rewardFrame = row.endFrame;
      children = wheels(row, 2);
      children.push_back({"w2", 1, 1});
      children.push_back({"Down_btn", 2, 2});
      break;
    case game::LockKind::Area:
      frames = 4;
      labels["a3"] = 4;
      rewardFrame = 4;
      children = wheels(row, 2);
      children.push_back({"mm", 2, 2});
      break;
    case game::LockKind::SocketStage:
      frames = 2;
      children = wheels(row, 2);
      break;
  }
  for (const game::PickUpRow* r : game::pickUpsOn(row.symbol, rewardFrame)) children.push_back({r->object, rewardFrame, rewardFrame});
  return testing_support::spotArt(row.symbol, frames, labels, children) + ", " + kWheel;
}

void setFlags(const game::LockRow& row, bool on) {
  for (const char* f : row.needs) game::MyVar::setFlag(f, on);
}

class Lock : public ::testing::Test {
 protected:
  void SetUp() override { game::MyVar::startValues(); }
  void TearDown() override { game::MyVar::startValues(); }

  void build(const game::LockRow& r) {
    row = &r;
    play = std::make_unique<HotspotGame>(r.symbol, lockArt(r));
  }
  game::LockClip& lock() { return dynamic_cast<game::LockClip&>(play->spot()); }
  int frame() { return play->spot().currentFrame(); }
  int wheelFrame(int n) { return lock().wheel(n)->currentFrame(); }
  void tap(int n, int times = 1) {
    for (int i = 0; i < times; ++i) play->tap(game::wheelName(n));
  }
  // Taps every wheel from frame 1 to its solution, the last wheel last.
  void enterCode() {
    for (int n = 1; n <= row->wheels(); ++n) tap(n, row->solution[size_t(n - 1)] - 1);
  }
  // The view with the wheels, as the player reaches it.
  void openWheels() {
    if (row->kind == game::LockKind::CloseUp)
      play->tap("w2");
    else
      play->spot().gotoAndStop(2);
  }
  bool solved() { return game::MyVar::flag(row->solved); }
  rt::DisplayObject* zoomBack() { return play->wrapper()->childByName("Down_btn"); }

  const game::LockRow* row = nullptr;
  std::unique_ptr<HotspotGame> play;
};

TEST_F(Lock, EveryCodeIsTakenOnlyWithItsFlagsAndThenFromFreshWheels) {
  for (const game::LockRow& r : game::lockRows()) {
    SCOPED_TRACE(r.symbol);
    game::MyVar::startValues();
    build(r);
    openWheels();
    enterCode();
    EXPECT_FALSE(solved());
    EXPECT_TRUE(play->root().inputOn());
    // The flags come later: wheels already on the code cannot take it, as a
    // tap moves one off. (A wheel resting on its last frame stays on the code.)
    setFlags(r, true);
    int movable = 1;
    while (r.solution[size_t(movable - 1)] == game::kWheelFrames) ++movable;
    tap(movable);
    EXPECT_FALSE(solved());
    play->revisit();
    openWheels();
    for (int n = 1; n <= r.wheels(); ++n) EXPECT_EQ(wheelFrame(n), 1);
    enterCode();
    EXPECT_TRUE(solved());
    EXPECT_FALSE(play->root().inputOn());
    EXPECT_FALSE(play->offered(game::wheelName(1)));
  }
}

TEST_F(Lock, OneFlagOfTwoIsNotEnough) {
  build(rowOf("Symbol142_847"));
  game::MyVar::hint7 = true;
  openWheels();
  enterCode();
  EXPECT_FALSE(solved());
}

TEST_F(Lock, AWheelOnItsLastFrameStaysThere) {
  build(rowOf("Symbol88_709"));
  openWheels();
  tap(2, 9);
  EXPECT_EQ(wheelFrame(2), 10);
  tap(2, 3);
  EXPECT_EQ(wheelFrame(2), 10);
  EXPECT_EQ(wheelFrame(1), 1);
}

TEST_F(Lock, CellLockIsSpoiledByATapOnAZeroCellUntilTheCloseUpIsBuiltAgain) {
  build(rowOf("Symbol96_613"));
  game::MyVar::greenpot_hit = true;
  play->give(78);
  openWheels();
  tap(2);  // a cell whose solution is 0
  enterCode();
  EXPECT_FALSE(solved());
  // Closing and reopening the close-up builds the cells again.
  play->tap("Down_btn");
  EXPECT_EQ(frame(), 1);
  openWheels();
  EXPECT_EQ(wheelFrame(2), 1);
  enterCode();
  EXPECT_TRUE(solved());
  EXPECT_FALSE(play->held(78));  // cluefun
}

TEST_F(Lock, CloseUpLockHidesTheZoomBackAndOpensIntoItsRewards) {
  build(rowOf("Symbol54_597"));
  game::MyVar::click7 = true;
  openWheels();
  EXPECT_EQ(frame(), 2);
  EXPECT_FALSE(zoomBack()->visible());
  enterCode();
  play->runtime().advanceBy(499);
  EXPECT_EQ(frame(), 2);
  EXPECT_FALSE(zoomBack()->visible());
  play->runtime().advanceBy(1);
  EXPECT_TRUE(zoomBack()->visible());
  EXPECT_GE(frame(), 3);
  EXPECT_FALSE(play->root().inputOn());
  play->frames(row->endFrame);
  EXPECT_EQ(frame(), row->endFrame);
  ASSERT_TRUE(play->offered("spanner"));
  play->tap("spanner");
  EXPECT_TRUE(play->root().inputOn());
  EXPECT_TRUE(game::MyVar::spanner_taken);
  EXPECT_TRUE(play->held(38));
  EXPECT_FALSE(play->offered("spanner"));
  // A later visit goes straight to the rewards; the taken one stays hidden.
  play->revisit();
  EXPECT_EQ(frame(), row->endFrame);
  EXPECT_FALSE(play->part("spanner")->visible());
  EXPECT_TRUE(play->offered("symbol"));
}

TEST_F(Lock, AreaLockShowsItsClueByTheFlagAndComesBackSolvedWithItsRewards) {
  build(rowOf("Symbol89_716"));
  openWheels();
  EXPECT_FALSE(play->part("mm")->visible());
  game::MyVar::hint5 = true;
  play->spot().gotoAndStop(1);
  openWheels();
  EXPECT_TRUE(play->part("mm")->visible());
  enterCode();
  EXPECT_TRUE(game::MyVar::colordone);
  play->runtime().advanceBy(500);
  EXPECT_TRUE(play->root().inputOn());
  EXPECT_EQ(frame(), 3);
  play->revisit();
  EXPECT_EQ(frame(), 4);
  EXPECT_TRUE(play->offered("eduki"));
  play->tap("wood");
  EXPECT_TRUE(game::MyVar::wood_taken);
  EXPECT_TRUE(play->held(48));
}

TEST_F(Lock, SocketStageLockMakesItsParentPlayItsOpening) {
  build(rowOf("Symbol170_172"));
  game::MyVar::cloth_hit = true;
  openWheels();
  enterCode();
  EXPECT_TRUE(game::MyVar::robert);
  EXPECT_EQ(play->area()->currentFrame(), 1);
  play->runtime().advanceBy(500);
  EXPECT_GE(play->area()->currentFrame(), 3);
  // Built again on its wheels, a solved lock no longer takes taps.
  play->revisit();
  openWheels();
  EXPECT_FALSE(play->offered("d1"));
}

}  // namespace
