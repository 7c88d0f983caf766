// Our own video ad service and rating prompt: the rules every platform's copy
// keeps, and the desktop's drawings of them and of the house ads over the game.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_rating_prompt.h"
#include "platform/desktop/desktop_video_ads.h"
#include "platform/headless/headless_browser.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "tests/support/inline_art.h"
#include "tests/support/log_capture.h"

namespace {

using rt::VideoAdEventType;
using VideoPhase = rt::PlaceholderVideoAds::Phase;

// The pad fills the 800 by 480 stage, so a tap that gets past an overlay lands on it and is
// counted.
const char* kOutreachServicesArt = R"([
  {"name": "Root", "layers": [{"placements": [{"symbol": "Pad", "name": "pad"}]}]},
  {"name": "Pad", "layers": [{"placements": [{"rect": [0, 0, 800, 480], "fill": "#345"}]}]}
])";

// The texts the desktop's layers show, as the game's table has them.
const char* kTexts = R"([
  {"key": "videoad.title", "en": "Advertisement: a short video"},
  {"key": "videoad.countdown", "en": "You can close the video in {seconds}"},
  {"key": "videoad.close", "en": "Close"},
  {"key": "ads.tap_elsewhere", "en": "Tap anywhere else to go back to the game"}
])";

// The game side that the tests share. The services and listeners keep pointers into it, so each
// test declares its World first; locals are destroyed in reverse order, and the World then goes
// last.
struct World {
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime =
      std::make_unique<rt::Runtime>(testing_support::inlineArt(kOutreachServicesArt, "Root", 24, kTexts), classes);
  plat::HeadlessBrowser browser;
  int padTaps = 0;
  // Kept apart from construction because the desktop services are attached between the two. The
  // tests that use only the placeholders never start the movie; they need just the runtime's
  // queue.
  void start() {
    runtime->start();
    runtime->root()->childByName("pad")->addEventListener(rt::EventType::Click, {this, "pad"}, [this](rt::PointerEvent&) { ++padTaps; });
  }
  // Taps the middle of the object's bounds, which are passed on as stage coordinates.
  void tap(rt::DisplayObject& o) {
    rt::Rect b = o.bounds();
    tapAt(b.x + b.width / 2, b.y + b.height / 2);
  }
  // Down and up at one point make a click. Advancing by 0 then runs what was posted without moving
  // time on, so a tap never shortens a countdown.
  void tapAt(double x, double y) {
    runtime->stage().pointerDown({x, y});
    runtime->stage().pointerUp({x, y});
    runtime->advanceBy(0);
  }
  // The ad holds a plain pointer to this World's browser, which records the addresses it is asked
  // to open.
  plat::HouseAd houseAd() {
    plat::HouseAd ad;
    ad.headline = rt::Text::plain("More escapes");
    ad.games = {rt::Text::plain("Game One"), rt::Text::plain("Game Two")};
    ad.buttonText = rt::Text::plain("See the games");
    ad.url = "https://games.example/escapes";
    ad.browser = &browser;
    return ad;
  }
};

TEST(VideoAds, ARequestNeedsTheConfiguredZoneAndEndsFilledOrNotFilled) {
  World w;
  std::vector<rt::VideoAdEvent> events;
  // The wanted delay is dropped and the task posted, so an event comes at the next advanceBy(0).
  // Nothing fills by itself here: the test decides with fill() or noFill().
  rt::PlaceholderVideoAds video([&w](double, std::function<void()> t) { w.runtime->post(std::move(t)); }, true);
  video.setListener([&events](const rt::VideoAdEvent& e) { events.push_back(e); });
  EXPECT_FALSE(video.request("zone")) << "not configured";
  video.configure("app", "zone");
  EXPECT_FALSE(video.request("other")) << "an unknown zone";
  ASSERT_TRUE(video.request("zone"));
  EXPECT_FALSE(video.request("zone")) << "one request at a time";
  // The request is still pending and no video is showing, so there is nothing to close.
  EXPECT_FALSE(video.close());
  EXPECT_TRUE(events.empty()) << "never inside the call";
  ASSERT_TRUE(video.noFill());
  w.runtime->advanceBy(0);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, VideoAdEventType::RequestNotFilled);
  EXPECT_FALSE(events[0].ad);
  EXPECT_EQ(events[0].zone, "zone");

  // The unfilled answer ended the first request, so the zone can be asked for again.
  ASSERT_TRUE(video.request("zone"));
  ASSERT_TRUE(video.fill());
  w.runtime->advanceBy(0);
  ASSERT_TRUE(events.back().ad);
  const rt::VideoAd ad = *events.back().ad;
  EXPECT_EQ(ad.zone, "zone");
  // An id one past the filled ad's was never handed out; the right zone alone is not enough to
  // show it.
  EXPECT_FALSE(video.show(rt::VideoAd{ad.id + 1, "zone"})) << "only the filled ad";
  ASSERT_TRUE(video.show(ad));
  ASSERT_TRUE(video.close());
  w.runtime->advanceBy(0);
  std::vector<VideoAdEventType> types;
  for (const auto& e : events) types.push_back(e.type);
  EXPECT_EQ(types, (std::vector<VideoAdEventType>{VideoAdEventType::RequestNotFilled, VideoAdEventType::RequestFilled,
                                                  VideoAdEventType::Open, VideoAdEventType::Close}));
  // The zone is still configured and no request is pending, so only the lost support can be the
  // reason for the refusal.
  video.setSupported(false);
  EXPECT_FALSE(video.request("zone"));
}

