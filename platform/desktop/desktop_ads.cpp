#include "platform/desktop/desktop_ads.h"

#include "runtime/event.h"
#include "runtime/runtime.h"
#include "runtime/shape.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace plat {
namespace {

std::shared_ptr<rt::Shape> box(rt::Runtime& runtime, rt::Rect r, double radius, uint32_t rgb, double alpha,
                               std::optional<uint32_t> outline = {}) {
  auto prim = std::make_shared<rt::Primitive>();
  prim->kind = radius > 0 ? rt::PrimitiveKind::RoundRect : rt::PrimitiveKind::Rect;
  prim->box = r;
  prim->radius = radius;
  prim->fill = rt::Color::fromRgb(rgb, alpha);
  if (outline) prim->stroke = rt::Stroke{rt::Color::fromRgb(*outline), 2};
  return std::make_shared<rt::Shape>(runtime, rt::ShapeArt::make({rt::ShapePart{prim, rt::Matrix{}, 1}}));
}

std::shared_ptr<rt::TextField> label(rt::Runtime& runtime, rt::Rect r, const std::string& text, double size,
                                     uint32_t rgb, bool bold = false) {
  rt::TextStyle style;
  style.font.size = size;
  style.font.bold = bold;
  style.color = rt::Color::fromRgb(rgb);
  style.align = rt::TextAlign::Center;
  auto field = std::make_shared<rt::TextField>(runtime, r, style, text);
  field->setMouseEnabled(false);  // the overlay under it takes the tap
  return field;
}

}  // namespace

DesktopAds::DesktopAds(bool supported)
    : PlaceholderAds(
          [this](double delayMs, std::function<void()> task) {
            if (runtime_) runtime_->scheduler().after(delayMs, std::move(task));
          },
          supported, kFillDelayMs) {}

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
  auto overlay = std::make_shared<rt::Container>(rt);
  overlay->setName("ad_banner");
  overlay->setPosition((stageW - w) / 2, stageH - h);
  overlay->addChild(box(rt, {0, 0, w, h}, 0, 0xf4f1e8, 1, 0x8a8270));
  overlay->addChild(label(rt, {0, 8, w, 18}, "Advertisement", 13, 0x3b372e, true));
  overlay->addChild(label(rt, {0, 27, w, 16}, "placeholder banner", 11, 0x6d675a));
  return overlay;
}

std::shared_ptr<rt::Container> DesktopAds::makeInterstitial() {
  rt::Runtime& rt = *runtime_;
  const double w = rt.stageInfo().width, h = rt.stageInfo().height;
  auto overlay = std::make_shared<rt::Container>(rt);
  overlay->setName("ad_interstitial");
  overlay->addChild(box(rt, {0, 0, w, h}, 0, 0x15181d, 0.97));
  overlay->addChild(box(rt, {w / 2 - 220, h / 2 - 110, 440, 220}, 14, 0xf4f1e8, 1, 0x8a8270));
  overlay->addChild(label(rt, {w / 2 - 220, h / 2 - 70, 440, 34}, "Advertisement", 26, 0x3b372e, true));
  overlay->addChild(label(rt, {w / 2 - 220, h / 2 - 20, 440, 22}, "A placeholder interstitial", 16, 0x6d675a));
  overlay->addChild(label(rt, {w / 2 - 220, h / 2 + 40, 440, 22}, "Tap anywhere to close", 16, 0x3b372e));
  // Closed on the next turn of the queue: the overlay goes away, so not inside its own event.
  overlay->addEventListener(rt::EventType::Click, {this, "dismiss"}, [this, alive = std::weak_ptr<char>(alive_)](rt::PointerEvent&) {
    if (runtime_) runtime_->post([this, alive] {
      if (!alive.expired()) dismiss();
    });
  });
  return overlay;
}

}  // namespace plat
