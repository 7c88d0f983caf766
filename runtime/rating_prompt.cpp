#include "runtime/rating_prompt.h"

#include "runtime/browser.h"

namespace rt {

const char* ratingEventName(RatingEvent e) {
  switch (e) {
    case RatingEvent::Rated: return "rated";
    case RatingEvent::Later: return "later";
    case RatingEvent::Never: return "never";
    case RatingEvent::NoNetwork: return "no network";
    case RatingEvent::Shown: return "shown";
  }
  return "?";
}

PlaceholderRatingPrompt::PlaceholderRatingPrompt(Schedule schedule, Browser& browser, bool supported)
    : schedule_(std::move(schedule)),
      browser_(browser),
      supported_(supported),
      listener_(std::make_shared<std::function<void(RatingEvent)>>()) {}

PlaceholderRatingPrompt::~PlaceholderRatingPrompt() { *listener_ = nullptr; }

void PlaceholderRatingPrompt::create(const RatingPromptSetup& setup) {
  if (!supported_) return;
  setup_ = setup;
  created_ = true;
  due_ = setup.launchesBefore;
}

void PlaceholderRatingPrompt::setListener(std::function<void(RatingEvent)> listener) { *listener_ = std::move(listener); }

void PlaceholderRatingPrompt::deliver(RatingEvent e) {
  if (!schedule_) return;
  schedule_([listener = listener_, e] {
    if (*listener) (*listener)(e);
  });
}

void PlaceholderRatingPrompt::setShowing(bool on) {
  if (showing_ == on) return;
  showing_ = on;
  showingChanged();
}

void PlaceholderRatingPrompt::launched() {
  if (!created_) return;
  ++launches_;
  if (never_ || rated_ || showing_ || launches_ < due_) return;
  if (online_ && !online_()) return deliver(RatingEvent::NoNetwork);
  setShowing(true);
  deliver(RatingEvent::Shown);
}

void PlaceholderRatingPrompt::rateNow() {
  if (!created_) return;
  ++rateNow_;
  browser_.open(setup_.ratingsPage);
}

bool PlaceholderRatingPrompt::answer(RatingEvent choice) {
  if (!showing_) return false;
  setShowing(false);
  switch (choice) {
    case RatingEvent::Rated:
      rated_ = true;
      browser_.open(setup_.ratingsPage);
      break;
    case RatingEvent::Never: never_ = true; break;
    case RatingEvent::Later: due_ = launches_ + (setup_.launchesAfterLater > 0 ? setup_.launchesAfterLater : setup_.launchesBefore); break;
    case RatingEvent::NoNetwork:
    case RatingEvent::Shown: return false;
  }
  deliver(choice);
  return true;
}

}  // namespace rt