TEST(DesktopVideoAds, FillsByItselfCoversTheStageAndOffersCloseAfterTheCountdown) {
  World w;
  plat::DesktopVideoAds video(true, w.houseAd());
  video.attach(w.runtime.get());
  w.start();
  std::vector<VideoAdEventType> types;
  // The video is shown from inside the filled event, as a game may do it, so the fill and the
  // overlay come in the same advance.
  video.setListener([&](const rt::VideoAdEvent& e) {
    types.push_back(e.type);
    if (e.type == VideoAdEventType::RequestFilled) video.show(*e.ad);
  });
  video.configure("app", "zone");
  ASSERT_TRUE(video.request("zone"));
  // One millisecond short of the delay there is no overlay yet; the single millisecond after it
  // brings the fill, and with it the video.
  w.runtime->advanceBy(plat::DesktopVideoAds::kFillDelayMs - 1);
  EXPECT_EQ(video.videoOverlay(), nullptr);
  w.runtime->advanceBy(1);
  rt::Container* overlay = video.videoOverlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_NEAR(overlay->bounds().width, 800, 1);
  EXPECT_EQ(overlay->child<rt::TextField>("countdown")->text(), "You can close the video in 5");
  // This point lies on the pad, so padTaps would become 1 if the overlay let the tap through.
  w.tapAt(100, 450);
  EXPECT_EQ(w.padTaps, 0) << "the video takes every tap";
  EXPECT_EQ(overlay->childByName("video_close"), nullptr);
  // The close button is not there hidden or disabled during the countdown: it is a child that is
  // added only when the wait is over.
  w.runtime->advanceBy(plat::DesktopVideoAds::kCloseAfterMs);
  rt::DisplayObject* close = overlay->childByName("video_close");
  ASSERT_NE(close, nullptr);

  // The house ad's button opens its page and tells the game of the click.
  rt::DisplayObject* promo = nullptr;
  // The button sits one level down, in a card among the overlay's children. The card is found by
  // what it holds, so the test needs neither its name nor its place.
  for (const auto& c : overlay->children())
    if (auto* card = dynamic_cast<rt::Container*>(c.get()))
      if (card->childByName("house_ad_button")) promo = card->childByName("house_ad_button");
  ASSERT_NE(promo, nullptr);
  // The click leaves the video up: the close button found earlier is tapped after it, and Close is
  // the last event.
  w.tap(*promo);
  w.runtime->advanceBy(0);
  EXPECT_EQ(w.browser.opened(), std::vector<std::string>{"https://games.example/escapes"});

  w.tap(*close);
  w.runtime->advanceBy(0);
  EXPECT_EQ(video.videoOverlay(), nullptr);
  EXPECT_EQ(types, (std::vector<VideoAdEventType>{VideoAdEventType::RequestFilled, VideoAdEventType::Open,
                                                  VideoAdEventType::Click, VideoAdEventType::Close}));
  video.attach(nullptr);
}

TEST(DesktopVideoAds, UnsupportedDrawsNothingAndRefusesRequests) {
  World w;
  plat::DesktopVideoAds video(false);
  video.attach(w.runtime.get());
  w.start();
  video.configure("app", "zone");
  EXPECT_FALSE(video.request("zone"));
  w.runtime->advanceBy(2000);
  // The movie's root is the stage's one child, so a layer added by the service would make the
  // count 2.
  EXPECT_EQ(w.runtime->stage().numChildren(), 1);
  video.attach(nullptr);
}

