// The video ad service of the desktop program: the placeholder video service,
// drawn over the game.
//
// - A request fills by itself after kFillDelayMs.
// - The video covers the whole stage with our house ad and a countdown; after
//   kCloseAfterMs its close button appears, and a tap on it closes the video.
//   The house ad's button opens its page (a click event).
// - Started unsupported (--no-ads), it draws nothing and refuses every request.
// - attach() the runtime before it starts and detach (nullptr) before it goes.
#pragma once

#include "platform/desktop/house_ad.h"
#include "platform/desktop/stage_overlay.h"
#include "runtime/video_ads.h"

namespace rt {
class Runtime;
}

namespace plat {

class DesktopVideoAds : public rt::PlaceholderVideoAds {
 public:
  static constexpr double kFillDelayMs = 800, kCloseAfterMs = 5000;

  DesktopVideoAds(bool supported, HouseAd houseAd = {});
  ~DesktopVideoAds() override;

  void attach(rt::Runtime* runtime);
  // The video on the stage, for tests (nullptr while none is showing).
  rt::Container* videoOverlay() const { return overlay_.get(); }

 protected:
  void phaseChanged() override;

 private:
  std::shared_ptr<rt::Container> makeVideo();
  void countDown(uint64_t showing, int secondsLeft);

  HouseAd houseAd_;
  rt::Runtime* runtime_ = nullptr;
  StageOverlay overlay_;
  uint64_t showings_ = 0;  // which showing a queued countdown step belongs to
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace plat
