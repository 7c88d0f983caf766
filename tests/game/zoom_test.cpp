// Zoomable places played headless: a continued game opens zoomed where it was
// left, the wheel socket's gate, and taps that come too early or too late.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "game/shell/zoom_container.h"
#include "game/shell/zoom_table.h"
#include "game/state/my_var.h"
#include "tests/support/game_run.h"

namespace {

using testing_support::GameRun;

constexpr const char* kIntoTheStudy = "tap Left_btn\nsettle\ntap Right_btn\nsettle\ntap Right_btn\nsettle\nexpect . label f3\n";
constexpr const char* kContinueZoomed = "wait 5000\nframes 251\ntap loadbtn\n";

// Searches the display tree depth first and returns the first zoom container whose class name is
// the symbol, or nullptr. The tree keeps ownership, so the pointer must not be used after the game
// is started again.
game::ZoomContainer* container(GameRun& game, const std::string& symbol) {
  // A std::function, because the lambda has to call itself by name for the nested levels.
  std::function<game::ZoomContainer*(const rt::Container&)> find = [&](const rt::Container& in) -> game::ZoomContainer* {
    for (const auto& kid : in.children()) {
      if (auto* z = dynamic_cast<game::ZoomContainer*>(kid.get()); z && symbol == z->className()) return z;
      if (auto* c = dynamic_cast<rt::Container*>(kid.get()))
        if (game::ZoomContainer* z = find(*c)) return z;
    }
    return nullptr;
  };
  return find(*game.platform().runtime().root());
}

// An unknown name reads false, so a misspelt flag would keep its area offered for good.
TEST(Zoom, EveryFlagOfTheTableIsABooleanProgressFlag) {
  for (const game::ZoomContainerRow& row : game::zoomContainers())
    for (const game::ZoomAreaRow& area : row.areas) {
      std::vector<std::string> names = area.doneWhen;
      // An empty name means the area has no such gate. Looking it up would fail the test as an
      // unknown flag.
      if (!area.tappableOnceSet.empty()) names.push_back(area.tappableOnceSet);
      for (const std::string& name : names) {
        auto v = game::MyVar::startValue(name);
        EXPECT_TRUE(v && std::holds_alternative<bool>(*v)) << row.symbol << ": " << name;
      }
    }
}

// Each room shows an arrow only where a room lies behind it: walking the house
// left to right, every shown arrow leads on, and no arrow is left that does nothing.
TEST(Zoom, EveryRoomShowsOnlyTheArrowsThatLeadSomewhere) {
  struct Room {
    const char* label;
    bool left, right, up;
  };
  const Room rooms[] = {{"main", true, false, false}, {"f1", true, true, false}, {"f2", true, true, false},
                        {"f3", true, true, false},   {"f4", true, true, false}, {"f5", true, false, false}};
  GameRun game;
  game.start();
  std::string script = std::string(GameRun::kIntoTheRooms) + "settle\n";
  auto shows = [](const char* arrow, bool on) { return std::string("expect ") + arrow + " visible " + (on ? "true" : "false") + "\n"; };
  for (const Room& room : rooms) {
    script += std::string("expect . label ") + room.label + "\n" + shows("Left_btn", room.left) +
              shows("Right_btn", room.right) + shows("Up_btn", room.up);
    if (room.label != std::string("f5"))
      script += room.label == std::string("main") ? "tap Left_btn\nsettle\n" : "tap Right_btn\nsettle\n";
  }
  EXPECT_EQ(game.run(script), "");
}

// Every area of every place, in a new game: a tap on its look (nothing else
// catches it) zooms it, and the back button brings the room view back.
TEST(Zoom, EveryAreaOfTheHouseZoomsAndReturns) {
  GameRun game;
  game.start();
  // click15 opens the gate on the second area of Symbol327_748, which the loop below could not
  // zoom otherwise.
  ASSERT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "settle\nset flag click15 true\n"), "");
  const std::map<std::string, std::pair<std::string, std::string>> places = {
      // container: the arrows from the room before, and the outer area an inner place lies in
      {"Symbol26_123", {"", ""}},
      {"Symbol42_831", {"tap Left_btn\n", ""}},
      {"Symbol29_550", {"tap Right_btn\n", ""}},
      {"Symbol39_653", {"tap Right_btn\n", ""}},
      {"Symbol313_708", {"", "Symbol39_653.m4"}},
      {"Symbol327_748", {"", "Symbol39_653.m8"}},
      {"Symbol28_505", {"tap Right_btn\n", ""}},
  };
  // The order is part of the test: each arrow is relative to the room the place before it ended
  // in. Iterating over the map would sort by name, put Symbol28_505 second and walk into the wrong
  // rooms.
  for (const char* symbol : {"Symbol26_123", "Symbol42_831", "Symbol29_550", "Symbol39_653", "Symbol313_708",
                             "Symbol327_748", "Symbol28_505"}) {
    const auto& [arrive, host] = places.at(symbol);
    const game::ZoomContainerRow* row = nullptr;
    for (const game::ZoomContainerRow& r : game::zoomContainers())
      if (r.symbol == symbol) row = &r;
    ASSERT_NE(row, nullptr) << symbol;
    std::string script = arrive + "settle\n";
    std::string outer = host.empty() ? "" : "tap @" + host + "\nsettle\n";
    // An inner place has its own back button, which leaves only the inner zoom. The outer one then
    // needs the other button.
    std::string back = host.empty() ? "@Symbol10_549.Down_btn" : "@Symbol79_747.Down_btn";
    for (size_t i = 1; i <= row->areas.size(); ++i) {
      std::string area = "@" + std::string(symbol) + ".m" + std::to_string(i);
      // The expected pair is outer area, then inner area. Area 5 of an outer place gives "5 0";
      // area 2 inside Symbol39_653.m8 gives "8 2". Only the last character of the host is read, so
      // a host area must have a one-digit number.
      std::string index = host.empty() ? std::to_string(i) + " 0" : host.substr(host.size() - 1) + " " + std::to_string(i);
      script += outer + "tap " + area + "\nsettle\nexpect zoom " + index + "\nexpect " + area + " frame 2\n" +
                "tap " + back + "\nsettle\nexpect " + area + " frame 1\n";
      // The outer zoom is closed after each inner area, because the next pass opens it again and
      // the next room's arrow is tapped from the room view.
      if (!host.empty()) script += "tap @Symbol10_549.Down_btn\nsettle\n";
      script += "expect zoom 0 0\n";
    }
    EXPECT_EQ(game.run(script), "") << symbol;
  }
}

