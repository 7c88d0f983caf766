// The state clips pick their look from the flags each time they are made:
// tables of flags to frames and children, the clue markers, the passages and
// the two plain-tap clips. Each clip is drawn inline with just the frames and
// children its code uses, and runs in the real game's root.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/house_spot.h"

namespace {

using game::MyVar;
using testing_support::HouseSpot;

// A clip of `frames` frames whose named children are 60 x 60 squares side by side on every frame.
std::string stateArt(const std::string& name, int frames, const std::vector<std::string>& children) {
  std::string placements;
  // Squares 60 wide placed 80 apart leave gaps of 20: three children start at x 100, 180 and 260.
  // They never overlap, so a tap on one cannot land on another.
  int x = 100;
  for (const std::string& c : children) {
    // The comma goes before each child but the first, as JSON allows none after the last. Names
    // are pasted in unescaped, so they must hold no quotes or backslashes.
    if (!placements.empty()) placements += ", ";
    placements += R"({"symbol": "Square", "name": ")" + c + R"(", "x": )" + std::to_string(x) + R"(, "y": 100})";
    x += 80;
  }
  // The placements give no frame range, which puts the children on every frame. With no children
  // the list is empty and the clip has bare frames.
  return R"([{"name": ")" + name + R"(", "frames": )" + std::to_string(frames) + R"(, "layers": [{"placements": [)" +
         placements + R"(]}]}, {"name": "Square", "layers": [{"placements": [{"rect": [0, 0, 60, 60], "fill": "#888"}]}]}])";
}

// Only turns flags on; a flag that is not listed keeps the value it had.
void setFlags(const std::vector<std::string>& flags) {
  for (const std::string& f : flags) MyVar::setFlag(f, true);
}

// One row of the look table: the clip to draw, the flags to set and the look expected. The
// children drawn are those in hidden and shown together, so a child that the clip's code relies on
// must stand in one of the two.
struct LookCase {
  const char* name;
  const char* clip;
  int frames;
  std::vector<std::string> flags;
  int frame;                        // the look it shows
  std::vector<std::string> hidden = {};  // children hidden on that look
  std::vector<std::string> shown = {};
};

class StateLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(StateLook, ShowsTheLookItsFlagsChoose) {
  const LookCase& c = GetParam();
  std::vector<std::string> children = c.hidden;
  children.insert(children.end(), c.shown.begin(), c.shown.end());
  HouseSpot game(c.clip, stateArt(c.clip, c.frames, children));
  setFlags(c.flags);
  // The clip was first made before the flags were set. The revisit makes it again, and this time
  // its code reads them.
  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), c.frame);
  for (const std::string& h : c.hidden) EXPECT_FALSE(game.find(h)->visible()) << h;
  for (const std::string& s : c.shown) EXPECT_TRUE(game.find(s)->visible()) << s;
}

