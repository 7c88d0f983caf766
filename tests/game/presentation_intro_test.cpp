// The intro on the main timeline's first frame: five seconds of its first
// look, the interstitial near its end, and the hand-over to the title page.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/presentation_game.h"

namespace {

using testing_support::PresentationGame;

PresentationGame introGame() {
  return PresentationGame(R"([{"placements": [{"symbol": "Symbol1copy173_27", "name": "intro", "frames": 1}]}])",
                          R"({"name": "Symbol1copy173_27", "frames": 250})");
}

TEST(Intro, HoldsItsFirstLookForFiveSecondsThenPlaysOneFrameATickToTheTitle) {
  PresentationGame game = introGame();
  rt::Handle<rt::MovieClip> intro = game.clip("intro").handle<rt::MovieClip>();
  game.waitUntil(4999);
  EXPECT_EQ(intro->currentFrame(), 1);
  EXPECT_FALSE(intro->isPlaying());

  std::vector<int> shown;
  while (intro && shown.size() < 300) {
    game.frames(1);
    if (intro) shown.push_back(intro->currentFrame());
  }
  std::vector<int> everyFrame;
  for (int f = 2; f <= 249; ++f) everyFrame.push_back(f);
  EXPECT_EQ(shown, everyFrame);  // frame 250 hands over at once: the title has no intro
  EXPECT_EQ(game.root().currentLabel(), "playpage");
  EXPECT_FALSE(game.root().isPlaying());
}

TEST(Intro, AsksForAnInterstitialAtOnceAndShowsItOnFrame245) {
  PresentationGame game = introGame();
  game.frames(1);
  EXPECT_EQ(game.ads().phase(), rt::PlaceholderAds::Phase::Ready);
  game.waitUntil(5000);
  rt::MovieClip& intro = game.clip("intro");
  while (intro.currentFrame() < 244) game.frames(1);
  EXPECT_EQ(game.ads().phase(), rt::PlaceholderAds::Phase::Ready);
  game.frames(1);
  EXPECT_EQ(intro.currentFrame(), 245);
  EXPECT_EQ(game.ads().phase(), rt::PlaceholderAds::Phase::Showing);
  game.frames(10);
  EXPECT_EQ(game.root().currentLabel(), "playpage");
}

TEST(Intro, WithNoInterstitialReadyGoesOnToTheTitleWithoutAnAd) {
  PresentationGame game = introGame();
  game.ads().setSupported(false);  // the one being loaded goes with the service
  game.waitUntil(5000);
  game.frames(250);
  EXPECT_EQ(game.ads().phase(), rt::PlaceholderAds::Phase::None);
  EXPECT_EQ(game.root().currentLabel(), "playpage");
}

TEST(Intro, AnIntroGoneBeforeItsFiveSecondsLeavesNothingBehind) {
  PresentationGame game = introGame();
  game.root().gotoAndStop("playpage");
  game.waitUntil(20000);
  EXPECT_EQ(game.root().currentLabel(), "playpage");
}

}  // namespace