TEST(Zoom, AGameLeftZoomedContinuesZoomedAndReturnsNormally) {
  GameRun game;
  game.start("ARM");
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "settle\ntap @Symbol26_123.m5\nsettle\n" +
                     "deactivate\nexpect store TopCount 5\nexpect store HitClip true\n"),
            "");

  game.start("ARM");
  EXPECT_EQ(game.run(std::string(kContinueZoomed) +
                     "expect . label main\nexpect zoom 5 0\nexpect flag HitClip true\n"
                     "expect @Symbol26_123.m5 frame 2\nexpect @Symbol26_123.#6 class HallArea_m5\n"
                     "expect Left_btn visible false\nexpect Right_btn visible false\n"
                     "expect @Symbol10_549.Down_btn visible true\nexpect @Symbol26_123.m1 input false\n"
                     "tap @Symbol10_549.Down_btn\nsettle\n"
                     "expect zoom 0 0\nexpect flag HitClip false\nexpect @Symbol26_123.m5 frame 1\n"
                     "expect Left_btn visible true\nexpect Right_btn visible false\n"
                     "expect @Symbol10_549.Down_btn visible false\n"
                     "tap @Symbol26_123.m5\nsettle\nexpect zoom 5 0\n"),
            "");
}

TEST(Zoom, AGameLeftInANestedZoomContinuesWithTheInnerBackButton) {
  GameRun game;
  game.start("ARM");
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "settle\n" + kIntoTheStudy +
                     "tap @Symbol39_653.m4\nsettle\ntap @Symbol313_708.m2\nsettle\n"
                     "deactivate\nexpect store TopCount 4\nexpect store TopCount1 2\n"),
            "");

  game.start("ARM");
  EXPECT_EQ(game.run(std::string(kContinueZoomed) +
                     "expect . label f3\nexpect zoom 4 2\n"
                     "expect @Symbol39_653.m4 frame 2\nexpect @Symbol313_708.m2 frame 2\n"
                     "expect @Symbol79_747.Down_btn visible true\nexpect @Symbol10_549.Down_btn visible false\n"
                     "expect Left_btn visible false\nexpect Right_btn visible false\n"
                     "tap @Symbol79_747.Down_btn\nsettle\n"
                     "expect zoom 4 0\nexpect @Symbol313_708.m2 frame 1\nexpect @Symbol39_653.m4 frame 2\n"
                     "expect @Symbol10_549.Down_btn visible true\nexpect Left_btn visible false\n"
                     "tap @Symbol10_549.Down_btn\nsettle\n"
                     "expect zoom 0 0\nexpect Left_btn visible true\nexpect Right_btn visible true\n"),
            "");
}

