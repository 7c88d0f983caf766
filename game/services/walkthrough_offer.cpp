/*
 * Turns the player's answer to the walkthrough offer into a video ad, the walkthrough page or a
 * closed offer. walk_fun opens the offer, playVideo reads the answer from the MyVar flags, and
 * handleInterstitialEvent finishes the job when the service reports back. wanted_, fetching_ and
 * kept_ carry the state between those calls, since a request may be answered long after the player
 * has changed their mind.
 */
#include "game/services/walkthrough_offer.h"

#include "game/services/ad_config.h"
#include "game/services/links.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace game {

WalkthroughOffer::WalkthroughOffer(Ads& root)
    : android_app_id(ad_config::kVideoAppId), android_video_zone(ad_config::kVideoZone), root_(root) {}

WalkthroughOffer::~WalkthroughOffer() {
  // Events still queued must not reach a root that is gone.
  videoAds().setListener({});
}

rt::VideoAdService& WalkthroughOffer::videoAds() const { return root_.runtime().videoAds(); }

void WalkthroughOffer::setupVideoAds() {
  rt::VideoAdService& service = videoAds();
  if (!service.supported()) {
    rt::debugLine("video ads: no video ad service on this platform");
    return;
  }
  // Set before configure, so an event raised while configuring already has a handler.
  service.setListener([this](const rt::VideoAdEvent& e) { handleInterstitialEvent(e); });
  cur_app_id = android_app_id;
  cur_video_zone = android_video_zone;
  service.configure(cur_app_id, cur_video_zone);
}

// Hint_clicked stays set until the offer is declined or a service event ends it.
void WalkthroughOffer::walk_fun(rt::PointerEvent&) {
  if (rt::DisplayObject* offer = root_.childByName("watch_vid")) offer->setVisible(true);
  MyVar::Hint_clicked = true;
  root_.runtime().sound().stopAll();
}

void WalkthroughOffer::hideOffer() {
  if (rt::DisplayObject* offer = root_.childByName("watch_vid")) offer->setVisible(false);
}

void WalkthroughOffer::openWalkthrough() { openPage(root_.runtime(), ad_config::Page::Walkthrough); }

// The caller sets yes_Clicked or no_Clicked first; the flag is cleared here so that one tap is
// answered once. Yes is tested first, so if both were set, no would stay for the next call.
void WalkthroughOffer::playVideo() {
  if (MyVar::yes_Clicked) {
    MyVar::yes_Clicked = false;
    if (!videoAds().supported() || MyVar::screenDismiss) {
      // No video to sit through (none on this device, or one already watched): the page at once.
      openWalkthrough();
      return;
    }
    if (MyVar::monVal) return;  // offline: the offer stays, nothing is asked for
    wanted_ = true;
    // Example: yes, no, yes during one fetch. The second yes sets wanted_ again and returns here,
    // so there is still one request, and RequestFilled finds wanted_ true and shows the ad.
    if (fetching_) return;  // the video asked for before still comes, and now shows
    // An ad filled after a no is used up here without a new request; kept_ is cleared first so
    // that it is offered only once.
    if (kept_ && interstitialVideoAd) {
      kept_ = false;
      if (!videoAds().show(*interstitialVideoAd)) rt::debugLine("video ads: the ad could not be shown");
      return;
    }
    if (videoAds().request(cur_video_zone))
      fetching_ = true;
    else
      rt::debugLine("video ads: the request was refused");
  } else if (MyVar::no_Clicked) {
    MyVar::no_Clicked = false;
    wanted_ = false;  // a video still on its way will not show
    hideOffer();
    MyVar::Hint_clicked = false;
    root_.sound.soundFun_new();
  }
}

void WalkthroughOffer::handleInterstitialEvent(const rt::VideoAdEvent& e) {
  if (e.ad) {
    zoneStr = e.ad->zone;
    // zoneStr follows the latest event that names a zone, but an ad is stored only if it belongs
    // to the configured zone.
    if (zoneStr == cur_video_zone) interstitialVideoAd = e.ad;
  } else if (e.zone) {
    zoneStr = *e.zone;
  }
  switch (e.type) {
    case rt::VideoAdEventType::Close:
      wanted_ = false;
      // screenDismiss marks the first closed video, so a further Close does not open the page a
      // second time.
      if (MyVar::screenDismiss) return;
      MyVar::screenDismiss = true;
      MyVar::no_Clicked = MyVar::yes_Clicked = MyVar::Hint_clicked = false;
      hideOffer();
      openWalkthrough();
      return;
    case rt::VideoAdEventType::RequestFilled:
      fetching_ = false;
      if (!wanted_) {
        // Declined while it was fetched: it waits for the next yes.
        kept_ = true;
        return;
      }
      if (interstitialVideoAd && !videoAds().show(*interstitialVideoAd)) rt::debugLine("video ads: the ad could not be shown");
      return;
    case rt::VideoAdEventType::RequestNotFilled:
      // The fetch is over whatever the player wants, so a later yes may request again.
      fetching_ = false;
      // After a no the offer is already closed, and the page must not open unasked.
      if (!wanted_) return;
      wanted_ = false;
      if (MyVar::Hint_clicked) {
        MyVar::no_Clicked = MyVar::yes_Clicked = MyVar::Hint_clicked = false;
        hideOffer();
      }
      // The player gets the page without a video. screenDismiss is left alone, so a later yes can
      // still ask for an ad.
      openWalkthrough();
      return;
    case rt::VideoAdEventType::Click:
    case rt::VideoAdEventType::Expiring:
    case rt::VideoAdEventType::InAppPurchase:
    case rt::VideoAdEventType::LeftApplication:
    case rt::VideoAdEventType::Open:
      rt::debugLine(std::string("video ads: ") + rt::videoAdEventName(e.type) + " (zone " + zoneStr + ")");
      return;
  }
}

void WalkthroughOffer::registerOperations() {
  root_.operations["setupVideoAds"] = [this](const std::vector<int>&) { setupVideoAds(); };
  root_.operations["walk_fun"] = [this](const std::vector<int>&) {
    rt::PointerEvent e;
    walk_fun(e);
  };
  root_.operations["playVideo"] = [this](const std::vector<int>&) { playVideo(); };
  root_.fields["cur_app_id"] = [this] { return cur_app_id; };
  root_.fields["cur_video_zone"] = [this] { return cur_video_zone; };
  root_.fields["zoneStr"] = [this] { return zoneStr; };
}

}  // namespace game
