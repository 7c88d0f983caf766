// The ad service of the desktop program: the placeholder service, drawn as
// overlays on the stage above the game, each showing our own house ad.
//
// - A banner is a strip at the bottom centre: a standard banner 320 x 50,
//   a smart one across the whole stage width. It takes the taps on it, as a
//   real banner does; its button opens the house ad's page (the player
//   leaves the application through the ad).
// - An interstitial fills after a short wait and covers the whole stage with
//   the house ad's card; its button opens the page, a tap anywhere else
//   dismisses it.
// - Started unsupported (--no-ads), it draws nothing and refuses every load.
// - attach() the runtime before it starts (the root clip sets the service up
//   in its constructor) and detach (nullptr) before the runtime goes; a
//   runtime that went first has taken the overlays down with its stage.
#pragma once

#include <memory>

#include "platform/desktop/house_ad.h"
#include "runtime/ad_network.h"
#include "runtime/container.h"

namespace rt {
class Runtime;
}

namespace plat {

class DesktopAds : public rt::PlaceholderAds {
 public:
  static constexpr double kFillDelayMs = 800;

  explicit DesktopAds(bool supported, HouseAd houseAd = {});
  ~DesktopAds() override;

  void attach(rt::Runtime* runtime);

  // The overlays on the stage, for tests (nullptr while nothing is shown).
  rt::Container* bannerOverlay() const;
  rt::Container* interstitialOverlay() const;

 protected:
  void bannerChanged() override;
  void interstitialChanged() override;

 private:
  void show(std::shared_ptr<rt::Container>& slot, std::shared_ptr<rt::Container> made);
  void hide(std::shared_ptr<rt::Container>& slot);
  std::shared_ptr<rt::Container> makeBanner(rt::BannerKind kind);
  std::shared_ptr<rt::Container> makeInterstitial();

  HouseAd houseAd_;
  rt::Runtime* runtime_ = nullptr;
  std::shared_ptr<rt::Container> banner_, interstitial_;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);  // queued work notices our end
};

}  // namespace plat
