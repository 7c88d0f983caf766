// The game's layer over the ad service: the banner states, what a failure
// does in and out of play, interstitial preloads and their refusals, and a
// platform without the service.
#include <gtest/gtest.h>

#include "tests/game/sound_ads_game.h"

namespace {

using rt::BannerKind;
using sound_ads::Break;
using sound_ads::Game;
using Phase = rt::PlaceholderAds::Phase;

// Each test builds a fresh Game, calls the ad layer through game.root->ads as the game would, and
// drives the placeholder service behind it through game.ads. A failure or a load is followed by
// game.wait(0), which gives the service's pending events their turn before anything is checked.
// The checks then compare the layer's two smartVis flags, the service's own banner and phase, and
// the log lines. The banner table starts from one of these states and applies one action to it.
enum class State { None, Smart, Fallback };
enum class Action { ShowSmartBanner, FailureInPlay, DestroyAd };

// The state a row expects once its action has been handled. `requested` is kept apart from
// `banner` because the kind alone cannot show a replacement: smart + showSmartBanner has a smart
// banner before and after, and only the request count tells that a new one was asked for.
struct BannerRow {
  State from;
  Action action;
  bool smartVis1, smartVis2;
  std::optional<BannerKind> banner;  // what the service shows afterwards
  bool requested;                    // a banner was asked for anew
};

// Labels a failed row, for example "smart + failure during play". The arrays are indexed by the
// enum values, so their order must follow the enumerators.
std::string name(const BannerRow& r) {
  const char* from[] = {"none", "smart", "fallback"};
  const char* action[] = {"showSmartBanner", "failure during play", "destroyAd"};
  return std::string(from[int(r.from)]) + " + " + action[int(r.action)];
}

// Reaches the state through the ad layer's own calls instead of setting its flags. Fallback is a
// smart banner that then fails, so the caller must have set gametimeStart first: outside play a
// failure requests no fallback.
void enter(Game& game, State s) {
  if (s == State::None) return;
  game.root->ads.showSmartBanner();
  if (s == State::Fallback) {
    game.ads.failBanner("no fill");
    game.wait(0);
  }
}

// Every case returns, so none falls through into the next. Returning a void call is allowed
// because act itself returns void.
void act(Game& game, Action a) {
  switch (a) {
    case Action::ShowSmartBanner: return game.root->ads.showSmartBanner();
    case Action::FailureInPlay:
      game.ads.failBanner("no fill");
      return game.wait(0);
    case Action::DestroyAd: return game.root->ads.destroyAd();
  }
}

// Three states times three actions give nine rows, so a new state or action needs rows for each of
// its pairings.
TEST(BannerStates, EveryRowOfTheTable) {
  const std::optional<BannerKind> none, smart = BannerKind::Smart, standard = BannerKind::Standard;
  const BannerRow rows[] = {
      {State::None, Action::ShowSmartBanner, true, false, smart, true},
      {State::None, Action::FailureInPlay, false, true, standard, true},
      {State::None, Action::DestroyAd, false, false, none, false},
      {State::Smart, Action::ShowSmartBanner, true, false, smart, true},  // a fresh one in its place
      {State::Smart, Action::FailureInPlay, false, true, standard, true},
      {State::Smart, Action::DestroyAd, false, false, none, false},
      {State::Fallback, Action::ShowSmartBanner, false, true, standard, false},  // no effect
      {State::Fallback, Action::FailureInPlay, false, true, standard, true},     // a fresh fallback
      {State::Fallback, Action::DestroyAd, false, false, none, false},
  };
  for (const BannerRow& row : rows) {
    // A new game for each row, so no flag, banner or request count carries over from the row
    // before.
    Game game;
    game.root->gametimeStart = true;
    enter(game, row.from);
    // Counted after enter(), which makes requests of its own; only those of the action under test
    // may count.
    const int before = game.ads.bannerRequests;
    act(game, row.action);
    EXPECT_EQ(game.root->ads.smartVis1, row.smartVis1) << name(row);
    EXPECT_EQ(game.root->ads.smartVis2, row.smartVis2) << name(row);
    EXPECT_EQ(game.ads.banner(), row.banner) << name(row);
    EXPECT_EQ(game.ads.bannerRequests > before, row.requested) << name(row);
  }
}

// The test never calls the ad layer here: entering the rooms and moving to "finalpages" must do it
// by themselves.
TEST(BannerStates, TheRoomsAskForTheSmartBannerAndTheFinalScreenRemovesIt) {
  Game game;
  game.intoRooms();
  EXPECT_EQ(game.ads.banner(), BannerKind::Smart);
  EXPECT_TRUE(game.root->ads.smartVis1);
  game.root->gotoAndStop("finalpages");
  EXPECT_EQ(game.ads.banner(), std::nullopt);
  EXPECT_FALSE(game.root->ads.smartVis1 || game.root->ads.smartVis2);
}

TEST(BannerStates, AFailureOutsidePlayRequestsNoFallback) {
  for (const char* page : {"playpage", "instrcutionpage"}) {
    Game game;
    game.root->gotoAndStop(page);
    game.root->ads.showSmartBanner();
    // Taken after the smart banner was requested, so an unchanged count means that the failure
    // asked for nothing.
    const int before = game.ads.bannerRequests;
    game.ads.failBanner("no fill");
    game.wait(0);
    EXPECT_FALSE(game.root->ads.smartVis1) << page;
    EXPECT_FALSE(game.root->ads.smartVis2) << page;
    EXPECT_EQ(game.ads.bannerRequests, before) << page;
    EXPECT_EQ(game.ads.banner(), std::nullopt) << page;
    EXPECT_TRUE(game.log.has("ads: failed to receive a banner: no fill")) << page;
  }
}

// A failed interstitial has two effects in play: the banner falls back as if the banner itself had
// failed, and a new preload starts. One wait(0) is enough for both to be visible.
TEST(BannerStates, AnInterstitialFailureInPlayPutsTheFallbackInPlaceOfTheSmartBannerAndPreloadsAgain) {
  Game game;
  game.intoRooms();
  game.root->ads.preloadInterstitialAd();
  game.ads.failInterstitial("timeout");
  game.wait(0);
  EXPECT_EQ(game.ads.banner(), BannerKind::Standard);
  EXPECT_TRUE(game.root->ads.smartVis2);
  EXPECT_EQ(game.ads.phase(), Phase::Ready);  // the preload the failure started has filled
  // From now on the smart banner is not asked for, until the banner is removed.
  game.root->ads.showSmartBanner();
  EXPECT_EQ(game.ads.banner(), BannerKind::Standard);
  game.root->ads.destroyAd();
  game.root->ads.showSmartBanner();
  EXPECT_EQ(game.ads.banner(), BannerKind::Smart);
}

// Nothing was preloaded before the failure, so the Ready phase can only come from the preload that
// the failure handler starts.
TEST(BannerStates, AnInterstitialFailureOutsidePlayOnlyPreloadsAgain) {
  Game game;
  game.root->gotoAndStop("playpage");
  game.ads.failInterstitial("timeout");
  game.wait(0);
  EXPECT_EQ(game.ads.banner(), std::nullopt);
  EXPECT_EQ(game.ads.phase(), Phase::Ready);
}

// Follows the phase through Loading, Ready, Showing and, after the dismissal, Ready again, and
// tries a second request in each of the first three.
TEST(Interstitials, OneIsHandledAtATimeAndEachDismissalPreloadsTheNext) {
  Game game;
  game.root->ads.preloadInterstitialAd();
  EXPECT_EQ(game.ads.phase(), Phase::Loading);
  EXPECT_EQ(game.ads.interstitialUnit(), game.root->ads.ita);
  game.root->ads.preloadInterstitialAd();  // refused while loading
  EXPECT_TRUE(game.log.has("ads: interstitial preload refused (busy)"));
  game.wait(0);
  EXPECT_EQ(game.ads.phase(), Phase::Ready);

  // The same refusal was logged while loading, so without clearing the log the next checks would
  // pass on the old line.
  game.log.lines.clear();
  game.root->ads.preloadInterstitialAd();  // refused while it waits
  game.root->ads.showInterstitialAd();
  EXPECT_TRUE(game.log.has("ads: interstitial preload refused (busy)"));
  EXPECT_TRUE(game.log.has("ads: interstitial load refused (busy)"));
  EXPECT_EQ(game.ads.phase(), Phase::Ready);

  game.root->ads.showPendingInterstitial();
  EXPECT_EQ(game.ads.phase(), Phase::Showing);
  game.log.lines.clear();
  game.root->ads.preloadInterstitialAd();  // and while it shows
  EXPECT_TRUE(game.log.has("refused (busy)"));

  ASSERT_TRUE(game.ads.dismiss());
  game.wait(0);
  EXPECT_TRUE(game.log.has("ads: full screen ad dismissed"));
  EXPECT_EQ(game.ads.phase(), Phase::Ready);  // the next one waits for the next break
}

// The second call comes before any wait(0), so the load is still under way and the phase must stay
// Loading instead of jumping to Showing.
TEST(Interstitials, ShowingWithNoneReadyShowsNothing) {
  Game game;
  game.root->ads.showPendingInterstitial();
  EXPECT_EQ(game.ads.phase(), Phase::None);
  EXPECT_TRUE(game.log.has("ads: no interstitial ready to show"));
  game.root->ads.preloadInterstitialAd();
  game.root->ads.showPendingInterstitial();  // still loading
  EXPECT_EQ(game.ads.phase(), Phase::Loading);
}

// No call to showPendingInterstitial is needed: this load goes on to Showing by itself, where a
// preload would stop at Ready.
TEST(Interstitials, LoadAndShowCoversTheScreenAsSoonAsItHasLoaded) {
  Game game;
  game.root->ads.showInterstitialAd();
  EXPECT_EQ(game.ads.phase(), Phase::Loading);
  game.wait(0);
  EXPECT_EQ(game.ads.phase(), Phase::Showing);
  EXPECT_TRUE(game.log.has("ads: ad received"));
  EXPECT_TRUE(game.log.has("ads: full screen ad presented"));
}

// The second constructor argument takes the service away. The rooms still ask for their banner,
// yet no request reaches the service and both flags stay false.
TEST(Unsupported, NothingIsShownAndOnlyTheLoadWithAutoShowIsTriedAndRefused) {
  Game game(Break::Long, false);
  EXPECT_TRUE(game.log.has("ads: no banner and interstitial service on this platform"));
  EXPECT_FALSE(game.ads.initialised());
  game.intoRooms();
  game.root->ads.showAdBottomCenter();
  game.root->ads.preloadInterstitialAd();
  game.root->ads.showPendingInterstitial();
  game.root->ads.destroyAd();
  EXPECT_EQ(game.ads.bannerRequests, 0);
  EXPECT_FALSE(game.root->ads.smartVis1 || game.root->ads.smartVis2);
  // With the service, showing when nothing is loaded logs "no interstitial ready to show"; here
  // even that line must be missing.
  EXPECT_FALSE(game.log.has("ready to show"));
  game.root->ads.showInterstitialAd();
  EXPECT_TRUE(game.log.has("ads: interstitial load refused (unsupported)"));
  EXPECT_EQ(game.ads.phase(), Phase::None);
}

// The banner and interstitial units must differ, and the service must have been given the
// banner's. Leaving the application stands for the events in general: its log line proves that the
// handlers are connected.
TEST(Setup, TheServiceStartsWithTheBannerUnitAndItsEventsReachTheHandlers) {
  Game game;
  EXPECT_TRUE(game.ads.initialised());
  EXPECT_EQ(game.ads.bannerUnit(), game.root->ads.bta);
  EXPECT_FALSE(game.root->ads.bta.empty());
  EXPECT_NE(game.root->ads.bta, game.root->ads.ita);
  game.ads.leaveApplication();
  game.wait(0);
  EXPECT_TRUE(game.log.has("ads: the player left through an ad"));
}

}  // namespace
