// The final sequence clip: the valve handle it holds, the closing sequence
// that runs once, the hand-over to the final score screen, and the saved game
// around it (nothing is written once the sequence has begun).
#include <gtest/gtest.h>

#include "game/state/my_var.h"
#include "runtime/store.h"
#include "tests/game/hotspot_game.h"

namespace {

using game::MyVar;
using testing_support::HotspotGame;

// The child val lies on frame 1 only and the label a3 on frame 98, the last one, so the ticks of
// the sequence can be counted from frame 2.
std::string endingArt() {
  return testing_support::spotArt("Symbol185_872", 98, {{"a3", 98}}, {{"val", 1, 1}});
}

TEST(FinalSequence, ItsHandleIsTakenOnceAndStaysGone) {
  HotspotGame game("Symbol185_872", endingArt());
  EXPECT_TRUE(game.offered("val"));
  game.tap("val");
  EXPECT_TRUE(MyVar::val_taken);
  EXPECT_TRUE(game.held(68));
  EXPECT_FALSE(game.part("val")->visible());
  EXPECT_FALSE(MyVar::val1_hit) << "taking the handle starts nothing";
  // The clip is built anew here, so a hidden handle must come from the game's state, not from the
  // old clip. With vall_hit unset it also stays on frame 1.
  game.revisit();
  EXPECT_FALSE(game.part("val")->visible());
  EXPECT_FALSE(game.part("val")->buttonMode());
  EXPECT_EQ(game.spot().currentFrame(), 1);
}

TEST(FinalSequence, OnceTheValveIsInItPlaysOnceWithInputOffThenHandsOverToTheScore) {
  HotspotGame game("Symbol185_872", endingArt());
  game::Ads& root = game.root();
  // Without an item in the bar there would be no hooked icon for the button mode check below to
  // tell apart.
  game.give(3);
  MyVar::val_taken = true;
  MyVar::vall_hit = true;
  game.revisit();
  EXPECT_TRUE(MyVar::val1_hit);
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_FALSE(root.inputOn());
  EXPECT_FALSE(root.gid.running());
  EXPECT_FALSE(root.tInt.running());
  EXPECT_FALSE(root.once) << "nothing is saved from here on";
  EXPECT_FALSE(game.wrapper()->childByName("Down_btn")->visible());
  EXPECT_FALSE(root.inventory.icon(3)->buttonMode()) << "the bar is unhooked";

  // From frame 2, 94 ticks lead to frame 96 with input still off. The next tick gives input back,
  // and the one after it, the 96th, hands over.
  game.frames(94);
  EXPECT_EQ(game.spot().currentFrame(), 96);
  EXPECT_FALSE(root.inputOn());
  game.frames(1);
  EXPECT_TRUE(root.inputOn());
  game.frames(1);
  EXPECT_EQ(root.currentLabel(), "finalpages");
}

TEST(FinalSequence, NoSaveIsWrittenOnceItHasBegunAndTheScoreScreenClearsTheStore) {
  HotspotGame game("Symbol185_872", endingArt());
  game::Ads& root = game.root();
  root.saveFun();  // a save from before the ending
  ASSERT_TRUE(MyVar::so->hasData());
  MyVar::vall_hit = true;
  game.revisit();
  game.frames(10);
  root.handleDeactivate();
  root.nExitFun();
  // The revisit has set val1_hit in memory, so a write by either call above would show here as
  // true.
  auto started = MyVar::so->get("val1_hit");
  ASSERT_TRUE(started);
  EXPECT_EQ(std::get<bool>(*started), false) << "the save from before the ending is left as it was";

  game.frames(100);
  ASSERT_EQ(root.currentLabel(), "finalpages");
  EXPECT_FALSE(MyVar::so->hasData());
  root.handleDeactivate();
  EXPECT_FALSE(MyVar::so->hasData());
  EXPECT_FALSE(root.canContinue());
}

// No tick is run after the revisit: with val1_hit already set, building the clip is enough to
// reach the score.
TEST(FinalSequence, AnOlderSaveFromDuringTheSequenceGoesOnToTheScore) {
  HotspotGame game("Symbol185_872", endingArt());
  MyVar::vall_hit = true;
  MyVar::val1_hit = true;
  game.revisit();
  EXPECT_EQ(game.root().currentLabel(), "finalpages");
}

}  // namespace
