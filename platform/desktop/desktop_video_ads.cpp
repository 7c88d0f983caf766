/*
 * Shows the placeholder service's video as a stage overlay and counts down to its close button on
 * the runtime's scheduler. phaseChanged() puts up what makeVideo() builds and starts countDown(),
 * which queues itself again each second; the buttons lead back into the service through
 * clickThrough() and close(). Callbacks test a weak_ptr to alive_ before touching this object, as
 * they may run after it has gone.
 */
#include "platform/desktop/desktop_video_ads.h"

#include <cmath>

#include "platform/desktop/overlay_drawing.h"
#include "runtime/runtime.h"

namespace plat {

DesktopVideoAds::DesktopVideoAds(bool supported, HouseAd houseAd)
    : PlaceholderVideoAds(
          [this](double delayMs, std::function<void()> task) {
            // With no runtime attached the task is dropped, not kept for later.
            if (runtime_) runtime_->scheduler().after(delayMs, std::move(task));
          },
          supported, kFillDelayMs),
      houseAd_(std::move(houseAd)) {}

DesktopVideoAds::~DesktopVideoAds() { attach(nullptr); }

void DesktopVideoAds::attach(rt::Runtime* runtime) {
  // Runs before runtime_ changes; attaching the same runtime again leaves the video up.
  if (runtime != runtime_) overlay_.hide();
  runtime_ = runtime;
  if (runtime_) phaseChanged();
}

void DesktopVideoAds::phaseChanged() {
  if (!runtime_) return;
  if (phase() != Phase::Showing) return overlay_.hide();
  // A repeated call during one showing must not restart its countdown.
  if (overlay_.get()) return;
  overlay_.show(*runtime_, makeVideo());
  // 5000 ms gives 5 steps: the text reads 5 to 1, then the button comes. The new number makes
  // steps still queued from an earlier showing stale.
  countDown(++showings_, int(std::lround(kCloseAfterMs / 1000)));
}

std::shared_ptr<rt::Container> DesktopVideoAds::makeVideo() {
  using namespace overlay;
  rt::Runtime& rt = *runtime_;
  const double w = rt.stageInfo().width, h = rt.stageInfo().height;
  auto video = std::make_shared<rt::Container>(rt);
  video->setName("video_ad");
  // The whole stage takes the taps: nothing reaches the game under the video.
  video->addChild(box(rt, {0, 0, w, h}, 0, 0x000000, 1));
  video->addChild(label(rt, {0, 14, w, 24}, rt::Text::of("videoad.title"), 16, kCream, true));
  video->addChild(makeHouseAdCard(rt, {w / 2 - 240, 60, 480, 300}, houseAd_, [this, alive = std::weak_ptr<char>(alive_)] {
    if (!alive.expired()) clickThrough();
  }));
  auto countdown = label(rt, {w / 2 - 200, h - 96, 400, 26}, rt::Text{}, 18, kCream, true);
  countdown->setName("countdown");
  video->addChild(countdown);
  return video;
}

void DesktopVideoAds::countDown(uint64_t showing, int secondsLeft) {
  rt::Container* video = overlay_.get();
  // A step of showing 1 that fires during showing 2 stops here, so two countdowns never write to
  // one video.
  if (!runtime_ || !video || showing != showings_) return;
  if (secondsLeft > 0) {
    if (auto* text = video->child<rt::TextField>("countdown")) text->setText(rt::Text::of("videoad.countdown", {{"seconds", rt::Text::plain(std::to_string(secondsLeft))}}));
    runtime_->scheduler().after(1000, [this, alive = std::weak_ptr<char>(alive_), showing, secondsLeft] {
      if (!alive.expired()) countDown(showing, secondsLeft - 1);
    });
    return;
  }
  if (auto* text = video->child<rt::TextField>("countdown")) text->setText("");
  const double w = runtime_->stageInfo().width;
  video->addChild(overlay::button(*runtime_, "video_close", {w - 150, 12, 136, 50}, overlay::kRed, rt::joinTexts({rt::Text::plain("✕"), rt::Text::of("videoad.close")}, "  "),
                                  [this, alive = std::weak_ptr<char>(alive_)] {
                                    if (!alive.expired()) close();
                                  }));
}

}  // namespace plat
