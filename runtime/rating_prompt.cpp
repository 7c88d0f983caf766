/*
 * Counts launches, decides when the rating prompt is due and records the player's answer. create()
 * sets the first threshold and loads stored values over it; launched() counts, saves and may show
 * the prompt; answer() closes it, updates the state and saves again. Events go out through the
 * schedule, and the listener sits behind a shared pointer so that queued tasks can outlive this
 * object.
 */
#include "runtime/rating_prompt.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "runtime/browser.h"
#include "runtime/log.h"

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

// Queued events share this function object; emptying it makes those that run later do nothing.
PlaceholderRatingPrompt::~PlaceholderRatingPrompt() { *listener_ = nullptr; }

void PlaceholderRatingPrompt::create(const RatingPromptSetup& setup) {
  if (!supported_) return;
  setup_ = setup;
  created_ = true;
  // Set before load(), so that a stored threshold, perhaps moved by an earlier "later", replaces
  // it.
  due_ = setup.launchesBefore;
  load();
}

void PlaceholderRatingPrompt::load() {
  if (!store_) return;
  // As the saved game reads its values: one of the wrong type or outside its range reads as
  // its start value, named in one debug line. Counts run from 0 to the largest int.
  std::string bad;
  auto dropped = [&bad](const char* key) { bad += (bad.empty() ? "" : ", ") + std::string(key); };
  auto whole = [&](const char* key, int& to) {
    auto v = store_->get(key);
    if (!v) return;
    if (auto* n = std::get_if<int64_t>(&*v); n && *n >= 0 && *n <= std::numeric_limits<int>::max()) to = int(*n);
    else dropped(key);
  };
  auto flag = [&](const char* key, bool& to) {
    auto v = store_->get(key);
    if (!v) return;
    if (auto* b = std::get_if<bool>(&*v)) to = *b;
    else dropped(key);
  };
  whole("launches", launches_);
  whole("due", due_);
  flag("rated", rated_);
  flag("never", never_);
  if (!bad.empty()) debugLine("rating: stored values of the wrong type or out of range read as new: " + bad);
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
  // Captures the shared listener and not this. The listener is looked up when the task runs, so
  // one set after the event was queued still receives it.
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
  if (launches_ < std::numeric_limits<int>::max()) ++launches_;  // the count stops at the top
  // Saved before the checks below, so launches that show no prompt count too.
  keep();
  // With due_ at 3, launches 1 and 2 stop here and the third goes on.
  if (never_ || rated_ || showing_ || launches_ < due_) return;
  // due_ stays as it is, so the next launch tries again.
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
    case RatingEvent::Later: {
      // Later at launch 3 with launchesAfterLater 5 makes the prompt due at 8; with 0 and
      // launchesBefore 3, at 6.
      const int64_t more = setup_.launchesAfterLater > 0 ? setup_.launchesAfterLater : setup_.launchesBefore;
      // The sum is made in 64 bits so that it cannot overflow before the clamp.
      due_ = int(std::clamp<int64_t>(int64_t(launches_) + more, 0, std::numeric_limits<int>::max()));
      break;
    }
    case RatingEvent::NoNetwork:
    case RatingEvent::Shown: return false;
  }
  keep();
  deliver(choice);
  return true;
}

}  // namespace rt
