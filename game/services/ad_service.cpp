/*
 * Asks the platform's ad network for banners and interstitials and keeps, in smartVis1 and
 * smartVis2, which banner is in effect. setupBannerAds() has to run before events can arrive, as
 * it registers the listener; onEvent() then passes each event to its handler. A failure during
 * play leads to the standard banner, and a failed or dismissed interstitial leads to the next
 * preload. Refused loads end in a debug line, so callers get no result to check.
 */
#include "game/services/ad_service.h"

#include "game/services/ad_config.h"
#include "game/shell/ads.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace game {

AdService::AdService(Ads& root) : bta(ad_config::kBannerUnit), ita(ad_config::kInterstitialUnit), root_(root) {}

// network() goes through root_, so the root's runtime must still exist when this runs.
AdService::~AdService() {
  // Events still queued must not reach a root that is gone.
  network().setListener({});
}

rt::AdNetwork& AdService::network() const { return root_.runtime().ads(); }

void AdService::setupBannerAds() {
  rt::AdNetwork& ads = network();
  if (!ads.supported()) {
    rt::debugLine("ads: no banner and interstitial service on this platform");
    return;
  }
  ads.initialise(bta);
  ads.setListener([this](const rt::AdEvent& e) { onEvent(e); });
}

void AdService::onEvent(const rt::AdEvent& e) {
  switch (e.kind) {
    case rt::AdEventKind::FailedToReceive: return onFailedReceiveAd(e.reason, e.interstitial);
    case rt::AdEventKind::Received: return onReceiveAd();
    case rt::AdEventKind::ScreenPresented: return onScreenPresented();
    case rt::AdEventKind::ScreenDismissed: return onScreenDismissed();
    case rt::AdEventKind::LeftApplication: return onLeaveApplication();
  }
}

void AdService::showSmartBanner() {
  // Once the fallback banner is in effect, smart ones are refused until destroyAd() clears
  // smartVis2.
  if (!network().supported() || smartVis2) return;
  // Each call puts a fresh banner in place of the one showing.
  destroyAd();
  // Has to follow destroyAd(), which clears both flags.
  smartVis1 = true;
  network().showBanner(rt::BannerKind::Smart, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
}

void AdService::showAdBottomCenter() {
  // Gives way to a smart banner in effect. onFailedReceiveAd() clears smartVis1 before it calls
  // here; otherwise the fallback would be refused right after a smart banner failed.
  if (!network().supported() || smartVis1) return;
  smartVis2 = true;
  network().showBanner(rt::BannerKind::Standard, rt::AdHAlign::Center, rt::AdVAlign::Bottom);
}

void AdService::destroyAd() {
  if (!network().supported()) return;
  // Back to no banner at all, whichever was in effect.
  smartVis1 = false;
  smartVis2 = false;
  network().destroyBanner();
}

void AdService::preloadInterstitialAd() {
  if (!network().supported()) return;
  // With false the ad is only loaded and waits for showPendingInterstitial(); showInterstitialAd()
  // passes true to have it shown as soon as it is there.
  rt::InterstitialLoad r = network().loadInterstitial(ita, false);
  if (r != rt::InterstitialLoad::Started)
    rt::debugLine(std::string("ads: interstitial preload refused (") + rt::interstitialLoadName(r) + ")");
}

void AdService::showPendingInterstitial() {
  if (!network().supported()) return;
  if (!network().interstitialReady()) {
    rt::debugLine("ads: no interstitial ready to show");
    return;
  }
  network().showPendingInterstitial();
}

void AdService::showInterstitialAd() {
  // No supported test: where there is no service the load refuses, and that is all.
  rt::InterstitialLoad r = network().loadInterstitial(ita, true);
  if (r != rt::InterstitialLoad::Started)
    rt::debugLine(std::string("ads: interstitial load refused (") + rt::interstitialLoadName(r) + ")");
}

void AdService::onFailedReceiveAd(const std::string& reason, bool interstitial) {
  rt::debugLine(std::string("ads: failed to receive ") + (interstitial ? "an interstitial" : "a banner") + ": " + reason);
  smartVis1 = false;
  if (interstitial) preloadInterstitialAd();
  if (root_.gametimeStart) showAdBottomCenter();
}

void AdService::onReceiveAd() { rt::debugLine("ads: ad received"); }
void AdService::onScreenPresented() { rt::debugLine("ads: full screen ad presented"); }

void AdService::onScreenDismissed() {
  rt::debugLine("ads: full screen ad dismissed");
  // The next break finds one waiting.
  preloadInterstitialAd();
}

void AdService::onLeaveApplication() { rt::debugLine("ads: the player left through an ad"); }

// The tables take functions with an int list, so op() wraps each member and ignores the arguments.
// The entries capture this service and read its fields when called, so they show current values
// and must not be called after it is gone.
void AdService::registerOperations() {
  auto op = [this](const char* name, void (AdService::*fn)()) {
    root_.operations[name] = [this, fn](const std::vector<int>&) { (this->*fn)(); };
  };
  op("setupBannerAds", &AdService::setupBannerAds);
  op("showSmartBanner", &AdService::showSmartBanner);
  op("showAdBottomCenter", &AdService::showAdBottomCenter);
  op("destroyAd", &AdService::destroyAd);
  op("preloadInterstitialAd", &AdService::preloadInterstitialAd);
  op("showPendingInterstitial", &AdService::showPendingInterstitial);
  op("showInterstitialAd", &AdService::showInterstitialAd);
  root_.fields["smartVis1"] = [this] { return smartVis1; };
  root_.fields["smartVis2"] = [this] { return smartVis2; };
  root_.fields["bta"] = [this] { return bta; };
  root_.fields["ita"] = [this] { return ita; };
}

}  // namespace game
