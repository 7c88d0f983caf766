// The driver's commands for a scripted player: settle waits exactly as long
// as the game keeps taps away; reveal scrolls the bar with a real drag.
#include <gtest/gtest.h>

#include "tests/support/game_run.h"

namespace {

using testing_support::GameRun;

TEST(PlayerCommands, SettleWaitsForTheFlightAndTheZoomAndNoLonger) {
  GameRun game;
  game.start();
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) +
                     // The picture flies into the bar with input off: a tap now would be lost.
                     "settle\ncall subtakeInv 1\nsettle\ntap pannals.content.md1\nexpect selected 1\n"
                     "tap @Symbol26_123.m2\nsettle\nexpect zoom 2 0\nexpect @Symbol26_123.m2 frame 2\n"),
            "");
  // Nothing to wait for: the clock stays where it is.
  double before = game.platform().runtime().now();
  EXPECT_EQ(game.run("settle\n"), "");
  EXPECT_EQ(game.platform().runtime().now(), before);
}

TEST(PlayerCommands, SettleGivesUpWithANote) {
  GameRun game;
  game.start();
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "settle\ncall DisabledFunc\nsettle 500\n"),
            "note: line 8: settle gave up after 500 ms: input is off\n");
  int status = 0;
  EXPECT_EQ(game.run("settle soon\n", &status), "error: line 1: settle takes milliseconds, not \"soon\"\n");
  EXPECT_EQ(status, 2);
}

TEST(PlayerCommands, RevealDragsTheBarUntilTheIconShowsWhole) {
  GameRun game;
  game.start();
  std::string script = std::string(GameRun::kIntoTheRooms) + "settle\n";
  for (int id : {1, 2, 3, 4, 6, 8, 9, 12, 13, 15}) script += "call subtakeInv " + std::to_string(id) + "\nsettle\n";
  EXPECT_EQ(game.run(script + "expect pannals.content.md1 input false\n"
                              "reveal pannals.content.md1\nexpect pannals.content.md1 input true\n"
                              "tap pannals.content.md1\nexpect selected 1\n"
                              "reveal pannals.content.md15\nexpect pannals.content.md15 visible true\n"),
            "");
  for (const char* path : {"pannals.content.md5", "pannals.content.nn0", "pannals"}) {
    int status = 0;
    EXPECT_EQ(game.run(std::string("reveal ") + path + "\n", &status),
              std::string("error: line 1: ") + path + " is not an icon of a held item\n");
    EXPECT_EQ(status, 2);
  }
}

}  // namespace
