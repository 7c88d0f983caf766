// The clips that open a close-up of their own inside a zoomed view: the
// strongbox and the token box (their puzzle hands over by playing them from
// frame 3) and the round door (its board sends it back to frame 2). Each runs
// in the real art inside a zoom chain, so the zoom back button is the
// wrapper's, three levels up.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/house_spot.h"

namespace {

using game::MyVar;
using testing_support::HouseSpot;

struct BoxCase {
  const char* clip;
  const char* solvedFlag;
  const char* prize;
  bool locksWhileOpening;
};

class SubCloseUp : public ::testing::TestWithParam<BoxCase> {};

TEST_P(SubCloseUp, OpensItsCloseUpOverTheZoomBackButtonAndClosesItAgain) {
  HouseSpot game = HouseSpot::zoomed(GetParam().clip);
  EXPECT_EQ(game.spot().currentFrame(), 1);
  game.tap("w2");
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_FALSE(game.spot().isPlaying());
  EXPECT_FALSE(game.zoomBack().visible());
  ASSERT_TRUE(game.reachable("Down_btn"));
  game.tap("Down_btn");
  EXPECT_EQ(game.spot().currentFrame(), 1);
  EXPECT_TRUE(game.zoomBack().visible());
  game.tap("w2");  // and again: the outer look was armed afresh
  EXPECT_EQ(game.spot().currentFrame(), 2);
}

TEST_P(SubCloseUp, TheSolvedPuzzleOpensTheBoxAndOffersItsPrizeOnceInputIsBack) {
  const BoxCase& c = GetParam();
  HouseSpot game = HouseSpot::zoomed(c.clip);
  game.tap("w2");
  // The puzzle on the close-up is solved: it sets its flag and plays the clip from frame 3.
  MyVar::setFlag(c.solvedFlag, true);
  game.root().DisabledFunc();
  game.spot().gotoAndPlay(3);
  EXPECT_TRUE(game.zoomBack().visible());
  EXPECT_FALSE(game.root().inputOn());
  game.frames(3);
  EXPECT_EQ(game.spot().currentFrame(), 6);
  EXPECT_FALSE(game.root().inputOn());
  game.frames(1);
  EXPECT_TRUE(game.root().inputOn());
  game.frames(1);
  EXPECT_EQ(game.spot().currentLabel(), "a3");
  game.frames(3);
  EXPECT_EQ(game.spot().currentFrame(), 8);
  EXPECT_TRUE(game.reachable(c.prize));

  // Later visits open on the solved look at once.
  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 8);
  EXPECT_TRUE(game.reachable(c.prize));
}

TEST_P(SubCloseUp, OnlyTheStrongboxLocksInputForItsOpening) {
  const BoxCase& c = GetParam();
  HouseSpot game = HouseSpot::zoomed(c.clip);
  MyVar::setFlag(c.solvedFlag, true);
  game.spot().gotoAndPlay(3);
  EXPECT_EQ(game.root().inputOn(), !c.locksWhileOpening);
  game.frames(4);
  EXPECT_TRUE(game.root().inputOn());
}

INSTANTIATE_TEST_SUITE_P(Boxes, SubCloseUp,
                         ::testing::Values(BoxCase{"Symbol48_541", "crowdone", "pot1", true},
                                           BoxCase{"Symbol84_807", "chessdone", "wheel3", false}),
                         [](const auto& info) { return std::string(info.param.clip); });

TEST(Strongbox, ShowsTheShapesAlreadyPlacedInItsLock) {
  for (bool first : {false, true})
    for (bool second : {false, true}) {
      HouseSpot game = HouseSpot::zoomed("Symbol48_541");
      MyVar::shape1_hit = first;
      MyVar::shape2_hit = second;
      game.revisit();
      EXPECT_EQ(game.find("d1")->visible(), first);
      EXPECT_EQ(game.find("d2")->visible(), second);
    }
}

// --- the round door ---

TEST(RoundDoor, PlaysIntoItsOuterLookThenOpensAndClosesTheRingCloseUp) {
  HouseSpot game = HouseSpot::zoomed("Symbol75_631");
  game.zoomBack().setVisible(true);
  game.frames(1);
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_FALSE(game.spot().isPlaying());
  EXPECT_TRUE(game.find("m")->visible());
  game.tap("w2");
  EXPECT_EQ(game.spot().currentFrame(), 3);
  EXPECT_FALSE(game.spot().isPlaying());
  EXPECT_FALSE(game.zoomBack().visible());
  game.tap("Down_btn");
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_TRUE(game.zoomBack().visible());
}

TEST(RoundDoor, OnceTheBoardIsSolvedThePlateIsGoneAndTheWayLeadsToTheShrineUnzoomed) {
  HouseSpot game = HouseSpot::zoomed("Symbol75_631");
  game.frames(1);
  game.tap("w2");
  MyVar::swap = true;  // the ring board is solved
  MyVar::TopCount = 10;
  game.spot().gotoAndStop(2);
  EXPECT_TRUE(game.zoomBack().visible());
  EXPECT_FALSE(game.find("m")->visible());
  EXPECT_EQ(game.clip("ss")->currentFrame(), 2);
  game.tap("ss.mm");
  EXPECT_EQ(game.root().currentLabel(), "f4");
  EXPECT_EQ(MyVar::TopCount, 0);
}

TEST(RoundDoor, OpenOnALaterVisitTheSpotNoLongerOpensTheCloseUp) {
  HouseSpot game = HouseSpot::zoomed("Symbol75_631");
  MyVar::swap = true;
  game.revisit();
  game.frames(1);
  EXPECT_EQ(game.clip("ss")->currentFrame(), 2);
  EXPECT_FALSE(game.find("w2")->hasEventListener(rt::EventType::Click));
}

}  // namespace
