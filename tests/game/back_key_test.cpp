// The device's back key, place by place: inside a level it closes that one
// level as the level's own back or close button does; elsewhere it changes
// nothing on screen (on a phone it then leaves, saving: save_continue_test).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_run.h"

namespace {

using testing_support::GameRun;

const std::string kToStudy = std::string(GameRun::kIntoTheRooms) +
                             "settle\ntap Left_btn\nsettle\ntap Right_btn\nsettle\ntap Right_btn\nsettle\n";
const std::string kToSafe = std::string(GameRun::kIntoTheRooms) +
                            "settle\ntap Left_btn\nsettle\ntap Right_btn\nsettle\ntap Right_btn\nsettle\n"
                            "tap Right_btn\nsettle\ntap @Symbol28_505.m4\nsettle\n";

struct Place {
  const char* name;
  std::string reach;  // the taps that open the place, ending with its check
  std::string after;  // what one back key leaves
};

TEST(BackKey, ClosesOneLevelWhereverOneIsOpen) {
  const Place places[] = {
      {"zoom", std::string(GameRun::kIntoTheRooms) + "settle\ntap @Symbol26_123.m1\nsettle\nexpect zoom 1 0\n",
       "expect zoom 0 0\nexpect Left_btn visible true\nexpect @Symbol26_123.m1 frame 1\n"},
      {"inner zoom", kToStudy + "tap @Symbol39_653.m4\nsettle\ntap @Symbol313_708.m1\nsettle\nexpect zoom 4 1\n",
       "expect zoom 4 0\nexpect @Symbol10_549.Down_btn visible true\nexpect @Symbol313_708.m1 frame 1\n"},
      {"sub-close-up", kToSafe + "tap @Symbol48_541.w2\nsettle\nexpect @Symbol48_541 frame 2\n",
       "expect @Symbol48_541 frame 1\nexpect zoom 4 0\nexpect @Symbol10_549.Down_btn visible true\n"},
      {"close-up panel", std::string(GameRun::kIntoTheRooms) + "settle\ncall subtakeInv 43\nsettle\ntap pannals.content.md43\n"
                         "expect panel frame 6\n",
       "expect panel frame 1\nexpect zoom 0 0\n"},
      {"hint page", std::string(GameRun::kIntoTheRooms) + "settle\ntap walk_btn\n"
                    "tap watch_vid.list.content.@Symbol507copy7_867.mc\nexpect panel1 frame 2\n",
       "expect panel1 frame 1\nexpect watch_vid visible true\n"},
      {"hint list", std::string(GameRun::kIntoTheRooms) + "settle\ntap walk_btn\nexpect watch_vid visible true\n",
       "expect watch_vid visible false\nexpect flag Hint_clicked false\n"},
      {"settings overlay", kToStudy + "tap @Symbol39_653.m4\nsettle\ntap mute_btn\nexpect mute_bg visible true\n",
       "expect mute_bg visible false\nexpect field gametimePause false\nexpect zoom 4 0\n"},
      {"room view", std::string(GameRun::kIntoTheRooms) + "settle\nexpect . label main\n",
       "expect . label main\nexpect zoom 0 0\nexpect Left_btn visible true\n"},
      {"title", "wait 5000\nframes 251\nexpect . label playpage\n", "expect . label playpage\n"},
  };
  for (const char* arch : {"ARM", "x64"})
    for (const Place& p : places) {
      GameRun game;
      game.start(arch);
      EXPECT_EQ(game.run(p.reach + "key back\nsettle\n" + p.after), "") << p.name << " on " << arch;
    }
}

TEST(BackKey, WaitsWhileAnAnimationHoldsTheGame) {
  GameRun game;
  game.start("ARM");
  // The zoom stays while input is off, and closes once the game takes taps again.
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) +
                     "settle\ntap @Symbol26_123.m1\nsettle\ncall DisabledFunc\nkey back\nexpect zoom 1 0\n"
                     "call EnabledFunc\nkey back\nsettle\nexpect zoom 0 0\n"),
            "");
}

}  // namespace
