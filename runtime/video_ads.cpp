/*
 * Plays the part of an ad service as a small state machine: none, requested, ready, showing and
 * back to none. Each step checks the phase it needs, changes it at once and queues an event, so
 * phase() is ahead of what the listener has heard. Queued work holds shared slots for the listener
 * and the service, which the destructor empties.
 */
#include "runtime/video_ads.h"

namespace rt {

const char* videoAdEventName(VideoAdEventType type) {
  switch (type) {
    case VideoAdEventType::Click: return "click";
    case VideoAdEventType::Close: return "close";
    case VideoAdEventType::Expiring: return "expiring";
    case VideoAdEventType::InAppPurchase: return "in-app purchase";
    case VideoAdEventType::LeftApplication: return "left application";
    case VideoAdEventType::Open: return "open";
    case VideoAdEventType::RequestFilled: return "request filled";
    case VideoAdEventType::RequestNotFilled: return "request not filled";
  }
  return "?";
}

const char* PlaceholderVideoAds::phaseName(Phase p) {
  switch (p) {
    case Phase::None: return "none";
    case Phase::Requested: return "requested";
    case Phase::Ready: return "ready";
    case Phase::Showing: return "showing";
  }
  return "?";
}

PlaceholderVideoAds::PlaceholderVideoAds(Schedule schedule, bool supported, std::optional<double> autoFillMs)
    : schedule_(std::move(schedule)),
      supported_(supported),
      autoFillMs_(autoFillMs),
      listener_(std::make_shared<VideoAdListener>()),
      self_(std::make_shared<PlaceholderVideoAds*>(this)) {}

PlaceholderVideoAds::~PlaceholderVideoAds() {
  *self_ = nullptr;
  *listener_ = nullptr;
}

// Fills the shared slot instead of swapping it, so events already queued go to the new listener.
void PlaceholderVideoAds::setListener(VideoAdListener listener) { *listener_ = std::move(listener); }

void PlaceholderVideoAds::configure(const std::string& appId, const std::string& zoneId) {
  if (!supported_) return;
  appId_ = appId;
  zone_ = zoneId;
}

void PlaceholderVideoAds::deliver(VideoAdEvent event) {
  // Without a scheduler events are dropped, while the phases still change.
  if (!schedule_) return;
  schedule_(0, [listener = listener_, event = std::move(event)] {
    if (*listener) (*listener)(event);
  });
}

void PlaceholderVideoAds::setPhase(Phase p) {
  if (phase_ == p) return;
  phase_ = p;
  phaseChanged();
}

bool PlaceholderVideoAds::request(const std::string& zoneId) {
  // The empty check refuses a request for an empty zone before configure() has named one.
  if (!supported_ || zone_.empty() || zoneId != zone_ || phase_ != Phase::None) return false;
  // Ids start at 1, so a default VideoAd with id 0 never matches.
  current_ = VideoAd{++nextId_, zone_};
  setPhase(Phase::Requested);
  if (autoFillMs_ && schedule_)
    schedule_(*autoFillMs_, [self = self_, id = current_.id] {
      // Answers only the request it was made for.
      if (*self && (*self)->phase_ == Phase::Requested && (*self)->current_.id == id) (*self)->fill();
    });
  return true;
}

bool PlaceholderVideoAds::fill() {
  if (phase_ != Phase::Requested) return false;
  setPhase(Phase::Ready);
  deliver({VideoAdEventType::RequestFilled, current_, current_.zone});
  return true;
}

bool PlaceholderVideoAds::noFill() {
  if (phase_ != Phase::Requested) return false;
  setPhase(Phase::None);
  // Carries no ad, as none was handed out.
  deliver({VideoAdEventType::RequestNotFilled, std::nullopt, zone_});
  return true;
}

bool PlaceholderVideoAds::show(const VideoAd& ad) {
  // An ad from an earlier request has another id and is refused, and a showing ad can't be shown
  // twice.
  if (phase_ != Phase::Ready || !(ad == current_)) return false;
  setPhase(Phase::Showing);
  deliver({VideoAdEventType::Open, current_, current_.zone});
  return true;
}

bool PlaceholderVideoAds::close() {
  if (phase_ != Phase::Showing) return false;
  setPhase(Phase::None);
  // The ad is still in current_ after the phase returns to none; the next request replaces it.
  deliver({VideoAdEventType::Close, current_, current_.zone});
  return true;
}

bool PlaceholderVideoAds::clickThrough() {
  if (phase_ != Phase::Showing) return false;
  deliver({VideoAdEventType::Click, current_, current_.zone});
  return true;
}

void PlaceholderVideoAds::setSupported(bool on) {
  supported_ = on;
  // A queued automatic fill then finds no request and does nothing, but events already queued are
  // still delivered.
  if (!on) setPhase(Phase::None);
}

}  // namespace rt
