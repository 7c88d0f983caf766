// The ad break: the holder `nMc`, the long animation (a grandchild of the
// holder, as the game's art places it) and the short one (a direct child).
#include <gtest/gtest.h>

#include <cmath>

#include "game/services/ad_break.h"
#include "runtime/text_field.h"
#include "tests/game/sound_ads_game.h"

namespace {

using sound_ads::Break;
using sound_ads::Game;
using Phase = rt::PlaceholderAds::Phase;

constexpr int kCountdown = 420;

// The animation of the break under way, or nullptr.
rt::MovieClip* animation(Game& game) {
  rt::MovieClip& holder = game.holder();
  if (auto* direct = holder.child<rt::MovieClip>("anim")) return direct;
  if (auto* screen = holder.child<rt::MovieClip>("screen")) return screen->child<rt::MovieClip>("anim");
  return nullptr;
}

// Runs until the holder shows "adv" and stops there, before the next frame
// tick moves the new animation on. Returns the seconds that passed, rounded
// up (the countdown ticks inside them), or -1 after `limit` seconds.
int secondsToBreak(Game& game, int limit = kCountdown + 5) {
  rt::Runtime& rt = *game.runtime;
  const double start = rt.now();
  while (rt.now() - start <= limit * 1000.0) {
    const int64_t nextTick = rt.tickTime(rt.ticks() + 1);
    rt.advanceToMicros(nextTick - 500);
    if (game.holder().currentLabel() == "adv") return int(std::ceil((rt.now() - start) / 1000.0));
    rt.advanceToMicros(nextTick);
  }
  return -1;
}

TEST(AdBreak, TheHolderRestsOnItsFirstFrameUntilTheCountdownRunsOut) {
  Game game;
  game.intoRooms();
  EXPECT_EQ(secondsToBreak(game, kCountdown - 1), -1);
  EXPECT_EQ(game.holder().currentFrame(), 1);
  EXPECT_FALSE(game.holder().isPlaying());
  EXPECT_EQ(animation(game), nullptr);
  EXPECT_EQ(secondsToBreak(game), 1);
  EXPECT_EQ(game.root->timeCnt, kCountdown);
  EXPECT_EQ(game.root->child<rt::TextField>("txt1")->text(), "0");
}

TEST(AdBreak, TheLongAnimationLocksInputShowsThePreloadedAdAt122AndEndsAt132) {
  Game game;
  game.intoRooms();
  game.root->ads.preloadInterstitialAd();
  ASSERT_EQ(secondsToBreak(game), kCountdown);
  rt::MovieClip* anim = animation(game);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->symbol().name, "Symbol2copy39_34");
  EXPECT_EQ(anim->currentFrame(), 2);  // frame 1 plays on from frame 2 at once
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_FALSE(game.root->inputOn());
  const int counted = game.root->timerunss;

  game.frames(119);
  EXPECT_EQ(anim->currentFrame(), 121);
  EXPECT_EQ(game.ads.phase(), Phase::Ready);
  game.frames(1);
  EXPECT_EQ(game.ads.phase(), Phase::Showing);
  game.frames(9);
  EXPECT_EQ(game.holder().currentLabel(), "adv");
  EXPECT_FALSE(game.root->inputOn());
  EXPECT_EQ(game.root->timerunss, counted);  // both clocks hold through the break

  game.frames(1);
  EXPECT_EQ(game.holder().currentLabel(), "ends");
  EXPECT_FALSE(game.holder().isPlaying());
  EXPECT_EQ(animation(game), nullptr);
  EXPECT_TRUE(game.root->inputOn());
  game.wait(3000);
  EXPECT_EQ(game.root->timerunss, counted + 3);
}

TEST(AdBreak, OfflineTheLongAnimationShowsNoAdAndStillEndsWithInputOn) {
  Game game;
  game.intoRooms();
  game.root->ads.preloadInterstitialAd();
  ASSERT_EQ(secondsToBreak(game), kCountdown);
  game::MyVar::monVal = true;  // the connection drops during the break
  game.frames(130);
  EXPECT_EQ(game.ads.phase(), Phase::Ready);
  EXPECT_EQ(game.holder().currentLabel(), "ends");
  EXPECT_TRUE(game.root->inputOn());
}

TEST(AdBreak, WithNothingPreloadedTheLongBreakShowsNoneAndEnds) {
  Game game;
  game.intoRooms();
  ASSERT_EQ(secondsToBreak(game), kCountdown);
  game.frames(130);
  EXPECT_TRUE(game.log.has("ads: no interstitial ready to show"));
  EXPECT_EQ(game.ads.phase(), Phase::None);
  EXPECT_EQ(game.holder().currentLabel(), "ends");
}

TEST(AdBreak, TheShortAnimationLoadsAnAdToShowAtOnceAndLeavesInputAlone) {
  Game game(Break::Short);
  game.intoRooms();
  ASSERT_EQ(secondsToBreak(game), kCountdown);
  rt::MovieClip* anim = animation(game);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->symbol().name, "Symbol69copy5_31");
  EXPECT_EQ(anim->currentFrame(), 1);
  EXPECT_TRUE(game.root->inputOn());
  game.frames(120);
  EXPECT_EQ(anim->currentFrame(), 121);
  EXPECT_EQ(game.ads.phase(), Phase::None);
  game.frames(1);
  EXPECT_EQ(game.holder().currentLabel(), "ends");
  EXPECT_EQ(game.ads.phase(), Phase::Showing);
  EXPECT_TRUE(game.root->inputOn());
}

class EveryBreak : public ::testing::TestWithParam<Break> {};

TEST_P(EveryBreak, ExactlyOneCountdownRunsAndBreaksKeep420CountedSecondsApart) {
  Game game(GetParam());
  game.intoRooms();
  int countedSinceBreak = 0;
  for (int n = 1; n <= 3; ++n) {
    // The countdown's tick and the break's end fall at different moments of a second.
    const int seconds = countedSinceBreak + secondsToBreak(game);
    EXPECT_GE(seconds, kCountdown) << "break " << n;
    EXPECT_LE(seconds, kCountdown + 1) << "break " << n;
    rt::MovieClip* anim = animation(game);
    ASSERT_NE(anim, nullptr) << "break " << n;
    // A fresh one (a frame tick may fall on the very moment the break begins).
    EXPECT_LE(anim->currentFrame(), 3) << "break " << n;
    game.frames(135);
    ASSERT_EQ(game.holder().currentLabel(), "ends") << "break " << n;
    if (game.ads.phase() == Phase::Showing) game.ads.dismiss();

    const double left = game.root->timeCnt;
    EXPECT_EQ(left, kCountdown);
    game.wait(10000);
    EXPECT_EQ(game.root->timeCnt, left - 10) << "one tick a second after break " << n;
    countedSinceBreak = 10;
  }
}

INSTANTIATE_TEST_SUITE_P(Animations, EveryBreak, ::testing::Values(Break::Long, Break::Short),
                         [](const auto& info) { return std::string(info.param == Break::Long ? "Long" : "Short"); });

TEST(AdBreak, AnAnimationOutsideAHolderSaysSoAndDoesNotEndAnything) {
  Game game;
  game.intoRooms();
  auto made = game.runtime->library().create("Symbol69copy5_31");
  ASSERT_NE(made, nullptr);
  game.root->addChild(made);
  game.frames(121);
  EXPECT_TRUE(game.log.has("Symbol69copy5_31 lies in no ad-break holder"));
  EXPECT_EQ(game.holder().currentFrame(), 1);
}

}  // namespace