// Several rows set flags that must not count yet. For the gate, mug_hit leads to frame 3, click8
// added to it to 4, chain_hit to 5 and val1_hit to 6. GateBowlFilled lacks click8 and so stays at
// 3 despite the later two, and GateNoBowl lacks mug_hit and stays at 1 despite the other three.
// The row names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Tables, StateLook,
    ::testing::Values(
        // three looks
        LookCase{"DoorUntouched", "Symbol14_564", 4, {"puzzle", "sword_taken"}, 1},
        LookCase{"DoorBroken", "Symbol14_564", 4, {"axe_hit", "sword_taken"}, 3},
        LookCase{"DoorOpen", "Symbol14_564", 4, {"axe_hit", "puzzle", "sword_taken"}, 4},
        LookCase{"WallFrame", "Symbol15_572", 3, {"hammer_hit"}, 3},
        LookCase{"SafeOneTaken", "Symbol18_596", 3, {"rip", "spanner_taken"}, 3, {"spanner"}, {"symbol"}},
        LookCase{"DrawerBothTaken", "Symbol259_506", 3, {"knife_hit", "magnet_taken", "letter_taken"}, 3, {"magnet", "letter"}},
        LookCase{"AltarKnifeThere", "Symbol260_513", 3, {"skull_hit"}, 3, {}, {"knife"}},
        LookCase{"AltarUntouched", "Symbol260_513", 3, {"knife_taken"}, 1},
        LookCase{"Strongbox", "Symbol261_540", 3, {"crowdone"}, 3},
        LookCase{"TokenBox", "Symbol27_806", 3, {"chessdone", "wheel3_taken"}, 3, {"wheel3"}},
        LookCase{"Cupboard", "Symbol36_913", 3, {"hammers_hit"}, 3, {}, {"wheel4"}},
        LookCase{"GridCabinet", "Symbol95_611", 3, {"num46", "weight_taken"}, 3, {"weight"}},
        LookCase{"ExitPanel", "Symbol4_162", 3, {"robert"}, 3},
        // six looks: each needs the ones before
        LookCase{"GateBowlFilled", "Symbol32_854", 6, {"mug_hit", "chain_hit", "val1_hit"}, 3},
        LookCase{"GateLeverPulled", "Symbol32_854", 6, {"mug_hit", "click8"}, 4},
        LookCase{"GateChainDown", "Symbol32_854", 6, {"mug_hit", "click8", "chain_hit"}, 5},
        LookCase{"GateLeft", "Symbol32_854", 6, {"mug_hit", "click8", "chain_hit", "val1_hit"}, 6},
        LookCase{"GateNoBowl", "Symbol32_854", 6, {"click8", "chain_hit", "val1_hit"}, 1},
        // two looks
        LookCase{"Plate", "Symbol20_196", 2, {"knife_hit"}, 2},
        LookCase{"Candles", "Symbol6_182", 2, {"skull_hit"}, 2},
        LookCase{"DoorLamp", "Symbol72_181", 2, {"key_hit"}, 2},
        LookCase{"ShelfPots", "Symbol344_903", 2, {"pots_taken"}, 2},
        LookCase{"ShelfGlass", "Symbol345_904", 2, {"glass_taken"}, 2},
        LookCase{"RoundDoorShut", "Symbol380_632", 2, {"puzzle"}, 1},
        // visibility
        LookCase{"Desk", "Symbol16_578", 2, {"paper2_taken"}, 1, {"paper2"}, {"paper1"}},
        LookCase{"TwinLocks", "Symbol24_704", 2, {"num3145"}, 1, {"mm"}, {"tt"}},
        LookCase{"TwinLocksBoth", "Symbol24_704", 2, {"num3145", "colordone"}, 1, {"mm", "tt"}},
        LookCase{"CoatRack", "Symbol264_528", 2, {"hook_taken"}, 1, {"hook"}},
        LookCase{"PanelDark", "Symbol31_742", 2, {}, 1, {"ll"}},
        LookCase{"PanelLit", "Symbol31_742", 2, {"puzzle"}, 1, {}, {"ll"}},
        LookCase{"ExitPanelPieces", "Symbol187_165", 1, {"piece1_hit", "piece3_hit"}, 1, {"d2", "d4"}, {"d1", "d3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StateLook, TheStopsOfTheFirstLookAreTheTablesOwn) {
  // The altar's frame 1 stops; the wall frame's is held by its zoom container.
  {
    // Its own scope ends this game before the next one is built. Neither clip is revisited or
    // given flags, so both are seen on the look they start with.
    HouseSpot altar("Symbol260_513", stateArt("Symbol260_513", 3, {}));
    EXPECT_FALSE(altar.spot().isPlaying());
  }
  HouseSpot frame("Symbol15_572", stateArt("Symbol15_572", 3, {}));
  EXPECT_TRUE(frame.spot().isPlaying());
}

TEST(StateLook, TheCoatRacksHookLosesItsHandCursorOnceTaken) {
  // Drawn by hand because stateArt has no way to set buttonMode. The art turns the hand cursor on,
  // so it can only go away through the clip's code.
  HouseSpot game("Symbol264_528", R"([{"name": "Symbol264_528", "frames": 2, "layers": [{"placements": [
      {"rect": [0, 0, 60, 60], "name": "hook", "fill": "#888", "buttonMode": true}]}]}])");
  EXPECT_TRUE(game.find("hook")->buttonMode());
  MyVar::hook_taken = true;
  // The flag alone changes nothing on a clip already made; it is read when the clip is made again.
  game.revisit();
  EXPECT_FALSE(game.find("hook")->buttonMode());
}

// --- clue markers ---

struct ClueCase {
  // A clue to be seen in one clip: needs lists the flags that must be set first, and clue names
  // the flag that showing it sets.
  const char* clip;
  int frames;
  std::vector<std::string> needs;
  int shownFrame;  // the frame that shows the clue
  const char* clue;
};

class ClueMarker : public ::testing::TestWithParam<ClueCase> {};

TEST_P(ClueMarker, SetsItsClueFlagWhenTheClueIsShownAndNotBefore) {
  const ClueCase& c = GetParam();
  HouseSpot game(c.clip, stateArt(c.clip, c.frames, {}));
  setFlags(c.needs);
  // A clue on frame 1 shows as soon as the clip is made with its flags, so a revisit is enough.
  // The others need a move to the zoomed frame, which allows a check that frame 1 does not set the
  // flag.
  if (c.shownFrame == 1) {
    game.revisit();
  } else {
    game.spot().gotoAndStop(1);
    EXPECT_FALSE(MyVar::flag(c.clue));
    game.spot().gotoAndStop(c.shownFrame);  // the zoom container shows the zoomed view
  }
  EXPECT_TRUE(MyVar::flag(c.clue));
}

// The clip names serve as test names here, so a clip can have one row only.
INSTANTIATE_TEST_SUITE_P(Clues, ClueMarker,
                         ::testing::Values(ClueCase{"Symbol14_564", 4, {}, 2, "hint9"}, ClueCase{"Symbol13_562", 3, {}, 2, "hint7"},
                                           ClueCase{"Symbol19_608", 3, {}, 2, "hint6"},
                                           ClueCase{"Symbol78_744", 2, {"puzzle"}, 1, "hint5"},
                                           ClueCase{"Symbol86_801", 1, {}, 1, "hint8"}),
                         [](const auto& info) { return std::string(info.param.clip); });

