// The close-up panel in the whole game, played through the driver: which tap
// opens which close-up, the clue notes marking their clue as seen, the close
// button with the skull board, and the combination hooks.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/game_run.h"

namespace {

using testing_support::GameRun;

const std::string kIcon = "pannals.content.md";

// Puts the items into the bar, first to last (the last lands in slot 0).
std::string hold(const std::vector<int>& ids) {
  std::string s;
  for (int id : ids) s += "call subtakeInv " + std::to_string(id) + "\nwait 400\n";
  return s;
}

std::string tapIcon(int id) { return "tap " + kIcon + std::to_string(id) + "\n"; }

// A new game in the first room.
class PanelGame : public ::testing::Test {
 protected:
  void SetUp() override {
    game.start();
    ASSERT_EQ(game.run(GameRun::kIntoTheRooms), "");
  }
  GameRun game;
};

struct OpenCase {
  const char* what;
  std::vector<int> held;
  std::string before;  // what happened before the tap
  int tapped;
  int frame;  // what the panel shows afterwards (1: shut)
  bool titled;  // the panel opened on it: its title names the item, so the caption does not
};

TEST(PanelOpening, ATapOpensItsCloseUpOnlyWhenNoOtherIsOpen) {
  const OpenCase cases[] = {
      {"shut, an item with a close-up", {53}, "", 53, 2, true},
      {"shut, a clue note", {78}, "", 78, 4, true},
      {"its own close-up open", {53}, tapIcon(53), 53, 2, true},
      {"another close-up open", {53, 78}, tapIcon(53), 78, 2, false},
      {"shut, a head before any is placed", {41}, "", 41, 6, true},
      {"shut, a head once one is placed", {41}, "set flag skull2_hit true\n", 41, 1, false},
      {"a head while another close-up is open", {53, 41}, tapIcon(53), 41, 2, false},
      {"a head while the board is open", {40, 41}, tapIcon(41), 40, 6, false},
      {"the board itself", {82}, "set flag skull1_hit true\n", 82, 6, true},
      {"an item without a close-up", {12}, "", 12, 1, false},
      {"an item without a close-up over an open one", {53, 12}, tapIcon(53), 12, 2, false},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameRun run;
    run.start();
    std::string x = c.frame == 1 ? "1000" : "0";
    EXPECT_EQ(run.run(std::string(GameRun::kIntoTheRooms) + hold(c.held) + c.before + tapIcon(c.tapped) +
                      "print panel frame\nprint panel x\nprint selected\nprint caption\n"),
              std::to_string(c.frame) + "\n" + x + "\n" + std::to_string(c.tapped) + "\n" +
                  std::to_string(c.titled ? 1 : c.tapped + 1) + "\n");
  }
}

TEST_F(PanelGame, ANoteMarksItsClueSeenWhenShownAndClosingKeepsIt) {
  const std::pair<int, const char*> notes[] = {{30, "hint1"}, {31, "hint2"}, {70, "hint3"}, {79, "hint4"}};
  std::vector<int> ids;
  for (const auto& [id, hint] : notes) ids.push_back(id);
  ASSERT_EQ(game.run(hold(ids)), "");
  for (const auto& [id, hint] : notes) {
    SCOPED_TRACE(hint);
    std::string flag = std::string("flag ") + hint;
    EXPECT_EQ(game.run("expect " + flag + " false\n" + tapIcon(id) + "expect " + flag + " true\n" +
                       "tap panel.btn\nexpect panel frame 1\nexpect panel x 1000\nexpect selected 0\n"
                       "expect " + flag + " true\n"),
              "");
  }
  // The grid note is a clue too, but one that marks nothing.
  EXPECT_EQ(game.run(hold({78}) + tapIcon(78) + "expect panel frame 4\n"), "");
  for (const char* hint : {"hint5", "hint6", "hint7", "hint8", "hint9"})
    EXPECT_EQ(game.run(std::string("expect flag ") + hint + " false\n"), "");
}

TEST_F(PanelGame, ClosingTheSkullBoardWithoutAHeadPlacedAddsNothing) {
  EXPECT_EQ(game.run(hold({41}) + tapIcon(41) + "expect panel frame 6\ntap panel.btn\nwait 400\n"
                     "expect panel frame 1\nexpect inventory 41\nexpect flag anyskull_hit false\n" +
                     tapIcon(41) + "expect panel frame 6\n"),
            "");
}

TEST_F(PanelGame, TheFirstHeadPlacedTurnsTheBoardIntoAnItemOnClose) {
  // The board's sockets come with its own clip; placing a head sets its flag.
  EXPECT_EQ(game.run(hold({41, 12}) + tapIcon(41) + "set flag skull2_hit true\ntap panel.btn\n"
                     "expect panel frame 1\nexpect panel x 1000\nexpect flag anyskull_hit true\n"
                     "wait 400\nexpect inventory 82 12 41\n"
                     "expect " + kIcon + "82.d2 visible true\nexpect " + kIcon + "82.d1 visible false\n"),
            "");
  // Heads no longer open the board; the board does, and closing it again adds no second one.
  EXPECT_EQ(game.run(tapIcon(41) + "expect panel frame 1\n" + tapIcon(82) + "expect panel frame 6\n" +
                     "set flag skull4_hit true\ntap panel.btn\nwait 400\nexpect inventory 82 12 41\n"
                     "expect " + kIcon + "82.d4 visible true\n"),
            "");
}

TEST(PanelSkullBoard, AHeadPlacedBeforeTheGameWasLeftStillTurnsTheBoardIntoAnItem) {
  GameRun game;
  game.start("ARM");
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + hold({41}) + tapIcon(41) +
                     "set flag skull3_hit true\ndeactivate\nexpect store skull3_hit true\n"),
            "");
  game.start("ARM");  // the panel was never closed
  EXPECT_EQ(game.run("wait 5000\nframes 251\ntap loadbtn\nexpect flag anyskull_hit true\nwait 400\n"
                     "expect inventory 82 41\nexpect panel frame 1\nexpect " + kIcon + "82.d3 visible true\n"),
            "");
}

