// Saving, continuing in a second run, play again, and the lifecycle on ARM
// and other processors.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "runtime/movie_clip.h"
#include "game/shell/ads.h"
#include "tests/support/game_run.h"
#include "tests/support/log_capture.h"

namespace {

using testing_support::GameRun;

// Plays in one run, saves through deactivate and goes on in a second run over the same storage.
// The numbers agree with each other: the countdown starts at 420 and 358 are left, so 62 seconds
// have gone, shown as 01:02, at 7 points each for a score of 434. Frame 7 is the room labelled f3.
TEST(SaveContinue, AGameSavedInTheStudyContinuesThereWithEverythingBack) {
  GameRun game;
  game.start("ARM");
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) +
                     "call subtakeInv 12\nwait 500\ncall subtakeInv 16\nwait 500\n"
                     "set flag key1_taken true\nset flag hook_taken true\nset flag axe_taken true\nset flag axe_hit true\n"
                     "set flag skull_taken true\nset flag skull_hit true\nset flag IconCount 2\n"
                     "tap Left_btn\ntap Right_btn\ntap Right_btn\nexpect . label f3\n"
                     "wait 61000\n"
                     "print field score\nprint field timeCnt\nprint tmt.timer_txt text\n"
                     "deactivate\nexpect store lastFrame 7\nexpect store axe_hit true\n"),
            "434\n358\n01:02\n");

  game.start("ARM");  // the application is started again
  // The wait and the 251 frames pass the intro to the title, where loadbtn shows frame 2 if there
  // is a game to continue and frame 1 if not. The items come back newest first, 16 before 12, and
  // the clocks go on from the saved values: one more second gives 01:03 and 357.
  EXPECT_EQ(game.run("wait 5000\nframes 251\nexpect loadbtn frame 2\ntap loadbtn\n"
                     "expect . label f3\nexpect inventory 16 12\nexpect flag axe_hit true\n"
                     "expect flag skull_taken true\nexpect flag stick_taken false\nexpect flag IconCount 2\n"
                     "expect tmt.timer_txt text 01:02\nexpect field score 434\nexpect field timeCnt 358\n"
                     "expect field once true\nwait 1000\nexpect tmt.timer_txt text 01:03\nexpect field timeCnt 357\n"),
            "");
}

TEST(SaveContinue, DeactivateBeforeTheRoomsSavesNothing) {
  GameRun game;
  game.start("ARM");
  // play_btn has been tapped but the rooms not entered, so there is no game yet to save and
  // neither key is written.
  EXPECT_EQ(game.run("wait 5000\nframes 251\ntap play_btn\ndeactivate\nexpect store lastFrame missing\n"
                     "expect store score missing\n"),
            "");
}

TEST(SaveContinue, PlayAgainClearsTheStoreAndEveryFlag) {
  GameRun game;
  game.start("ARM");
  // Saves a game with a flag set first, so that there is something in the store and in the flags
  // for play again to clear.
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) +
                     "set flag axe_hit true\ntap Left_btn\ndeactivate\nactivate\n"
                     "call allremovedfuns\n"),
            "");
  auto& root = *game.platform().runtime().root();
  root.gotoAndStop("finalpages");
  // Cleared means back at the start values, which are not all zero: bgf is 1 and pframe is f1. The
  // key lastFrame goes from the store altogether, while the flag of that name reads 0, and loadbtn
  // is back on frame 1.
  EXPECT_EQ(game.run("expect field gametimeStart false\ntap again_btn\nexpect . label playpage\n"
                     "expect loadbtn frame 1\nexpect store lastFrame missing\nexpect flag axe_hit false\n"
                     "expect flag bgf 1\nexpect flag lastFrame 0\nexpect flag pframe f1\nexpect inventory \n"),
            "");
}

TEST(SaveContinue, AnInnerZoomComesBackOnContinue) {
  struct Case {
    const char* why;
    const char* before;  // from the Study's room view: flags, then the taps into the zoom
    // The outer and the inner index, matching the taps: m4 then m1 gives "4 1", m8 then m2 gives
    // "8 2".
    const char* zoom;
    const char* shown;  // the object that shows the inner zoomed view, on frame 2
  };
  const Case cases[] = {
      {"the padlock of the cabinet corner", "tap @Symbol39_653.m4\nsettle\ntap @Symbol313_708.m1\nsettle\n", "4 1",
       "@Symbol313_708.m1"},
      {"the wheel socket behind its opened cover",
       "set flag click15 true\ntap @Symbol39_653.m8\nsettle\ntap @Symbol327_748.m2\nsettle\n", "8 2", "@Symbol327_748.m2"},
  };
  for (const Case& c : cases) {
    GameRun game;
    game.start("ARM");
    EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "settle\ntap Left_btn\nsettle\ntap Right_btn\nsettle\n"
                       "tap Right_btn\nsettle\n" + c.before + "expect zoom " + c.zoom + "\ndeactivate\n"),
              "") << c.why;
    game.start("ARM");
    // Nothing is tapped but loadbtn in this run, so the room, both zoom levels and the inner view
    // have to come from the store; click15 is set in the first run only.
    EXPECT_EQ(game.run(std::string("wait 5000\nframes 251\ntap loadbtn\nsettle\nexpect . label f3\nexpect zoom ") + c.zoom +
                       "\nexpect " + c.shown + " frame 2\nexpect @Symbol79_747.Down_btn visible true\n"),
              "") << c.why;
  }
}