TEST(Zoom, TheWheelSocketIsOfferedTheMomentItsCoverOpens) {
  GameRun game;
  game.start();
  // The tap on m2 comes while click15 is still false, so the zoom must stay at 8 0 and not become
  // 8 2.
  ASSERT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "settle\n" + kIntoTheStudy +
                     "tap @Symbol39_653.m8\nsettle\ntap @Symbol327_748.m2\nsettle\nexpect zoom 8 0\n"),
            "");
  game::ZoomContainer* machine = container(game, "Symbol327_748");
  ASSERT_NE(machine, nullptr);
  EXPECT_TRUE(machine->offered(1));
  EXPECT_FALSE(machine->offered(2));

  // The cover's last frame sets click15 and asks its container to offer the areas again.
  game::MyVar::click15 = true;
  machine->clipFuns1();
  EXPECT_TRUE(machine->offered(2));
  // The cue and the tap are checked together, so an area that looks open but ignores taps fails,
  // and so does the reverse.
  EXPECT_EQ(game.run("expect @Symbol327_748.m2.cue visible true\ntap @Symbol327_748.m2\nsettle\nexpect zoom 8 2\n"), "");

  // Once the socket has its gears, the area is done and stays inert.
  game::MyVar::wheel_hit = true;
  // The game is still zoomed at 8 2 when the flag changes. The inner back button leads to 8 0, and
  // the tap that worked before must now leave it there.
  EXPECT_EQ(game.run("tap @Symbol79_747.Down_btn\nsettle\nexpect zoom 8 0\ntap @Symbol327_748.m2\nsettle\nexpect zoom 8 0\n"), "");
  EXPECT_FALSE(machine->offered(2));
}

TEST(Zoom, ATapTooEarlyOrOnAnAreaDoneMeanwhileChangesNothing) {
  GameRun game;
  game.start();
  // There is no settle after this tap, so the zoom is still pending when the checks below run.
  ASSERT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "settle\ntap @Symbol26_123.m4\n"), "");
  game::ZoomContainer* hall = container(game, "Symbol26_123");
  ASSERT_NE(hall, nullptr);
  EXPECT_TRUE(hall->zooming());
  EXPECT_FALSE(hall->offered(4));
  // A second tap inside the 10 ms: the handler is gone already.
  EXPECT_EQ(game.run("tap @Symbol26_123.m4\nexpect zoom 0 0\nexpect @Symbol26_123.m4 frame 1\n"
                     "wait 10\nexpect zoom 4 0\nexpect @Symbol26_123.m4 frame 2\n"
                     "tap @Symbol10_549.Down_btn\nsettle\nexpect zoom 0 0\nwait 100\nexpect zoom 0 0\n"),
            "");
  EXPECT_FALSE(hall->zooming());

  // The tool shelf emptied by something else while it was still offered.
  ASSERT_TRUE(hall->offered(4));
  // The flags are set without asking the container to offer its areas again, so area 4 still takes
  // the tap and the tap itself has to notice that it is done.
  game::MyVar::shape2_taken = true;
  game::MyVar::buget_taken = true;
  EXPECT_EQ(game.run("tap @Symbol26_123.m4\nsettle\nexpect zoom 0 0\nexpect @Symbol26_123.m4 frame 1\n"), "");
  // A refused tap must not leave the container marked as zooming.
  EXPECT_FALSE(hall->zooming());
}

}  // namespace