// Each answer gets a World and a prompt of its own, so no launch count carries over from one row
// to the next. Whatever the answer, the dialog must go and the listener must hear Shown first,
// then the answer.
TEST(DesktopRatingPrompt, ShowsItsDialogWhenDueAndEachAnswerIsReported) {
  struct Row {
    const char* button;
    rt::RatingEvent event;
    std::vector<std::string> opened;
  };
  const Row rows[] = {{"rate", rt::RatingEvent::Rated, {"https://store.example/reviews"}},
                      {"later", rt::RatingEvent::Later, {}},
                      {"never", rt::RatingEvent::Never, {}}};
  for (const Row& row : rows) {
    World w;
    plat::DesktopRatingPrompt prompt(w.browser, true);
    prompt.attach(w.runtime.get());
    w.start();
    std::vector<rt::RatingEvent> events;
    prompt.setListener([&events](rt::RatingEvent e) { events.push_back(e); });
    rt::RatingPromptSetup setup;
    setup.ratingsPage = "https://store.example/reviews";
    setup.title = rt::Text::plain("Rate This App");
    setup.rateLabel = rt::Text::plain("Rate Now");
    // With 2, the first launch counts 1 and shows nothing, and the second reaches 2 and brings up
    // the dialog.
    setup.launchesBefore = 2;
    prompt.create(setup);
    prompt.launched();
    EXPECT_EQ(prompt.dialog(), nullptr) << row.button;
    prompt.launched();
    ASSERT_NE(prompt.dialog(), nullptr) << row.button;
    w.tap(*prompt.dialog()->childByName(row.button));
    w.runtime->advanceBy(0);
    EXPECT_EQ(prompt.dialog(), nullptr) << row.button;
    EXPECT_EQ(events, (std::vector<rt::RatingEvent>{rt::RatingEvent::Shown, row.event})) << row.button;
    EXPECT_EQ(w.browser.opened(), row.opened) << row.button;
    // Later asks again after as many launches; rated and never, not at all.
    prompt.launched();
    // Later, answered at launch 2, puts the next prompt at 2 + 2 = 4, which is the launch made
    // here.
    prompt.launched();
    EXPECT_EQ(prompt.showing(), row.event == rt::RatingEvent::Later) << row.button;
    prompt.attach(nullptr);
  }
}

TEST(RatingPrompt, OfflineWhenDueItReportsNoNetworkAndRateNowOpensThePageAtOnce) {
  World w;
  rt::PlaceholderRatingPrompt prompt([&w](std::function<void()> t) { w.runtime->post(std::move(t)); }, w.browser);
  std::vector<rt::RatingEvent> events;
  prompt.setListener([&events](rt::RatingEvent e) { events.push_back(e); });
  // Before create() there is no ratings page to open, so the call does nothing.
  prompt.rateNow();
  EXPECT_TRUE(w.browser.opened().empty()) << "not created yet";
  rt::RatingPromptSetup setup;
  setup.ratingsPage = "https://store.example/reviews";
  setup.launchesBefore = 1;
  prompt.create(setup);
  // With launchesBefore at 1 the next launch is due, but the test says offline, so the listener
  // gets NoNetwork in place of Shown.
  prompt.setOnlineTest([] { return false; });
  prompt.launched();
  w.runtime->advanceBy(0);
  EXPECT_FALSE(prompt.showing());
  EXPECT_EQ(events, std::vector<rt::RatingEvent>{rt::RatingEvent::NoNetwork});
  // rateNow() heeds neither the online test nor the launch count, and the page is opened inside
  // the call, with no advance needed.
  prompt.rateNow();
  EXPECT_EQ(w.browser.opened(), std::vector<std::string>{"https://store.example/reviews"});
}

TEST(DesktopHouseAds, TheBannersButtonOpensThePageAndTheRestOfItTakesTheTap) {
  World w;
  plat::DesktopAds ads(true, w.houseAd());
  ads.attach(w.runtime.get());
  w.start();
  std::vector<rt::AdEventKind> kinds;
  ads.initialise("unit");
  ads.setListener([&kinds](const rt::AdEvent& e) { kinds.push_back(e.kind); });
  ads.showBanner(rt::BannerKind::Smart, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
  w.runtime->advanceBy(0);
  rt::Container* banner = ads.bannerOverlay();
  ASSERT_NE(banner, nullptr);
  // The banner sits at the bottom of the 480 high stage, so y 455 falls on it but off its button:
  // no page opens, and the pad below sees nothing.
  w.tapAt(100, 455);
  EXPECT_TRUE(w.browser.opened().empty());
  EXPECT_EQ(w.padTaps, 0);
  // The button belongs to the strip, the overlay's first child, and not to the overlay itself.
  auto* strip = dynamic_cast<rt::Container*>(banner->childAt(0));
  ASSERT_NE(strip, nullptr);
  w.tap(*strip->childByName("house_ad_button"));
  w.runtime->advanceBy(0);
  EXPECT_EQ(w.browser.opened(), std::vector<std::string>{"https://games.example/escapes"});
  // Received comes from showing the banner and LeftApplication from the button; the tap beside the
  // button reported nothing.
  EXPECT_EQ(kinds, (std::vector<rt::AdEventKind>{rt::AdEventKind::Received, rt::AdEventKind::LeftApplication}));
  ads.attach(nullptr);
}

}  // namespace