// Moving to another room stores lastFrame at once, while the other values wait for a save.
// Continuing then opens the right room with the score at 0, the countdown at 420 and an empty bar.
TEST(SaveContinue, AStoreWithOnlyTheLastRoomContinuesAsANewGameThere) {
  GameRun game;
  game.start("ARM");
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "tap Left_btn\nexpect store lastFrame 5\n"), "");
  game.start("ARM");  // ended without a save: only "lastFrame" reached the device
  EXPECT_EQ(game.run("wait 5000\nframes 251\nexpect loadbtn frame 2\ntap loadbtn\nexpect . label f1\n"
                     "expect field score 0\nexpect field timeCnt 420\nexpect inventory \nexpect tmt.timer_txt text 00:00\nexpect txt1 text 420\n"
                     "wait 1000\nexpect field timeCnt 419\nexpect nMc label \n"),
            "");
}

TEST(SaveContinue, ADamagedSavedGameOffersNoContinueAndIsKept) {
  GameRun game;
  {
    // Written before start(), so the run finds it in place. The end of the block closes the file,
    // which flushes it, before the game reads it.
    std::ofstream f(game.data() / "kestrin.json");
    f << "{\"format\": 1, \"values\": {\"lastFrame\": {\"int\": 7";  // cut off mid-write
  }
  game.start("ARM");
  EXPECT_EQ(game.run("wait 5000\nframes 251\nexpect loadbtn frame 1\n"), "");
  EXPECT_TRUE(std::filesystem::exists(game.data() / "kestrin.json.damaged"));
}

// Saved games written by hand, by an older build or by someone else: each either continues with
// the damaged values at their start values (one debug line naming them) or offers no continue.
struct StoreCase {
  const char* what;
  const char* values;  // the saved game's "values" object, without braces
  const char* script;  // run after the title shows
  const char* dropped;  // in the debug line, or "" for none
};

TEST(SaveContinue, StoredValuesOutsideTheirRangeContinueAtTheirStartValues) {
  // Several numbers sit on edges. 2147483647 is the largest int, so one more step would overflow.
  // 306783378 seconds at 7 points make 2147483646, and the next second would pass the limit, so
  // clock and score hold. 4294967300 is 2^32 + 4 and cut to 32 bits would pass for room 4. The
  // stored type counts too: room 7 kept as a "number" offers no continue.
  const std::vector<StoreCase> cases = {
      {"a huge countdown", R"("lastFrame": {"int": 6}, "timeCnt": {"number": 1e300})",
       "tap loadbtn\nexpect field timeCnt 420\nwait 1000\nexpect txt1 text 419\n", "timeCnt"},
      {"an endless countdown", R"("lastFrame": {"int": 6}, "timeCnt": {"number": "inf"})",
       "tap loadbtn\nexpect field timeCnt 420\n", "timeCnt"},
      {"a countdown that is no number", R"("lastFrame": {"int": 6}, "timeCnt": {"number": "nan"})",
       "tap loadbtn\nexpect field timeCnt 420\n", "timeCnt"},
      {"a negative countdown", R"("lastFrame": {"int": 6}, "timeCnt": {"int": -5})",
       "tap loadbtn\nexpect field timeCnt 420\n", "timeCnt"},
      {"a countdown that is text", R"("lastFrame": {"int": 6}, "timeCnt": {"text": "12"})",
       "tap loadbtn\nexpect field timeCnt 420\n", "timeCnt"},
      {"a good countdown", R"("lastFrame": {"int": 6}, "timeCnt": {"int": 12})",
       "tap loadbtn\nexpect field timeCnt 12\nexpect . label f2\n", ""},
      {"a clock about to overflow", R"("lastFrame": {"int": 6}, "timerunss": {"int": 2147483647})",
       "tap loadbtn\nexpect field timerunss 0\nwait 1000\nexpect field timerunss 1\n", "timerunss"},
      {"a score about to overflow", R"("lastFrame": {"int": 6}, "score": {"int": 2147483647})",
       "tap loadbtn\nexpect field score 0\nwait 1000\nexpect field score 7\n", "score"},
      {"a 64-bit score", R"("lastFrame": {"int": 6}, "score": {"int": 4294967295})",
       "tap loadbtn\nexpect field score 0\n", "score"},
      {"the clock at its last second", R"("lastFrame": {"int": 6}, "timerunss": {"int": 306783378}, "score": {"int": 2147483646})",
       "tap loadbtn\nwait 3000\nexpect field timerunss 306783378\nexpect field score 2147483646\n", ""},
      {"a 64-bit room", R"("lastFrame": {"int": 4294967300})", "expect loadbtn frame 1\n", ""},
      {"a room as a whole number", R"("lastFrame": {"number": 7})", "expect loadbtn frame 1\n", ""},
      {"an unknown selected icon", R"("lastFrame": {"int": 6}, "ans": {"int": 4096})",
       "tap loadbtn\nexpect field ans 0\n", "ans"},
      {"an order list that is text", R"("lastFrame": {"int": 6}, "array": {"text": "12"})",
       "tap loadbtn\nexpect inventory \n", "array"},
      {"a zoom index beyond an int", R"("lastFrame": {"int": 6}, "TopCount": {"int": 4294967296})",
       "tap loadbtn\nexpect flag TopCount 0\n", "TopCount"},
      {"a stack count that is no number", R"("lastFrame": {"int": 6}, "IconCount": {"number": "nan"})",
       "tap loadbtn\nexpect flag IconCount 0\n", "IconCount"},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameRun game;
    {
      std::ofstream f(game.data() / "kestrin.json");
      f << "{\"format\": 1, \"values\": {" << c.values << "}}";
    }
    game.start("ARM");
    testing_support::LogCapture log;
    EXPECT_EQ(game.run(std::string("wait 5000\nframes 251\n") + c.script), "");
    // The log tells a dropped value from an accepted one where the field looks the same: TopCount
    // at 2^32 would also read 0 if it were cut to 32 bits.
    if (*c.dropped) {
      EXPECT_TRUE(log.has("out of range read as new: " + std::string(c.dropped))) << testing::PrintToString(log.lines);
    } else {
      // Neither a good value nor a refused continue may log a line about the saved game.
      EXPECT_FALSE(log.has("saved game:")) << testing::PrintToString(log.lines);
    }
  }
}

