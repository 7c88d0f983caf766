/*
 * Counts launch notices and raises the prompt once the count reaches the due number, until the
 * player has rated or refused. launched() may open the prompt and answer() closes it. Count and
 * answers go to the store if one is set, and events go through the schedule.
 */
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

// Queued tasks share this function object; emptying it makes them do nothing once the prompt is
// gone.
PlaceholderRatingPrompt::~PlaceholderRatingPrompt() { *listener_ = nullptr; }

void PlaceholderRatingPrompt::create(const RatingPromptSetup& setup) {
  if (!supported_) return;
  setup_ = setup;
  created_ = true;
  // Set before load(), which replaces it only when the store holds a due count.
  due_ = setup.launchesBefore;
  load();
}

void PlaceholderRatingPrompt::load() {
  if (!store_) return;
  // A missing key or a value of another type leaves the field as it was.
  auto whole = [this](const char* key, int& to) {
    if (auto v = store_->get(key))
      if (auto* n = std::get_if<int64_t>(&*v)) to = int(*n);
  };
  auto flag = [this](const char* key, bool& to) {
    if (auto v = store_->get(key))
      if (auto* b = std::get_if<bool>(&*v)) to = *b;
  };
  whole("launches", launches_);
  whole("due", due_);
  flag("rated", rated_);
  flag("never", never_);
}

void PlaceholderRatingPrompt::keep() {
  if (!store_) return;
  store_->set("launches", int64_t(launches_));
  store_->set("due", int64_t(due_));
  store_->set("rated", rated_);
  store_->set("never", never_);
  store_->flush();
}

void PlaceholderRatingPrompt::setListener(std::function<void(RatingEvent)> listener) { *listener_ = std::move(listener); }

void PlaceholderRatingPrompt::deliver(RatingEvent e) {
  if (!schedule_) return;
  // The listener is looked up when the task runs, so one set after the event was queued still
  // receives it.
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
  // Saved before the tests below, so launches that show nothing count too.
  keep();
  if (never_ || rated_ || showing_ || launches_ < due_) return;
  // The due count stays as it is, so the next launch notice tries again.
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
    // Put off at launch 3 with launchesAfterLater 5, the prompt is due at launch 8; with 0 and
    // launchesBefore 3, at launch 6.
    case RatingEvent::Later: due_ = launches_ + (setup_.launchesAfterLater > 0 ? setup_.launchesAfterLater : setup_.launchesBefore); break;
    case RatingEvent::NoNetwork:
    case RatingEvent::Shown: return false;
  }
  keep();
  deliver(choice);
  return true;
}

}  // namespace rt
