// The walkthrough offer: a stuck player taps `walk_btn`, the offer `watch_vid`
// asks whether to watch the walkthrough; yes requests a video ad and, once the
// ad has been closed (or none could be had), opens the walkthrough page. After
// the first closed video of a game, and on a device without a video service,
// yes opens the page at once. No closes the offer, and a video still being
// fetched then does not show: it waits for the next yes.
// Responsibilities:
//  - setting up the video ad service (setupVideoAds) with the identifiers of
//    ad_config, and hearing its events (handleInterstitialEvent);
//  - holding the game while the offer is open: MyVar::Hint_clicked stops both
//    clocks and keeps the music off;
//  - the answer (playVideo) from the flags yes_Clicked and no_Clicked.
#pragma once

#include <optional>
#include <string>

#include "runtime/event.h"
#include "runtime/video_ads.h"

namespace game {

class Ads;

class WalkthroughOffer {
 public:
  explicit WalkthroughOffer(Ads& root);
  ~WalkthroughOffer();
  WalkthroughOffer(const WalkthroughOffer&) = delete;
  WalkthroughOffer& operator=(const WalkthroughOffer&) = delete;

  void setupVideoAds();
  void walk_fun(rt::PointerEvent&);
  void playVideo();
  void handleInterstitialEvent(const rt::VideoAdEvent& event);

  void registerOperations();

  const std::string android_app_id;      // configuration
  const std::string android_video_zone;  // configuration
  std::string cur_app_id, cur_video_zone;
  std::optional<rt::VideoAd> interstitialVideoAd;
  std::string zoneStr;

 private:
  rt::VideoAdService& videoAds() const;
  void hideOffer();
  void openWalkthrough();

  Ads& root_;
  bool wanted_ = false;    // a yes waits for its video
  bool fetching_ = false;  // a request is under way
  bool kept_ = false;      // a video filled after a no, ready for the next yes
};

}  // namespace game
