// The driver's commands for a scripted player: settle waits exactly as long
// as the game keeps taps away; reveal scrolls the bar with a real drag.
#include <gtest/gtest.h>

#include "game/inventory/item_ids.h"
#include "game/shell/ads.h"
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
  ASSERT_EQ(game.run(script), "");
  auto& root = dynamic_cast<game::Ads&>(*game.platform().runtime().root());
  const rt::Rect window = root.inventory.bar()->childByName("view")->bounds();
  auto whollyShown = [&](int id) {
    rt::Rect icon = root.inventory.icon(id)->bounds();
    return icon.y >= window.y && icon.bottom() <= window.bottom();
  };
  ASSERT_FALSE(whollyShown(1));  // the oldest item lies below the window
  EXPECT_EQ(game.run("reveal pannals.content.md1\n"), "");
  EXPECT_TRUE(whollyShown(1));
  EXPECT_FALSE(whollyShown(15));
  EXPECT_EQ(game.run("tap pannals.content.md1\nexpect selected 1\nreveal pannals.content.md15\n"), "");
  EXPECT_TRUE(whollyShown(15));
  for (const char* path : {"pannals.content.md5", "pannals.content.nn0", "pannals"}) {
    int status = 0;
    EXPECT_EQ(game.run(std::string("reveal ") + path + "\n", &status),
              std::string("error: line 1: ") + path + " is not an icon of a held item\n");
    EXPECT_EQ(status, 2);
  }
}

// Every icon of a long bar, one after another: some lie just past a whole
// drag's reach, and a short last move must not turn into a tap that selects.
TEST(PlayerCommands, RevealReachesEveryIconOfALongBarWithoutSelecting) {
  GameRun game;
  game.start();
  std::string script = std::string(GameRun::kIntoTheRooms) + "settle\n";
  std::vector<int> ids;
  for (int id = 1; ids.size() < 30; ++id)
    if (game::items::valid(id) && id != 5) ids.push_back(id);
  for (int id : ids) script += "call subtakeInv " + std::to_string(id) + "\nsettle\n";
  ASSERT_EQ(game.run(script), "");
  auto& root = dynamic_cast<game::Ads&>(*game.platform().runtime().root());
  const rt::Rect window = root.inventory.bar()->childByName("view")->bounds();
  // From either end of the bar to each icon, so that the drags start from many places.
  std::vector<int> visits;
  for (int id : ids) visits.insert(visits.end(), {ids.front(), id, ids.back(), id});
  for (int id : visits) {
    std::string path = "pannals.content.md" + std::to_string(id);
    EXPECT_EQ(game.run("reveal " + path + "\nexpect selected 0\n"), "") << path;
    rt::Rect icon = root.inventory.icon(id)->bounds();
    EXPECT_TRUE(icon.y >= window.y && icon.bottom() <= window.bottom()) << path;
  }
}

}  // namespace