namespace {

TEST(RatingPrompt, WithAStoreTheCountAndTheAnswerOutliveTheRun) {
  World w;
  auto store = std::make_shared<rt::MemoryStore>();
  rt::RatingPromptSetup setup;
  setup.launchesBefore = 3;
  // Every call makes a new prompt over the same store and drops it at the end, as separate runs of
  // the game would, so a count above 1 can only have come from the store.
  auto run = [&](int launches) {
    rt::PlaceholderRatingPrompt prompt([&w](std::function<void()> t) { w.runtime->post(std::move(t)); }, w.browser);
    prompt.setStore(store);
    prompt.create(setup);
    for (int i = 0; i < launches; ++i) prompt.launched();
    // Runs one and two stand at 1 and 2 of 3 and show nothing; the third reaches 3 and answers.
    if (prompt.showing()) prompt.answer(rt::RatingEvent::Never);
    return prompt.launches();
  };
  EXPECT_EQ(run(1), 1);  // one launch a run, as on the desktop
  EXPECT_EQ(run(1), 2);
  // The flag is already stored as false before any answer was given; were it missing, there would
  // be nothing to dereference here.
  EXPECT_EQ(std::get<bool>(*store->get("never")), false);
  EXPECT_EQ(run(1), 3);  // due: shown, and the player never wants it again
  EXPECT_EQ(std::get<bool>(*store->get("never")), true);
  rt::PlaceholderRatingPrompt later([&w](std::function<void()> t) { w.runtime->post(std::move(t)); }, w.browser);
  later.setStore(store);
  later.create(setup);
  // This is launch 4, past the due count of 3, so only the stored refusal keeps the dialog away.
  later.launched();
  EXPECT_FALSE(later.showing());
}

}  // namespace

namespace {

// Stored counts read as the saved game's values do: out of range or of the wrong type, a value
// reads as new with one debug line, and no count or "later" answer can pass the largest int.
struct StoredRating {
  const char* what;
  // What the store holds before the prompt exists. These are variants, so a row can put text where
  // a number belongs.
  rt::StoreValue launches, due;
  int launchesAfter;  // after one launch
  bool shown;
  int dueAfterLater;  // -1: not shown, no answer
  bool reported;
};

TEST(RatingPrompt, StoredCountsAreRangeCheckedAndNeverOverflow) {
  // Held as int64_t so that it is stored as the same type as the other counts; the rows narrow it
  // only for the int results.
  constexpr int64_t kTop = std::numeric_limits<int>::max();
  // 4294967297 is 2^32 + 1: cut to an int it would be 1 and one launch would make it 2, but read
  // as new it is 0 and becomes 1. A due of 2^40 falls back to launchesBefore, 3, so launch 3 shows
  // the dialog and Later moves it to 3 + 3 = 6. At the top, both the count and the due stay where
  // they are.
  const std::vector<StoredRating> cases = {
      {"good counts", int64_t{4}, int64_t{5}, 5, true, 8, false},
      {"the count at the top", kTop, kTop, int(kTop), true, int(kTop), false},
      {"a count beyond an int", int64_t{4294967297}, int64_t{3}, 1, false, -1, true},
      {"a negative count", int64_t{-7}, int64_t{3}, 1, false, -1, true},
      {"a due beyond an int", int64_t{2}, int64_t{1} << 40, 3, true, 6, true},
      {"a count that is text", std::string("9"), int64_t{3}, 1, false, -1, true},
  };
  for (const StoredRating& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    auto store = std::make_shared<rt::MemoryStore>();
    store->set("launches", c.launches);
    store->set("due", c.due);
    rt::RatingPromptSetup setup;
    setup.launchesBefore = 3;
    testing_support::LogCapture log;
    rt::PlaceholderRatingPrompt prompt([&w](std::function<void()> t) { w.runtime->post(std::move(t)); }, w.browser);
    prompt.setStore(store);
    prompt.create(setup);
    // Checked before any launch, so the stored values must have been read, and a bad one reported,
    // by the time create() returns.
    EXPECT_EQ(log.has("out of range read as new"), c.reported) << testing::PrintToString(log.lines);
    prompt.launched();
    EXPECT_EQ(prompt.launches(), c.launchesAfter);
    EXPECT_EQ(prompt.showing(), c.shown);
    if (c.dueAfterLater < 0) continue;
    ASSERT_TRUE(prompt.answer(rt::RatingEvent::Later));
    // Read from the store and not from the prompt: the new due must be written as soon as Later is
    // answered. For the good counts that is 5 + 3 = 8.
    EXPECT_EQ(store->get("due"), rt::StoreValue{int64_t{c.dueAfterLater}});
  }
}

}  // namespace
