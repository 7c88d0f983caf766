#include "platform/desktop/desktop_ads.h"

#include "platform/desktop/overlay_drawing.h"
#include "runtime/event.h"
#include "runtime/runtime.h"
#include "runtime/shape.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace plat {

DesktopAds::DesktopAds(bool supported, HouseAd houseAd)
    : PlaceholderAds(
          [this](double delayMs, std::function<void()> task) {
            if (runtime_) runtime_->scheduler().after(delayMs, std::move(task));
          },
          supported, kFillDelayMs),
      houseAd_(std::move(houseAd)) {}

DesktopAds::~DesktopAds() { attach(nullptr); }

void DesktopAds::attach(rt::Runtime* runtime) {
  if (runtime_ && runtime != runtime_) {
    hide(banner_);
    hide(interstitial_);
  }
  runtime_ = runtime;
  if (runtime_) {
    bannerChanged();
    interstitialChanged();
  }
}

rt::Container* DesktopAds::bannerOverlay() const { return banner_.get(); }
rt::Container* DesktopAds::interstitialOverlay() const { return interstitial_.get(); }

void DesktopAds::show(std::shared_ptr<rt::Container>& slot, std::shared_ptr<rt::Container> made) {
  hide(slot);
  slot = std::move(made);
  runtime_->stage().addChild(slot);
  // The interstitial stays above a banner that comes after it.
  if (interstitial_ && slot != interstitial_) runtime_->stage().addChild(interstitial_);
}

void DesktopAds::hide(std::shared_ptr<rt::Container>& slot) {
  if (!slot) return;
  // An overlay the runtime already tore down with its stage has nothing left to leave.
  if (!slot->destroyed())
    if (rt::Container* parent = slot->parent()) parent->removeChild(slot.get());
  slot.reset();
}

void DesktopAds::bannerChanged() {
  if (!runtime_) return;
  if (auto kind = banner()) show(banner_, makeBanner(*kind));
  else hide(banner_);
}

void DesktopAds::interstitialChanged() {
  if (!runtime_) return;
  if (phase() == Phase::Showing) {
    if (!interstitial_) show(interstitial_, makeInterstitial());
  } else {
    hide(interstitial_);
  }
}

std::shared_ptr<rt::Container> DesktopAds::makeBanner(rt::BannerKind kind) {
  rt::Runtime& rt = *runtime_;
  const double stageW = rt.stageInfo().width, stageH = rt.stageInfo().height;
  const double w = kind == rt::BannerKind::Smart ? stageW : 320, h = 50;
  auto made = std::make_shared<rt::Container>(rt);
  made->setName("ad_banner");
  made->setPosition((stageW - w) / 2, stageH - h);
  // The strip takes every tap on it, as a banner does; only its button opens the page.
  made->addChild(makeHouseAdStrip(rt, {0, 0, w, h}, houseAd_, [this] { leaveApplication(); }));
  return made;
}

std::shared_ptr<rt::Container> DesktopAds::makeInterstitial() {
  rt::Runtime& rt = *runtime_;
  const double w = rt.stageInfo().width, h = rt.stageInfo().height;
  auto made = std::make_shared<rt::Container>(rt);
  made->setName("ad_interstitial");
  made->addChild(overlay::box(rt, {0, 0, w, h}, 0, overlay::kNight, 0.97));
  made->addChild(makeHouseAdCard(rt, {w / 2 - 230, h / 2 - 150, 460, 270}, houseAd_, [this] { leaveApplication(); }));
  made->addChild(overlay::label(rt, {0, h / 2 + 138, w, 22}, rt::Text::of("ads.tap_elsewhere"), 16, overlay::kCream));
  // Closed on the next turn of the queue: the overlay goes away, so not inside its own event.
  made->addEventListener(rt::EventType::Click, {this, "dismiss"}, [this, alive = std::weak_ptr<char>(alive_)](rt::PointerEvent&) {
    if (runtime_) runtime_->post([this, alive] {
      if (!alive.expired()) dismiss();
    });
  });
  return made;
}

}  // namespace plat
