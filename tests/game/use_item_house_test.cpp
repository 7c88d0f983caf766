// The use-item spots and the ending in the whole house, the way a player
// meets them: a continued game, an ad break in the middle of an animation,
// and the saved game around the closing sequence.
#include <gtest/gtest.h>

#include "game/shell/ads.h"
#include "tests/support/game_run.h"

namespace {

using testing_support::GameRun;

const std::string kIntoTheRooms = std::string(GameRun::kIntoTheRooms) + "settle\n";
const std::string kContinueHouse = "wait 5000\nframes 251\ntap loadbtn\nsettle\n";

// The flower bed dug up and the skull taken, in the Hall's zoomed area m1.
const std::string kDigTheFlowerBed =
    "tap @Symbol26_123.m1\nsettle\ntap @Symbol45_126.axe\nsettle\ncall subtakeInv 52\nsettle\n"
    "tap pannals.content.md52\ntap @Symbol45_126.w2\nsettle\nframes 1\n";

// The house as it is once the chain is down and the exit panel's lock is open.
const std::string kReadyForTheWayOut =
    "set flag mug_hit true\nset flag kari_taken true\nset flag click8 true\nset flag chain_hit true\n"
    "set flag robert true\n";

TEST(UseItemHouse, AContinuedGameShowsADugFlowerBedAsItWasLeft) {
  GameRun game;
  game.start("ARM");
  ASSERT_EQ(game.run(kIntoTheRooms + kDigTheFlowerBed + "expect @Symbol45_126 label a3\ndeactivate\n"), "");
  game.start("ARM");
  EXPECT_EQ(game.run(kContinueHouse + "expect . label main\nexpect zoom 1 0\n"), "") << "continues zoomed on the flower bed";
  EXPECT_EQ(game.run("expect @Symbol45_126 label a3\nexpect @Symbol45_126 playing false\n"
                     "expect @Symbol45_126.skull visible true\nexpect field input true\nexpect inventory 1\n"),
            "");
}

TEST(UseItemHouse, AnAdBreakThatBeginsDuringTheDigLeavesInputOnOnceBothAreOver) {
  GameRun game;
  game.start();
  ASSERT_EQ(game.run(kIntoTheRooms + "tap @Symbol26_123.m1\nsettle\ntap @Symbol45_126.axe\nsettle\ncall subtakeInv 52\n"
                                     "settle\ntap pannals.content.md52\n"),
            "");
  auto* root = dynamic_cast<game::Ads*>(game.platform().runtime().root());
  ASSERT_NE(root, nullptr);
  root->timeCnt = 1;  // the countdown's next tick starts the break
  // The dig ends inside the break, and the break after it: input is on once both are over.
  EXPECT_EQ(game.run("tap @Symbol45_126.w2\nexpect field input false\nwait 1000\nexpect nMc label adv\n"
                     "frames 40\nexpect @Symbol45_126 label a3\nexpect nMc label adv\nframes 100\n"
                     "expect nMc label ends\nexpect field input true\n"),
            "");
  EXPECT_EQ(game.run("ads dismiss\ntap @Symbol45_126.skull\nsettle\nexpect inventory 2 1\n"), "");
}

TEST(UseItemHouse, NothingIsSavedOnceTheClosingSequenceHasBegunAndTheScoreScreenLeavesNoGame) {
  GameRun game;
  game.start("ARM");
  ASSERT_EQ(game.run(kIntoTheRooms + kReadyForTheWayOut + "set flag val_taken true\nset flag vall_hit true\n"
                                                          "tap Left_btn\nsettle\ndeactivate\nactivate\n"
                                                          "expect store vall_hit true\nexpect store val1_hit false\n"),
            "");
  // The phone goes to the background in the middle of the sequence.
  EXPECT_EQ(game.run("tap @Symbol42_831.m3\nframes 20\nexpect flag val1_hit true\ndeactivate\nactivate\n"
                     "expect store val1_hit false\n"),
            "")
      << "the save from before the sequence stays as it was";
  // And again on the final score screen.
  EXPECT_EQ(game.run("settle 10000\nframes 2\nexpect . label finalpages\nexpect store lastFrame missing\n"
                     "deactivate\nactivate\nexpect store lastFrame missing\nexpect store val1_hit missing\n"),
            "");
  game.start("ARM");
  EXPECT_EQ(game.run("wait 5000\nframes 251\nexpect . label playpage\nexpect loadbtn frame 1\n"), "")
      << "nothing to continue: the game is over";
}

TEST(UseItemHouse, AGameSavedByAnOlderBuildDuringTheSequenceGoesOnToTheScore) {
  GameRun game;
  game.start();
  // What an older build wrote when the phone went to the background during the sequence.
  ASSERT_EQ(game.run(kIntoTheRooms + "tap Left_btn\nsettle\ntap @Symbol42_831.m3\nsettle\n" + kReadyForTheWayOut +
                     "set flag val_taken true\nset flag vall_hit true\nset flag val1_hit true\n"
                     "call saveFun\nexpect store val1_hit true\nexpect store lastFrame 5\nexpect store TopCount 3\n"),
            "");
  game.start();
  // It reopens zoomed on the gate, whose look beyond holds the sequence clip: on to the score.
  EXPECT_EQ(game.run(kContinueHouse + "expect . label finalpages\nexpect again_btn visible true\n"
                                 "expect store lastFrame missing\n"),
            "");
  EXPECT_EQ(game.run("tap again_btn\nexpect . label playpage\n"), "");
}

}  // namespace