TEST(ClueMarker, TheGlassPanelKeepsItsClueUntilTheBoardIsSolved) {
  HouseSpot game("Symbol78_744", stateArt("Symbol78_744", 2, {}));
  // Same clip and same frame as its row in the table above, but without the puzzle flag: being on
  // frame 1 is not enough to set hint5.
  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 1);
  EXPECT_FALSE(MyVar::hint5);
}

TEST(SixLooks, TheZoomedViewBeforeTheGateOpensOnTheWayBeyondOnceTheChainIsDown) {
  HouseSpot game("Symbol32_854", stateArt("Symbol32_854", 6, {}));
  game.spot().gotoAndStop(2);
  EXPECT_EQ(game.spot().currentFrame(), 2);
  MyVar::chain_hit = true;
  // Leaves frame 2 so that the next call enters it anew, now with chain_hit set, and it moves on
  // to 6 by itself. mug_hit is not needed on this path, whereas a clip made without it stays on
  // frame 1, as GateNoBowl shows.
  game.spot().gotoAndStop(1);
  game.spot().gotoAndStop(2);
  EXPECT_EQ(game.spot().currentFrame(), 6);
}

// --- passages ---

struct PassageCase {
  // A clip that becomes a way to another room: the flags that open it, the frame where mm leads
  // on, the label of the room reached, and whether TopCount survives the move.
  const char* clip;
  int frames;
  std::vector<std::string> flags;
  int openFrame;      // where the passage is armed
  const char* room;
  bool zoomIndexKept;
};

class Passage : public ::testing::TestWithParam<PassageCase> {};

TEST_P(Passage, LeadsToItsRoomFromTheFrameThatShowsTheOpenWay) {
  const PassageCase& c = GetParam();
  HouseSpot game(c.clip, stateArt(c.clip, c.frames, {"mm"}));
  // A value other than 0, so that a reset can be told from a count left alone.
  MyVar::TopCount = 3;
  game.tap("mm");  // the way is shut: nothing happens
  EXPECT_EQ(game.root().currentLabel(), "main");
  setFlags(c.flags);
  game.revisit();
  // With no flags to read, the revisit cannot choose the open look, so the test moves the clip
  // there itself.
  if (c.flags.empty()) game.spot().gotoAndStop(c.openFrame);  // sent there by its holder
  // Stops here on a wrong frame, since a tap from there would say nothing about the open way.
  ASSERT_EQ(game.spot().currentFrame(), c.openFrame);
  EXPECT_FALSE(game.spot().isPlaying());
  game.tap("mm");
  EXPECT_EQ(game.root().currentLabel(), c.room);
  // Of the three ways only Symbol76_635 clears the count; the other two must leave the 3 as it
  // was.
  EXPECT_EQ(MyVar::TopCount, c.zoomIndexKept ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, Passage,
                         ::testing::Values(PassageCase{"Symbol14_564", 4, {"axe_hit", "puzzle", "sword_taken"}, 4, "f3", true},
                                           PassageCase{"Symbol380_632", 2, {"swap"}, 2, "f4", true},
                                           PassageCase{"Symbol76_635", 2, {}, 2, "f4", false}),
                         [](const auto& info) { return std::string(info.param.clip); });

// --- plain-tap clips ---

TEST(FuseBox, OpensThenSwitchesAndEachStepIsRemembered) {
  HouseSpot game("Symbol166_246", stateArt("Symbol166_246", 3, {"w2", "cc"}));
  // The child cc is drawn on all three frames of this art, so the tap does reach it; it is the
  // clip's code that must not react on frame 1.
  game.tap("cc");  // the door is still shut
  EXPECT_FALSE(MyVar::click13);
  game.tap("w2");
  EXPECT_TRUE(MyVar::click12);
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_FALSE(game.spot().isPlaying());
  // The clip made anew has to find frame 2 from click12 alone, as click13 is not set yet.
  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 2);
  game.tap("cc");
  EXPECT_TRUE(MyVar::click13);
  EXPECT_EQ(game.spot().currentFrame(), 3);
  // A clip left playing would have moved off its last frame by now.
  game.frames(3);
  EXPECT_EQ(game.spot().currentFrame(), 3);
  // With both flags set the later step wins and the clip opens on 3, not on 2.
  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 3);
  // Neither of the two steps may leave the game's input switched off.
  EXPECT_TRUE(game.root().inputOn());
}

TEST(SideTablePicture, SwingsAsideOnceAndStaysAside) {
  HouseSpot game("Symbol348_888", stateArt("Symbol348_888", 2, {"cc"}));
  EXPECT_EQ(game.spot().currentFrame(), 1);
  game.tap("cc");
  EXPECT_TRUE(MyVar::click7);
  EXPECT_EQ(game.spot().currentFrame(), 2);
  // Two frames would be enough for a running clip of this length to come round to frame 1.
  game.frames(2);
  EXPECT_EQ(game.spot().currentFrame(), 2);
  // Made anew, the clip must open on frame 2 from click7, without another tap.
  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 2);
}

}  // namespace
