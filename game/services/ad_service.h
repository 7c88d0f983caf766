// The banner and interstitial ads of the game, over the platform's ad layer
// (rt::AdNetwork). Responsibilities:
//  - set-up once, with the banner unit, and the five event handlers;
//  - which banner to ask for: a smart one, or the standard fallback after a
//    failure during play (smartVis1, smartVis2: the banner states);
//  - preloading an interstitial for the next break, showing it, or loading
//    one to show at once;
//  - every refusal and failure is a debug line ("ads: ..."), never shown.
#pragma once

#include <string>

#include "runtime/ad_network.h"

namespace game {

class Ads;

class AdService {
 public:
  explicit AdService(Ads& root);
  ~AdService();
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  // What the rest of the game calls.
  void setupBannerAds();
  void showSmartBanner();
  void destroyAd();
  void showInterstitialAd();
  void preloadInterstitialAd();    // the intro asks for one at its first frame
  void showPendingInterstitial();  // and shows it, if loaded, at frame 245
  void showAdBottomCenter();       // the fallback banner, after a failure during play

  // The service's events, one handler each.
  void onFailedReceiveAd(const std::string& reason, bool interstitial);
  void onReceiveAd();
  void onScreenPresented();
  void onScreenDismissed();
  void onLeaveApplication();

  // The root's `call` and `print field` tables: the operations and fields above.
  void registerOperations();

  const std::string bta;  // banner unit (configuration)
  const std::string ita;  // interstitial unit (configuration)
  bool smartVis1 = false;  // a smart banner was requested and has not failed since
  bool smartVis2 = false;  // the fallback banner is in effect

 private:
  rt::AdNetwork& network() const;
  void onEvent(const rt::AdEvent& event);

  Ads& root_;
};

}  // namespace game
