// Our own ad service: the rules every platform's copy keeps (one interstitial
// at a time, events between frames), the headless controls, and the desktop's
// placeholder banner and interstitial drawn over the game.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/desktop/desktop_ads.h"
#include "platform/headless/headless_ads.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"
#include "tests/support/inline_art.h"

namespace {

using rt::AdEventKind;
using rt::InterstitialLoad;
using Phase = rt::PlaceholderAds::Phase;

// A root clip that fills the stage, so a tap that gets past an ad lands on it.
const char* kArt = R"([
  {"name": "Root", "layers": [{"placements": [{"symbol": "Pad", "name": "pad"}]}]},
  {"name": "Pad", "layers": [{"placements": [{"rect": [0, 0, 800, 480], "fill": "#345"}]}]}
])";

// Records what the service reports: the kinds alone for comparing order, the whole events for
// their reason and interstitial flag. The listener keeps a pointer to this object, so it must stay
// in place while the listener is set.
struct Events {
  std::vector<AdEventKind> kinds;
  std::vector<rt::AdEvent> all;
  rt::AdListener listener() {
    return [this](const rt::AdEvent& e) {
      kinds.push_back(e.kind);
      all.push_back(e);
    };
  }
};

// The service posts its events to a runtime queue that moves only when a test calls turn(). The
// runtime is declared before the service and so is destroyed after it. Both are held by pointer,
// which lets a test end the service early.
struct HeadlessAdsTest : ::testing::Test {
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime = std::make_unique<rt::Runtime>(testing_support::inlineArt(kArt), classes);
  std::unique_ptr<plat::HeadlessAds> ads = std::make_unique<plat::HeadlessAds>([this](std::function<void()> t) {
    if (runtime) runtime->post(std::move(t));
  });
  Events events;
  void SetUp() override {
    ads->initialise("unit-b");
    ads->setListener(events.listener());
  }
  // Runs what is already posted without moving the clock.
  void turn() { runtime->advanceBy(0); }
};

TEST_F(HeadlessAdsTest, EventsArriveOnTheNextTurnOfTheQueueNeverInsideTheCall) {
  // With true the interstitial shows itself as soon as it is filled; with false it waits for
  // showPendingInterstitial.
  EXPECT_EQ(ads->loadInterstitial("unit-i", true), InterstitialLoad::Started);
  EXPECT_EQ(ads->phase(), Phase::Loading);
  EXPECT_TRUE(events.kinds.empty());
  turn();
  EXPECT_EQ(ads->phase(), Phase::Showing);
  // One turn carries it through both the fill and the showing, in that order.
  EXPECT_EQ(events.kinds, (std::vector<AdEventKind>{AdEventKind::Received, AdEventKind::ScreenPresented}));
  EXPECT_TRUE(events.all[0].interstitial);
  EXPECT_TRUE(ads->dismiss());
  // Dismissing succeeds at once, but its event is still queued: the count stays at 2 until the
  // next turn.
  EXPECT_EQ(events.kinds.size(), 2u);
  turn();
  EXPECT_EQ(events.kinds.back(), AdEventKind::ScreenDismissed);
  EXPECT_FALSE(ads->dismiss());  // nothing left on screen
}

TEST_F(HeadlessAdsTest, OneInterstitialIsHandledFromItsLoadUntilItIsDismissedOrFails) {
  ASSERT_EQ(ads->loadInterstitial("unit-i", false), InterstitialLoad::Started);
  EXPECT_EQ(ads->loadInterstitial("unit-i", false), InterstitialLoad::Busy);  // loading
  turn();
  EXPECT_TRUE(ads->interstitialReady());
  // Asking with true does not turn the waiting interstitial into a showing one. The request is
  // refused, and the next line still finds it pending.
  EXPECT_EQ(ads->loadInterstitial("unit-i", true), InterstitialLoad::Busy);  // waiting
  EXPECT_TRUE(ads->showPendingInterstitial());
  EXPECT_FALSE(ads->interstitialReady());
  EXPECT_FALSE(ads->showPendingInterstitial());
  EXPECT_EQ(ads->loadInterstitial("unit-i", false), InterstitialLoad::Busy);  // showing
  ads->dismiss();
  // The way is free straight after dismiss(), with no turn in between, although the dismissed
  // event has not been delivered yet.
  EXPECT_EQ(ads->loadInterstitial("unit-i", false), InterstitialLoad::Started);
}

