/*
 * Acts as an ad service by keeping one banner and one interstitial as plain state. An interstitial
 * goes from None through Loading and Ready to Showing and back to None; with auto-show it skips
 * Ready. State changes at once and calls bannerChanged() or interstitialChanged(), while the
 * matching event follows later through the scheduler. Fills and events still queued reach the
 * object or its listener through shared cells, so they may outlive both.
 */
#include "runtime/ad_network.h"

namespace rt {

const char* bannerKindName(BannerKind kind) { return kind == BannerKind::Smart ? "smart" : "standard"; }

const char* interstitialLoadName(InterstitialLoad r) {
  switch (r) {
    case InterstitialLoad::Started: return "started";
    case InterstitialLoad::Busy: return "busy";
    case InterstitialLoad::Unsupported: return "unsupported";
  }
  return "?";
}

const char* PlaceholderAds::phaseName(Phase p) {
  switch (p) {
    case Phase::None: return "none";
    case Phase::Loading: return "loading";
    case Phase::Ready: return "ready";
    case Phase::Showing: return "showing";
  }
  return "?";
}

PlaceholderAds::PlaceholderAds(Schedule schedule, bool supported, double fillDelayMs)
    : schedule_(std::move(schedule)),
      supported_(supported),
      fillDelayMs_(fillDelayMs),
      listener_(std::make_shared<AdListener>()),
      self_(std::make_shared<PlaceholderAds*>(this)) {}

// Queued tasks share these two cells. Emptying them makes a late fill or event do nothing instead
// of reaching a destroyed object.
PlaceholderAds::~PlaceholderAds() {
  *self_ = nullptr;
  *listener_ = nullptr;
}

void PlaceholderAds::initialise(const std::string& bannerUnit) {
  // A call made while unsupported is not remembered: after support is switched on, banners need
  // another initialise().
  if (!supported_) return;
  initialised_ = true;
  bannerUnit_ = bannerUnit;
}

// Replaces the content of the shared cell, not the cell itself, so events already queued go to the
// new listener.
void PlaceholderAds::setListener(AdListener listener) { *listener_ = std::move(listener); }

void PlaceholderAds::deliver(AdEvent event) {
  // Without a scheduler events are dropped, since calling the listener from here would put it
  // inside the call that caused the event.
  if (!schedule_) return;
  schedule_(0, [listener = listener_, event = std::move(event)] {
    if (*listener) (*listener)(event);
  });
}

void PlaceholderAds::showBanner(BannerKind kind, AdHAlign, AdVAlign) {
  // Our banner always sits at the bottom centre, where the game asks for it.
  if (!supported_ || !initialised_) return;
  banner_ = kind;
  bannerChanged();
  deliver({AdEventKind::Received, {}, false});
}

void PlaceholderAds::destroyBanner() {
  if (!banner_) return;
  banner_.reset();
  bannerChanged();
}

void PlaceholderAds::setPhase(Phase p) {
  // Setting the phase already in place causes no redraw, as when support is switched off with no
  // interstitial around.
  if (phase_ == p) return;
  phase_ = p;
  interstitialChanged();
}

InterstitialLoad PlaceholderAds::loadInterstitial(const std::string& unit, bool autoShow) {
  if (!supported_) return InterstitialLoad::Unsupported;
  if (phase_ != Phase::None) return InterstitialLoad::Busy;
  interstitialUnit_ = unit;
  autoShow_ = autoShow;
  // Numbers the load so that its fill can be recognised. Say load 1 starts, failInterstitial()
  // raises load_ to 2, and a new load becomes 3: when the fill of load 1 comes due, 1 differs from
  // 3 and it is ignored, although the phase is Loading again.
  uint64_t load = ++load_;
  setPhase(Phase::Loading);
  if (schedule_)
    schedule_(fillDelayMs_, [self = self_, load] {
      if (*self) (*self)->loaded(load);
    });
  return InterstitialLoad::Started;
}

void PlaceholderAds::loaded(uint64_t load) {
  // A fill for a load that failed or was dropped since comes to nothing.
  if (load != load_ || phase_ != Phase::Loading) return;
  deliver({AdEventKind::Received, {}, true});
  // Received is queued before this choice, so it goes into the queue ahead of ScreenPresented.
  if (autoShow_) {
    setPhase(Phase::Showing);
    deliver({AdEventKind::ScreenPresented, {}, true});
  } else {
    setPhase(Phase::Ready);
  }
}

bool PlaceholderAds::showPendingInterstitial() {
  if (phase_ != Phase::Ready) return false;
  setPhase(Phase::Showing);
  deliver({AdEventKind::ScreenPresented, {}, true});
  return true;
}

void PlaceholderAds::setSupported(bool on) {
  supported_ = on;
  if (on) return;
  destroyBanner();
  // Outdates a fill still queued, so it cannot complete a later load once support is back.
  ++load_;
  setPhase(Phase::None);
}

void PlaceholderAds::failBanner(const std::string& reason) {
  destroyBanner();
  deliver({AdEventKind::FailedToReceive, reason, false});
}

void PlaceholderAds::failInterstitial(const std::string& reason) {
  // An ad already on screen stays there and keeps its phase; in that case only the event goes out.
  if (phase_ == Phase::Loading || phase_ == Phase::Ready) {
    ++load_;
    setPhase(Phase::None);
  }
  deliver({AdEventKind::FailedToReceive, reason, true});
}

bool PlaceholderAds::dismiss() {
  if (phase_ != Phase::Showing) return false;
  setPhase(Phase::None);
  deliver({AdEventKind::ScreenDismissed, {}, true});
  return true;
}

void PlaceholderAds::leaveApplication() { deliver({AdEventKind::LeftApplication, {}, false}); }

}  // namespace rt
