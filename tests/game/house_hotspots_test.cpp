// Pick-ups and state clips where the house puts them, played through the
// whole game as a player would: in a zoomed view, on a room frame, inside an
// inner zoom; and after the game is sent to the background and continued.
#include <gtest/gtest.h>

#include <string>

#include "runtime/movie_clip.h"
#include "tests/support/game_run.h"

namespace {

using testing_support::GameRun;

// Each tap is followed by a settle so that the next one meets a room at rest. The walk starts in
// the first room and ends on f4; one more Right leads to f5.
const std::string kToShrine = "tap Left_btn\nsettle\ntap Right_btn\nsettle\ntap Right_btn\nsettle\ntap Right_btn\nsettle\n";
const std::string kToStoreroom = kToShrine + "tap Right_btn\nsettle\n";
// The wait and the frames pass the intro before loadbtn can be tapped.
const std::string kContinue = "wait 5000\nframes 251\ntap loadbtn\nsettle\n";

// The first clip of class `name` on the display, depth first.
rt::MovieClip* findClass(rt::DisplayObject* at, const std::string& name) {
  // A clip is tested before its children, so the outermost match on a branch wins. A null `at`
  // fails both casts and gives null.
  if (auto* clip = dynamic_cast<rt::MovieClip*>(at); clip && name == clip->className()) return clip;
  if (auto* c = dynamic_cast<rt::Container*>(at))
    for (const auto& child : c->children())
      if (rt::MovieClip* found = findClass(child.get(), name)) return found;
  return nullptr;
}

// Input is off while the item flies to the bar, hence the settle before the next tap. Two Left
// taps leave the room and return to it, which rebuilds the view before the stick is looked for
// again. The deactivate then writes the save that the second start continues.
TEST(HouseHotspots, TheStickOnTheFlowerBedIsTakenOnceAndStaysGoneAfterAContinue) {
  GameRun game;
  game.start("ARM");
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "settle\n"
                     "tap @Symbol26_123.m1\nsettle\n"
                     "expect @Symbol173copy_128.stick input true\n"
                     "tap @Symbol173copy_128.stick\n"
                     "expect flag stick_taken true\nexpect inventory 3\nexpect field input false\n"
                     "settle\nexpect field input true\nexpect pannals.content.md3 y 84\n"
                     "tap @Symbol10_549.Down_btn\nsettle\ntap Left_btn\nsettle\ntap Left_btn\nsettle\n"
                     "tap @Symbol26_123.m1\nsettle\nexpect @Symbol173copy_128.stick visible false\n"
                     "deactivate\n"),
            "");
  game.start("ARM");
  // The continue leads back to the room but not into the zoomed view, so m1 is tapped again before
  // the stick is checked.
  EXPECT_EQ(game.run(kContinue + "expect inventory 3\n"
                     "tap @Symbol26_123.m1\nsettle\nexpect @Symbol173copy_128.stick visible false\n"),
            "");
}

TEST(HouseHotspots, TheFuseBoxOpensAndSwitchesInTheStoreroomAndIsFoundSoAfterAContinue) {
  GameRun game;
  game.start("ARM");
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "settle\n" + kToStoreroom +
                     "expect . label f5\n"
                     "tap @Symbol166_246.w2\nexpect flag click12 true\nexpect @Symbol166_246 frame 2\n"
                     "tap @Symbol166_246.cc\nexpect flag click13 true\nexpect @Symbol166_246 frame 3\n"
                     "expect field input true\ndeactivate\n"),
            "");
  game.start("ARM");
  // No walk is needed: the save brings back f5 itself, and the box is built straight on frame 3
  // from what was saved.
  EXPECT_EQ(game.run(kContinue + "expect . label f5\nexpect @Symbol166_246 frame 3\n"), "");
}

// The flags are set by script instead of playing the altar and the drawer. Going Right and back
// Left makes the clips afresh, so that they take their look from the flags.
TEST(HouseHotspots, TheShrinesCandlesAndBrassPlateShowWhatWasDoneAtTheAltarAndTheDrawer) {
  GameRun game;
  game.start();
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "settle\n" + kToShrine +
                     "expect . label f4\nexpect @Symbol6_182 frame 1\nexpect @Symbol20_196 frame 1\n"
                     "set flag skull_hit true\nset flag knife_hit true\n"
                     "tap Right_btn\nsettle\ntap Left_btn\nsettle\n"
                     "expect @Symbol6_182 frame 2\nexpect @Symbol20_196 frame 2\n"
                     "expect @Symbol260_513 frame 3\nexpect @Symbol259_506 frame 3\n"),
            "");
}

TEST(HouseHotspots, TheSolvedDragPuzzleReturnsFromItsZoomAndOffersItsFourObjects) {
  GameRun game;
  game.start();
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "settle\n" + kToShrine +
                     "tap Left_btn\nsettle\ntap Right_btn\nsettle\nexpect . label f3\n"
                     "tap @Symbol39_653.m8\nsettle\ntap @Symbol327_748.m1\nsettle\nexpect zoom 8 1\n"
                     "set flag done1 true\n"),
            "");
  // The drag puzzle, solved, sends its area to frame 3.
  rt::MovieClip* panel = findClass(game.platform().runtime().root(), "Symbol80_752");
  ASSERT_NE(panel, nullptr);
  // This stands in for the puzzle's own hand-over. Arriving on frame 3 closes zoom 8 and takes the
  // panel on to frame 4, where the objects can be tapped.
  panel->gotoAndStop(3);
  // A new item goes to the front of the list: the knife, 76, is taken first and ends last, and
  // yellow3, taken last, leads as 75.
  EXPECT_EQ(game.run("expect zoom 8 0\nexpect @Symbol80_752 frame 4\n"
                     "expect @Symbol80_752.knife input true\nexpect @Symbol80_752.yellow3 input true\n"
                     "tap @Symbol80_752.knife\nexpect inventory 76\nsettle\n"
                     "tap @Symbol80_752.yellow1\nsettle\ntap @Symbol80_752.yellow2\nsettle\n"
                     "tap @Symbol80_752.yellow3\nsettle\nexpect inventory 75 74 73 76\n"),
            "");
}

}  // namespace
