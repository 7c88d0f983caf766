// The banner and interstitial ads of the game, over the platform's ad layer.
#pragma once

namespace game {

class Ads;

class AdService {
 public:
  explicit AdService(Ads& root);

  // What the rest of the game calls.
  void setupBannerAds();
  void showSmartBanner();
  void destroyAd();
  void showInterstitialAd();

 private:
  Ads& root_;
};

}  // namespace game
