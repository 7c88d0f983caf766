/*
 * Connects the platform's rating prompt to the game. Setup hands the prompt its texts and
 * conditions, then registers for launches and for the prompt's events, which end as debug lines.
 * Rate buttons take a separate path: a press goes straight to rateNow and depends on none of the
 * conditions given at setup. The prompt itself is owned by the runtime and fetched from it on each
 * use.
 */
#include "game/services/rating_service.h"

#include "game/services/ad_config.h"
#include "game/shell/ads.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace game {

RatingService::RatingService(Ads& root) : root_(root) {}

// The listener set at setup captures this, so it is replaced with an empty one before the object
// goes.
RatingService::~RatingService() { root_.runtime().rating().setListener({}); }

// On a platform without the service this returns before anything is registered, so neither
// launches nor prompt events arrive here.
void RatingService::setupRatingPrompt() {
  rt::RatingPrompt& prompt = root_.runtime().rating();
  if (!prompt.supported()) {
    rt::debugLine("rating: no rating prompt service on this platform");
    return;
  }
  rt::RatingPromptSetup setup;
  setup.appId = ad_config::kStoreAppId;
  setup.ratingsPage = ad_config::address(ad_config::Page::Ratings);
  setup.title = rt::Text::of("rating.title");
  setup.message = rt::Text::of("rating.message");
  setup.rateLabel = rt::Text::of("rating.rate");
  setup.laterLabel = rt::Text::of("rating.later");
  setup.neverLabel = rt::Text::of("rating.never");
  setup.daysBefore = kDaysBefore;
  setup.launchesBefore = kLaunchesBefore;
  setup.launchesAfterLater = kLaunchesAfterLater;
  prompt.create(setup);
  // Registered after create, so a launch heard through this listener reaches a prompt that already
  // has its conditions.
  root_.runtime().application().addListener(rt::AppEvent::Invoke, rt::memberKey(this, &RatingService::onInvoke),
                                            [this] { onInvoke(); }, root_.handle());
  prompt.setListener([this](rt::RatingEvent e) { onEvent(e); });
}

void RatingService::onEvent(rt::RatingEvent e) {
  switch (e) {
    case rt::RatingEvent::Rated: return onDidRate();
    case rt::RatingEvent::Later: return onDeclinedToRate();
    case rt::RatingEvent::Never: return onWillNeverRate();
    case rt::RatingEvent::NoNetwork: return onRateNotDisplayed();
    case rt::RatingEvent::Shown: return onRateDisplayed();
  }
}

// Checks support itself, because buttons are bound whether or not setup found a service; without
// one the press does nothing.
void RatingService::rateNowFun(rt::PointerEvent&) {
  rt::RatingPrompt& prompt = root_.runtime().rating();
  if (prompt.supported()) prompt.rateNow();
}

void RatingService::onInvoke() { root_.runtime().rating().launched(); }

void RatingService::onDidRate() { rt::debugLine("rating: the player rated the game"); }
void RatingService::onDeclinedToRate() { rt::debugLine("rating: the player asked to be reminded later"); }
void RatingService::onWillNeverRate() { rt::debugLine("rating: the player will never rate"); }
void RatingService::onRateNotDisplayed() { rt::debugLine("rating: the prompt could not show, no network"); }
void RatingService::onRateDisplayed() { rt::debugLine("rating: the prompt is showing"); }

void RatingService::bindRateButton(rt::DisplayObject& button) {
  button.setButtonMode(true);
  button.on(rt::EventType::PointerDown, this, &RatingService::rateNowFun);
}

void RatingService::registerOperations() {
  root_.operations["setupRatingPrompt"] = [this](const std::vector<int>&) { setupRatingPrompt(); };
  root_.operations["onInvoke"] = [this](const std::vector<int>&) { onInvoke(); };
  // The handler ignores its event, so a default one is enough to run it from the operations table.
  root_.operations["rateNowFun"] = [this](const std::vector<int>&) {
    rt::PointerEvent e;
    rateNowFun(e);
  };
}

}  // namespace game