TEST_F(HeadlessAdsTest, AFailedLoadNeverFillsLaterAndFreesTheWayForTheNext) {
  ads->loadInterstitial("unit-i", true);
  // The failure comes before any turn, so the fill of this load is still queued behind the cleared
  // phase.
  ads->failInterstitial("no fill");
  EXPECT_EQ(ads->phase(), Phase::None);
  turn();
  // The turn ran the old fill as well as the failure. Exactly one event proves that the fill
  // reported nothing.
  ASSERT_EQ(events.all.size(), 1u);
  EXPECT_EQ(events.all[0].kind, AdEventKind::FailedToReceive);
  EXPECT_EQ(events.all[0].reason, "no fill");
  EXPECT_TRUE(events.all[0].interstitial);
  EXPECT_EQ(ads->phase(), Phase::None);  // the fill of the failed load came to nothing
  EXPECT_EQ(ads->loadInterstitial("unit-i", false), InterstitialLoad::Started);
}

TEST_F(HeadlessAdsTest, ABannerStaysUntilReplacedDestroyedOrFailed) {
  ads->showBanner(rt::BannerKind::Smart, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
  EXPECT_EQ(ads->banner(), rt::BannerKind::Smart);
  // A second banner replaces the first without a destroyBanner() call.
  ads->showBanner(rt::BannerKind::Standard, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
  EXPECT_EQ(ads->banner(), rt::BannerKind::Standard);
  ads->failBanner("offline");
  // The banner goes inside the call, while the events wait for the turn. Both banners still report
  // Received, even though neither was on screen by the time the queue ran.
  EXPECT_EQ(ads->banner(), std::nullopt);
  turn();
  EXPECT_EQ(events.kinds, (std::vector<AdEventKind>{AdEventKind::Received, AdEventKind::Received,
                                                     AdEventKind::FailedToReceive}));
  EXPECT_FALSE(events.all.back().interstitial);
}

TEST_F(HeadlessAdsTest, UnsupportedRefusesEverythingAndDropsWhatWasThereQuietly) {
  ads->showBanner(rt::BannerKind::Smart, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
  ads->loadInterstitial("unit-i", false);
  turn();
  // Drops the events of the banner and the preload, so whatever is recorded from here on comes
  // from switching support off.
  events.kinds.clear();
  ads->setSupported(false);
  EXPECT_FALSE(ads->supported());
  EXPECT_EQ(ads->banner(), std::nullopt);
  EXPECT_EQ(ads->phase(), Phase::None);
  EXPECT_EQ(ads->loadInterstitial("unit-i", true), InterstitialLoad::Unsupported);
  ads->showBanner(rt::BannerKind::Smart, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
  EXPECT_EQ(ads->banner(), std::nullopt);
  turn();
  EXPECT_TRUE(events.kinds.empty());
  // Support comes back without a second initialise(), so the earlier set-up has to survive being
  // switched off.
  ads->setSupported(true);  // as set up before
  ads->showBanner(rt::BannerKind::Smart, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
  EXPECT_EQ(ads->banner(), rt::BannerKind::Smart);
}

TEST_F(HeadlessAdsTest, NoBannerBeforeTheServiceIsInitialised) {
  // A separate service, because the fixture's own is already initialised in SetUp.
  plat::HeadlessAds fresh([this](std::function<void()> t) { runtime->post(std::move(t)); });
  fresh.showBanner(rt::BannerKind::Smart, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
  EXPECT_EQ(fresh.banner(), std::nullopt);
}

TEST_F(HeadlessAdsTest, QueuedEventsAreDroppedWhenTheListenerOrTheServiceGoes) {
  ads->loadInterstitial("unit-i", true);
  // The load's events are queued before the listener goes, so the listener has to be looked up on
  // delivery and not when the event is posted.
  ads->setListener({});
  turn();
  EXPECT_TRUE(events.kinds.empty());
  ads->setListener(events.listener());
  ads->dismiss();
  ads->leaveApplication();
  // The posted tasks stay in the runtime's queue after the service is destroyed. The turn below
  // runs them, and they must neither reach the listener nor use the service.
  ads.reset();  // gone with its events still queued
  turn();
  EXPECT_TRUE(events.kinds.empty());
}

// --- desktop -------------------------------------------------------------------------------------

struct DesktopAdsTest : ::testing::Test {
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime = std::make_unique<rt::Runtime>(testing_support::inlineArt(kArt), classes);
  // Declared after the runtime, so it is destroyed first. True makes the service supported.
  plat::DesktopAds ads{true};
  Events events;
  int padTaps = 0;
  void SetUp() override {
    // Attached before the runtime starts. The pad's listener can be added only after start(), when
    // the root clip exists.
    ads.attach(runtime.get());
    runtime->start();
    runtime->root()->childByName("pad")->addEventListener(rt::EventType::Click, {this, "pad"},
                                                          [this](rt::PointerEvent&) { ++padTaps; });
    ads.initialise("unit-b");
    ads.setListener(events.listener());
  }
  // Detaches while the runtime is still alive, so the overlays come off a stage that exists.
  void TearDown() override { ads.attach(nullptr); }
  void tapAt(double x, double y) {
    runtime->stage().pointerDown({x, y});
    runtime->stage().pointerUp({x, y});
  }
  // The stage draws its children in order, so the last one lies on top. Overlays are added beside
  // the root clip, not inside it.
  bool topmost(const rt::DisplayObject* o) const {
    const auto& kids = runtime->stage().children();
    return !kids.empty() && kids.back().get() == o;
  }
};

TEST_F(DesktopAdsTest, BannersSitAtTheBottomCentreOverTheGameAndTakeTheirTaps) {
  ads.showBanner(rt::BannerKind::Standard, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
  rt::Container* banner = ads.bannerOverlay();
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(topmost(banner));
  rt::Rect b = banner->bounds();
  EXPECT_NEAR(b.x + b.width / 2, 400, 1.5);
  EXPECT_NEAR(b.bottom(), 480, 1.5);
  // On the 800 wide stage a standard banner spans about 240 to 560. The tap at (400, 455) lands on
  // it and must not reach the pad; the one at (400, 200) is above it and must.
  EXPECT_NEAR(b.width, 320, 3);
  tapAt(400, 455);
  EXPECT_EQ(padTaps, 0);
  tapAt(400, 200);
  EXPECT_EQ(padTaps, 1);

  ads.showBanner(rt::BannerKind::Smart, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
  ASSERT_NE(ads.bannerOverlay(), nullptr);
  EXPECT_NEAR(ads.bannerOverlay()->bounds().width, 800, 3);
  EXPECT_EQ(runtime->stage().numChildren(), 2);  // the root and one banner, never two
  ads.destroyBanner();
  EXPECT_EQ(ads.bannerOverlay(), nullptr);
  EXPECT_EQ(runtime->stage().numChildren(), 1);
}

TEST_F(DesktopAdsTest, TheInterstitialCoversTheStageAfterItsFillAndATapClosesIt) {
  ads.showBanner(rt::BannerKind::Smart, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
  ASSERT_EQ(ads.loadInterstitial("unit-i", true), InterstitialLoad::Started);
  // Stops one millisecond short of the fill delay, so the next advance of 1 pins the exact moment
  // the cover appears.
  runtime->advanceBy(plat::DesktopAds::kFillDelayMs - 1);
  EXPECT_EQ(ads.interstitialOverlay(), nullptr);
  runtime->advanceBy(1);
  rt::Container* cover = ads.interstitialOverlay();
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(topmost(cover));
  rt::Rect b = cover->bounds();
  EXPECT_NEAR(b.width, 800, 1);
  EXPECT_NEAR(b.height, 480, 1);

  // A banner asked for meanwhile stays beneath it.
  ads.showBanner(rt::BannerKind::Standard, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
  EXPECT_TRUE(topmost(ads.interstitialOverlay()));

  // The tap that closes the cover must not also count as a tap on the game beneath.
  tapAt(100, 100);
  EXPECT_EQ(padTaps, 0);
  runtime->advanceBy(0);
  EXPECT_EQ(ads.interstitialOverlay(), nullptr);
  EXPECT_EQ(ads.phase(), Phase::None);
  runtime->advanceBy(0);
  EXPECT_EQ(events.kinds.back(), AdEventKind::ScreenDismissed);
  // The same point reaches the pad once the cover is gone. The standard banner left on the stage
  // is at the bottom centre, clear of (100, 100).
  tapAt(100, 100);
  EXPECT_EQ(padTaps, 1);
}

TEST_F(DesktopAdsTest, APreloadWaitsUnseenUntilShown) {
  ads.loadInterstitial("unit-i", false);
  // The full delay passes and the ad is filled, yet nothing is drawn until it is asked for.
  runtime->advanceBy(plat::DesktopAds::kFillDelayMs);
  EXPECT_TRUE(ads.interstitialReady());
  EXPECT_EQ(ads.interstitialOverlay(), nullptr);
  ads.showPendingInterstitial();
  EXPECT_NE(ads.interstitialOverlay(), nullptr);
}

TEST_F(DesktopAdsTest, DetachingTakesTheOverlaysOffTheStage) {
  ads.showBanner(rt::BannerKind::Smart, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
  ads.attach(nullptr);
  EXPECT_EQ(ads.bannerOverlay(), nullptr);
  // Only the root clip remains: detaching removes the service's overlays and leaves the game's own
  // display alone.
  EXPECT_EQ(runtime->stage().numChildren(), 1);
}

TEST(DesktopAdsLifetime, ARuntimeThatEndsFirstTakesTheOverlaysWithIt) {
  // Declared outside the block so that it outlives the runtime, which ends with a banner still on
  // its stage.
  plat::DesktopAds ads(true);
  {
    rt::ClassRegistry classes;
    rt::Runtime runtime(testing_support::inlineArt(kArt), classes);
    ads.attach(&runtime);
    runtime.start();
    ads.initialise("unit-b");
    ads.showBanner(rt::BannerKind::Smart, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
  }
  ads.attach(nullptr);  // late: nothing left to take down
  EXPECT_EQ(ads.bannerOverlay(), nullptr);
}

TEST(DesktopAdsUnsupported, DrawsNothingAndRefusesEveryLoad) {
  rt::ClassRegistry classes;
  rt::Runtime runtime(testing_support::inlineArt(kArt), classes);
  // False is the only difference from the fixture's set-up: the service is attached and
  // initialised in the same way.
  plat::DesktopAds ads(false);
  ads.attach(&runtime);
  runtime.start();
  ads.initialise("unit-b");
  ads.showBanner(rt::BannerKind::Smart, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
  EXPECT_EQ(ads.loadInterstitial("unit-i", true), InterstitialLoad::Unsupported);
  // Time passes before the overlays are checked, so a refused load must not turn into an ad later
  // either.
  runtime.advanceBy(2000);
  EXPECT_EQ(ads.bannerOverlay(), nullptr);
  EXPECT_EQ(ads.interstitialOverlay(), nullptr);
  EXPECT_EQ(runtime.stage().numChildren(), 1);
  ads.attach(nullptr);
}

}  // namespace