TEST_F(PanelGame, EachHookTakesItsOwnItemOutOfTheBar) {
  const std::pair<const char*, int> hooks[] = {
      {"hammerfun", 53}, {"bpotfun", 69},  {"cluefun", 78},  {"colorpotfun", 58}, {"skullfun", 82},
      {"letterfun", 19}, {"hand1fun", 30}, {"hand2fun", 31}, {"diamondpotfun", 81}, {"gpotfun", 80},
      {"gpot1fun", 64},  {"clothfun", 15}, {"unlockfun", 70}, {"hintfun", 79},
  };
  std::vector<int> held;
  for (const auto& [name, id] : hooks) held.push_back(id);
  ASSERT_EQ(game.run(hold(held)), "");
  std::vector<int> left(held.rbegin(), held.rend());
  for (const auto& [name, id] : hooks) {
    SCOPED_TRACE(name);
    left.erase(std::find(left.begin(), left.end(), id));
    std::string order;
    for (int k : left) order += (order.empty() ? "" : " ") + std::to_string(k);
    EXPECT_EQ(game.run(std::string("call ") + name + "\nexpect inventory " + order + "\nexpect " + kIcon +
                       std::to_string(id) + " x 1500\n"),
              "");
  }
}

TEST_F(PanelGame, AHookWhoseItemIsNotHeldOnlyDeselects) {
  EXPECT_EQ(game.run(hold({12, 16}) + tapIcon(12) + "expect selected 12\ncall hammerfun\nexpect selected 0\n"
                     "expect caption 1\nexpect inventory 16 12\nexpect " + kIcon + "12 y 146\n"),
            "");
}

TEST_F(PanelGame, ACloseUpStaysOpenWhileItsItemMakesWayForTheNext) {
  // What the hammer head's close-up does once the hammer is taken from it.
  EXPECT_EQ(game.run(hold({12, 53}) + tapIcon(53) + "call hammerfun\ncall subtakeInv 59\nwait 400\n"
                     "expect inventory 59 12\nexpect panel frame 2\nexpect panel x 0\n" + tapIcon(12) +
                     "expect panel frame 2\nexpect selected 12\n"),
            "");
}

}  // namespace