// 1e300 written out would take 301 digits, and -9.3e18 lies just below the smallest 64-bit
// integer, so neither fits an integer conversion; 419 is whole and prints without decimals.
TEST(SaveContinue, CountdownTextStaysShortForAnyValue) {
  EXPECT_EQ(game::Ads::formatCount(std::nan("")), "NaN");
  EXPECT_EQ(game::Ads::formatCount(HUGE_VAL), "Infinity");
  EXPECT_EQ(game::Ads::formatCount(-HUGE_VAL), "-Infinity");
  EXPECT_EQ(game::Ads::formatCount(1e300), "1e+300");
  EXPECT_EQ(game::Ads::formatCount(-9.3e18), "-9.3e+18");
  EXPECT_EQ(game::Ads::formatCount(419), "419");
  EXPECT_EQ(game::Ads::formatCount(2.5), "2.5");
}

struct LifecycleCase {
  const char* arch;
  const char* afterDeactivate;  // what sounds and what the store holds
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

// The four lines printed are the sounds after deactivate, the stored timerunss, the running
// timerunss three seconds later and the sounds after activate. ARM has an empty line, then 2 and
// 2, because the clock stood still; x64 counts on, 2 + 3 = 5.
TEST_P(Lifecycle, DeactivateStopsSoundAndSavesOnlyOnArm) {
  GameRun game;
  game.start(GetParam().arch);
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) +
                     "wait 2000\ndeactivate\nprint sounds\nprint store timerunss\nwait 3000\nprint field timerunss\n"
                     "activate\nprint sounds\n"),
            GetParam().afterDeactivate);
}

INSTANTIATE_TEST_SUITE_P(Architectures, Lifecycle,
                         ::testing::Values(
                             // ARM: music stops, the game is saved, the clocks hold; the stage's activate resumes.
                             LifecycleCase{"ARM", "\n2\n2\nbgSound\n"},
                             // Elsewhere nothing is bound: music goes on, nothing saved, the clock counts.
                             LifecycleCase{"x64", "bgSound\nmissing\n5\nbgSound\n"}));

TEST(SaveContinue, BackKeyOnArmLeavesWithTheGameSaved) {
  GameRun game;
  game.start("ARM");
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "key back\ndeactivate\nexpect store lastFrame 4\n"), "");
}

}  // namespace

namespace {

TEST(SaveContinue, ClosingTheWindowSavesLikeTheExitControlOnAnyProcessor) {
  testing_support::GameRun game;
  game.start("x64");  // no deactivate handlers here: the close is the only save
  EXPECT_EQ(game.run(std::string(testing_support::GameRun::kIntoTheRooms) + "tap Left_btn\nwait 3000\n"), "");
  // Raised by hand in place of a window being closed. lastFrame may reach the store on a room
  // change alone, so it is timerunss, 3 after three seconds, that shows a full save.
  game.platform().runtime().application().raise(rt::AppEvent::Exiting);
  EXPECT_EQ(game.run("expect store lastFrame 5\nexpect store timerunss 3\n"), "");
}

}  // namespace
