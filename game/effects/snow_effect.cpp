/*
 * Drives falling snow and the slideshow behind it from one update per frame. Parameters are read
 * first, then build() makes the flake layers and registers update(), which eases wind and gravity,
 * applies a resize, steps the cross-fade, moves the flakes and counts down to the next slide. A
 * slide passes from load() through startLoad() to finish(), which hands the new picture to the
 * cross-fade in update(). The two sides share the area's size, the wind and gravity values and the
 * counters. Loads answer later, so request_ tells a current answer from a stale one.
 */
#include "game/effects/snow_effect.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/effects/flake_pictures.h"
#include "game/effects/snow_depth.h"
#include "game/ui/reduce_motion.h"
#include "runtime/log.h"
#include "runtime/painter.h"
#include "runtime/renderer.h"
#include "runtime/runtime.h"

namespace game {

using snow::kDepths;
using snow::layerSize;

namespace {

// build() registers the listener and destroy() removes it by this key, so both must get it from
// here.
rt::ListenerKey frameKey(const SnowEffect* effect) { return {effect, "SnowEffect.update"}; }

// Flakes that leave by the bottom or a side come back on the other side at this edge.
constexpr double kReentry = -16;

}  // namespace

// Requested and applied sizes start equal, so the first update sees a resize only if setWidth() or
// setHeight() was called before it.
SnowEffect::SnowEffect(rt::Runtime& runtime) : Container(runtime) {
  // A new object's scale is already 1 on both axes, as the area needs.
  width_ = requestedWidth_ = runtime.stageInfo().width;
  height_ = requestedHeight_ = runtime.stageInfo().height;
}

// The list address is held back until the build is done. A width or height parameter is only a
// request: build() scatters the flakes over the stage's size and the first update scales them to
// the requested area.
SnowEffect::SnowEffect(rt::Runtime& runtime, const rt::Symbol&, const rt::Placement* placement) : SnowEffect(runtime) {
  if (!placement) return;
  std::string slideshow;
  setComponentInspectorSetting(true);
  readParams(placement->params(), &slideshow);
  setComponentInspectorSetting(false);
  if (!slideshow.empty()) loadList(slideshow);
}

// A refused value is logged and skipped, so the member keeps what it had and the remaining keys
// are still read.
void SnowEffect::readParams(const nlohmann::json& params, std::string* slideshow) {
  if (!params.is_object()) return;
  auto refuse = [](const std::string& key, const std::string& wanted, const nlohmann::json& got) {
    rt::debugLine("SnowEffect: parameter \"" + key + "\" must be " + wanted + ", got " + got.dump() + "; ignored");
  };
  // Both bounds are allowed: blurCoeff accepts 0 and 50 but refuses 50.1.
  auto number = [&](const std::string& key, const nlohmann::json& v, double lo, double hi) -> std::optional<double> {
    if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= lo && v.get<double>() <= hi) return v.get<double>();
    refuse(key, "a number from " + nlohmann::json(lo).dump() + " to " + nlohmann::json(hi).dump(), v);
    return std::nullopt;
  };
  for (const auto& [key, v] : params.items()) {
    if (key == "numOfFlakes") {
      // 12.0 is refused, being a floating-point value in JSON. The range is checked as long long
      // before the value is narrowed to int.
      if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= 100000) numOfFlakes = v.get<int>();
      else refuse(key, "a whole number from 0 to 100000", v);
    } else if (key == "flakeSamples") {
      if (!v.is_array()) {
        refuse(key, "a list of names", v);
        continue;
      }
      // The list replaces earlier names. If no string is left in it, build() falls back to the
      // default disc.
      flakeSamples.clear();
      for (const auto& name : v) {
        if (name.is_string()) flakeSamples.push_back(name.get<std::string>());
        else refuse(key, "a list of names", name);
      }
    } else if (key == "blurCoeff") {
      if (auto n = number(key, v, 0, 50)) blurCoeff = *n;
    } else if (key == "transitionDuration") {
      if (auto n = number(key, v, 0, 3600)) transitionDuration = *n;
    } else if (key == "wind") {
      if (auto n = number(key, v, -1000, 1000)) setWind(*n);
    } else if (key == "gravity") {
      if (auto n = number(key, v, -1000, 1000)) setGravity(*n);
    } else if (key == "width") {
      if (auto n = number(key, v, 0, 10000)) setWidth(*n);
    } else if (key == "height") {
      if (auto n = number(key, v, 0, 10000)) setHeight(*n);
    } else if (key == "slideshow") {
      if (v.is_string()) *slideshow = v.get<std::string>();
      else refuse(key, "an address", v);
    } else {
      rt::debugLine("SnowEffect: unknown parameter \"" + key + "\"; ignored");
    }
  }
}

// Starts from the wind of this moment, so a change made halfway through another carries on without
// a jump in wind.
void SnowEffect::setWind(double value) {
  wind0_ = wind_;
  wind1_ = value;
  wgTweenCnt_ = kWgTweenDur;  // shared: gravity replays its own last change alongside
}

void SnowEffect::setGravity(double value) {
  gravity0_ = gravity_;
  gravity1_ = value;
  wgTweenCnt_ = kWgTweenDur;
}

// Only false has an effect. Repeating it does no harm, because build() runs once.
void SnowEffect::setComponentInspectorSetting(bool on) {
  if (!on) build();
}

// Before the build flakeInfo_ is empty, so every index gives 0.
double SnowEffect::drift(int depth, int k) const {
  if (depth < 0 || depth >= int(flakeInfo_.size()) || k < 0 || k >= int(flakeInfo_[size_t(depth)].drift.size())) return 0;
  return flakeInfo_[size_t(depth)].drift[size_t(k)];
}

// Rounds down to whole frames: 2 seconds at 30 frames a second give 60. The cap at 1e12 keeps the
// conversion to long long in range, even for infinity.
long long SnowEffect::frames(double seconds) const {
  double n = std::floor(seconds * runtime().frameRate());
  if (!(n > -1e12)) return -1;  // NaN or hugely negative
  return (long long)std::min(n, 1e12);
}

// The guard matters beyond cost: a second run would divide numOfFlakes by the layers again and add
// a second set of containers.
void SnowEffect::build() {
  if (built_) return;
  built_ = true;

  loaderContainer_ = std::make_shared<rt::Container>(runtime());
  bgLoader_ = std::make_shared<rt::Bitmap>(runtime(), nullptr);
  bgLoader_->setSmoothing(true);
  loaderContainer_->addChild(bgLoader_);
  addChildAt(loaderContainer_, 0);

  // Turns the total into a count per layer: 1000 / 32 is 31.25, so each layer gets 32 flakes, 1024
  // in all. Even 0 gives one flake per layer.
  numOfFlakes = snow::flakesPerLayer(numOfFlakes);

  std::vector<std::shared_ptr<rt::DisplayObject>> samples(flakeSamples.size());
  // Runs from the last name to the first, but stores by index, so the samples keep the order of
  // the names.
  for (size_t i = flakeSamples.size(); i-- > 0;) samples[i] = snow::flakeSample(runtime(), flakeSamples[i]);
  if (samples.empty()) samples.push_back(snow::defaultFlakeSample(runtime()));
  if (!runtime().graphics()) rt::debugLine("SnowEffect: no graphics to draw flakes with; they stay blank");

  container_ = std::make_shared<rt::Container>(runtime());
  container_->setMouseEnabled(false);
  container_->setMouseChildren(false);
  rt::Container scratch(runtime());

  const size_t n = samples.size();
  flakeInfo_.assign(kDepths, {});
  flakeBmpd_.clear();
  flakeBmpd_.reserve(kDepths * n);
  for (int d = 0; d < kDepths; ++d) {
    auto layer = std::make_shared<rt::Container>(runtime());
    container_->addChild(layer);
    // Pictures lie depth by depth, n to a depth. With 3 samples, flake 4 of depth 2 uses picture 2
    // * 3 + 4 % 3 = 7. One sample serves all depths, as its scale is set afresh for each.
    for (const auto& sample : samples) flakeBmpd_.push_back(snow::drawFlakePicture(runtime(), scratch, sample, d, blurCoeff));
    const double s = layerSize(d);
    flakeInfo_[size_t(d)].flakes = layer;
    std::vector<double>& drift = flakeInfo_[size_t(d)].drift;
    drift.reserve(size_t(numOfFlakes));
    for (int k = 0; k < numOfFlakes; ++k) {
      auto flake = std::make_shared<rt::Bitmap>(runtime(), flakeBmpd_[size_t(d) * n + size_t(k) % n]);
      flake->setSmoothing(false);  // moved by fractions of a pixel each frame; nearest keeps it cheap and crisp
      // Each flake takes x, y and drift from the generator in this order. Changing the order
      // changes the layout a given seed produces.
      double x = unit() * width_;
      double y = unit() * height_;
      flake->setPosition(x, y);
      layer->addChild(flake);
      // Lies in [-s, s), so from -6 up to 6 at depth 0. Entry k belongs to child k of the layer,
      // and moveFlakes() pairs them by that index.
      drift.push_back(s * (2 * unit() - 1));
    }
  }
  addChild(container_);
  // Registered last, since update() uses the containers and layers without checking that they
  // exist.
  runtime().addFrameListener(frameKey(this), [this] { update(); }, handle());
}

// The order counts: wind, gravity and the new size must be settled before the fade and the flakes
// use them.
void SnowEffect::update() {
  // 1. Wind and gravity change.
  if (wgTweenCnt_ > 0) {
    // Counted down first, so t runs from 1/72 on the first frame to 1 on the last.
    --wgTweenCnt_;
    double t = 1 - double(wgTweenCnt_) / kWgTweenDur;
    // lerp is exact at t = 1, so each value lands on its target.
    wind_ = std::lerp(wind0_, wind1_, t);
    gravity_ = std::lerp(gravity0_, gravity1_, t);
  }

  // 2. Resize.
  double fx = 1, fy = 1;
  // From 800 wide to 400, fx is 0.5. The factors need the old size, so they are taken before
  // width_ and height_ change, and coverFit() needs the new size, so it comes after.
  if (requestedWidth_ != width_ || requestedHeight_ != height_) {
    // From an area of no size there is nothing to scale by: positions stay.
    fx = width_ != 0 ? requestedWidth_ / width_ : 1;
    fy = height_ != 0 ? requestedHeight_ / height_ : 1;
    width_ = requestedWidth_;
    height_ = requestedHeight_;
    coverFit();
    // While the new picture fades in, the still shows through it and has to fill the new area too.
    if (transitionCnt_ >= 0 && bgLoader_->width() > 0) {
      bgLoader_->setWidth(width_);
      bgLoader_->setHeight(height_);
    }
    ticker_ = 0;  // every layer moves, and so scales, in this frame
  }

  // 3. Cross-fade (with motion reduced, the new picture shows whole at once;
  // the count runs as before, so the slideshow keeps its pace).
  const bool still = motion::reduced(runtime());
  if (transitionCnt_ >= 0) {
    // With a length of 60 frames, a count of 60 gives alpha 0, 30 gives 0.5 and 0 gives 1. The
    // count then drops to -1, which means no fade is running.
    double length = runtime().frameRate() * transitionDuration;
    if (loader_) loader_->setAlpha(length > 0 && !still ? 1 - double(transitionCnt_) / length : 1);
    --transitionCnt_;
  }

  // 4. Flakes taken out of the effect stay still.
  if (container_->parent() != this) return;

  // 5, 6. Flakes; with motion reduced they stand still, but follow a resize.
  ticker_ ^= 1;
  if (!still || fx != 1 || fy != 1) moveFlakes(fx, fy);

  // 7. Slideshow timer.
  if (loadCnt_ >= 0) --loadCnt_;
  // An entry of 240 frames gives way on the 241st update, when the count falls below 0. The count
  // does not wait for the picture, so a slow or failed load does not hold up the next entry.
  if (loadCnt_ < 0 && loadList_ && !loadList_->entries.empty()) load();
}

void SnowEffect::moveFlakes(double fx, double fy) {
  // Every flake moves: the effect changes as one, and the flakes' own moves
  // need no tracking of their own.
  changing();
  // Locals: the setters below are opaque calls, after which members would be read again.
  const double w = width_, h = height_;
  for (int d = 0; d < kDepths; ++d) {
    const bool far = d > snow::kLastNearDepth;
    // update() flips ticker_ just before this, so far layers move on the frames where it is 1.
    if (far && ticker_ == 0) continue;
    const LayerInfo& layer = flakeInfo_[size_t(d)];
    // At gravity 0.4, depth 0 falls 6 * 0.4 = 2.4 a frame. The stored drift already includes s, so
    // only wind and gravity are scaled here.
    const double s = layerSize(d), dy = s * gravity_, push = s * wind_;
    const std::vector<double>& drift = layer.drift;
    const auto& flakes = layer.flakes->children();
    // Guards the shared index in case a layer's children and its drifts differ in number.
    const size_t count = std::min(flakes.size(), drift.size());
    for (size_t k = 0; k < count; ++k) {
      rt::DisplayObject& flake = *flakes[k];
      const double dx = drift[k] + push;
      double x = flake.x() + dx, y = flake.y() + dy;
      if (far) {
        x += dx;
        y += dy;
      }
      // No wrap at the top: flakes rising with negative gravity are gone for good.
      if (y > h) y = kReentry;
      if (x > w) x = kReentry;
      else if (x < kReentry) x = w;
      flake.setPosition(x * fx, y * fy);
    }
  }
}

// update() calls this without a list to advance the one held; loadList() passes a new one. loadId_
// is left pointing at the entry after the one shown.
void SnowEffect::load(std::optional<SlideshowList> list) {
  if (!built_) build();
  if (list) loadList_ = std::move(*list);
  if (!loadList_ || loadList_->entries.empty()) return;

  if (loadId_ >= loadList_->entries.size()) loadId_ = 0;  // a shorter list came in
  const SlideshowEntry entry = loadList_->entries[loadId_];
  loadId_ = (loadId_ + 1) % loadList_->entries.size();

  std::optional<double> duration = attributeNumber(entry.duration);
  // A short time is replaced, not raised to the limit: "2" or "3" becomes 10 seconds, while "3.5"
  // stays.
  if (!duration || *duration <= 3) duration = 10;
  loadCnt_ = frames(*duration);
  // An entry without wind or gravity leaves the value set before it in force.
  if (auto w = attributeNumber(entry.wind)) setWind(*w);
  if (auto g = attributeNumber(entry.gravity)) setGravity(*g);

  // From the second load on, the outgoing picture is first copied into the still, so that
  // something remains to fade over.
  if (loader_) {
    stillFromLoader();
  } else {
    loader_ = std::make_shared<rt::Container>(runtime());
    loader_->setName("loader");
    // Directly above the still, so the new picture covers it as its alpha rises.
    loaderContainer_->addChildAt(loader_, loaderContainer_->childIndex(bgLoader_.get()) + 1);
  }
  startLoad(entry.url);
}

// Needs loader_ to exist. The scale is reset because a resize during a fade may have stretched the
// still.
void SnowEffect::stillFromLoader() {
  bgLoader_->setBitmapData(nullptr);
  bgLoader_->setScaleX(1);
  bgLoader_->setScaleY(1);
  const int w = int(std::floor(width_)), h = int(std::floor(height_));
  if (w <= 0 || h <= 0 || w > rt::Renderer::kMaxRaster || h > rt::Renderer::kMaxRaster) {
    stillPixels_.reset();  // no area to hold a still
  } else {
    // Pixels of the right size are kept. If the last load failed and loader_ is empty, nothing is
    // drawn over them and the older still goes on showing.
    if (!stillPixels_ || stillPixels_->width() != w || stillPixels_->height() != h) {
      stillPixels_.reset();
      stillPixels_ = std::make_shared<rt::BitmapData>(w, h, 0xffffffff);
    }
    rt::DisplayObject* picture = loader_->childAt(0);
    rt::Rect own = loader_->localBounds();
    rt::Graphics* graphics = runtime().graphics();
    if (picture && !own.empty() && graphics) {
      const double sx = loader_->scaleX(), sy = loader_->scaleY();
      // Reads right to left: move the picture's corner to the origin, scale it, then centre it in
      // the area. The picture is drawn without loader_, so loader_'s placement has to be rebuilt
      // here.
      rt::Matrix place = rt::Matrix::translation((width_ - own.width * sx) / 2, (height_ - own.height * sy) / 2) *
                         rt::Matrix::scaling(sx, sy) * rt::Matrix::translation(-own.x, -own.y);
      auto painter = graphics->painterFor(*stillPixels_);
      rt::Renderer(*graphics).draw(*picture, *painter, place, 1.0, 1.0);
    }
  }
  // unload() destroys the picture, so it must follow the drawing.
  bgLoader_->setBitmapData(stillPixels_);
  unload();
}

void SnowEffect::unload() {
  if (pictureLoad_ && runtime().pictures()) runtime().pictures()->cancel(pictureLoad_);
  pictureLoad_ = 0;
  // An answer already on its way carries the old number and is dropped on arrival.
  ++request_;
  while (loader_->numChildren() > 0) {
    // Held here so the child outlives its removal until destroy() has run.
    std::shared_ptr<rt::DisplayObject> gone = loader_->removeChild(loader_->childAt(0));
    gone->destroy();
  }
}

// The number taken here travels with the request, whether it is answered by the loader or by
// failLater().
void SnowEffect::startLoad(const std::string& url) {
  const uint64_t request = ++request_;
  // Works on the resolved address: loadList() has already turned relative entries of a web list
  // into web ones.
  if (loadList_ && loadList_->fromWeb && !rt::isWebAddress(url)) {
    failLater(url + ": a list read from the web may name web addresses only");
    return;
  }
  rt::PictureLoader* pictures = runtime().pictures();
  if (!pictures) {
    failLater(url + ": this platform loads no pictures");
    return;
  }
  rt::Handle<SnowEffect> self = handle<SnowEffect>();
  pictureLoad_ = pictures->load(url, [self, request](rt::PictureResult result) {
    SnowEffect* effect = self.get();
    if (!effect || effect->request_ != request) return;
    effect->pictureLoad_ = 0;
    if (!result.ok()) {
      effect->finish(result.error.empty() ? "load failed" : result.error);
      return;
    }
    // Without the flakes in place update() returns before the slideshow timer, so an arriving
    // picture puts them back, above the background.
    if (effect->container_->parent() != effect) effect->addChild(effect->container_);
    effect->finish("OK", std::move(result.picture));
  });
}

void SnowEffect::failLater(const std::string& error) {
  // Errors arrive like any load's answer, between frames, never inside load().
  const uint64_t request = request_;
  // If another load has begun by then, the numbers differ and the error is dropped.
  runtime().setTimeout(0, [this, request, error] {
    if (request_ == request) finish(error);
  }, handle());
}

// On an error the still stays visible and no fade starts; the entry's countdown in update() goes
// on.
void SnowEffect::finish(const std::string& status, std::shared_ptr<const rt::BitmapData> picture) {
  status_ = status;
  if (status != "OK") {
    rt::debugLine("SnowEffect: " + status);
    return;
  }
  auto content = std::make_shared<rt::Bitmap>(runtime(), std::move(picture));
  content->setSmoothing(true);
  loader_->addChild(content);
  loader_->setAlpha(motion::reduced(runtime()) ? 1 : 0);  // with motion reduced, no fade in
  // A zero or negative duration gives a count of 0, so the next update shows the picture whole.
  transitionCnt_ = std::max(0LL, frames(transitionDuration));
  coverFit();
}

void SnowEffect::coverFit() {
  if (!loader_) return;
  rt::Rect own = loader_->localBounds();
  if (own.empty()) return;
  // The larger ratio covers the area, and the excess hangs over evenly. A 200 by 100 picture in
  // 400 by 300 gets max(2, 3) = 3, becomes 600 by 300 and sits at x = -100.
  const double scale = std::max(width_ / own.width, height_ / own.height);
  loader_->setScaleX(scale);
  loader_->setScaleY(scale);
  loader_->setPosition((width_ - own.width * scale) / 2, (height_ - own.height * scale) / 2);
}

void SnowEffect::loadList(const std::string& address) {
  rt::PictureLoader* pictures = runtime().pictures();
  if (!pictures) {
    rt::debugLine("SnowEffect: " + address + ": this platform loads no lists");
    return;
  }
  // Only the newest list counts, so an earlier one still loading is cancelled.
  if (listLoad_) pictures->cancel(listLoad_);
  rt::Handle<SnowEffect> self = handle<SnowEffect>();
  // Parsed where the bytes are read, off the game's thread: a long list never stalls a frame.
  auto parse = [address](const std::vector<uint8_t>& bytes, std::string& error) -> std::any {
    // Runs on another thread, so it captures the address alone and leaves the effect untouched.
    std::string why;
    std::optional<SlideshowList> list =
        parseSlideshowList(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &why);
    if (!list) {
      error = address + ": " + why;
      return {};
    }
    return std::move(*list);
  };
  listLoad_ = pictures->loadPrepared(address, parse, [self, address](rt::PreparedResult result) {
    SnowEffect* effect = self.get();
    if (!effect) return;
    effect->listLoad_ = 0;
    // Gives null when the value holds no list, as after a failed parse.
    auto* list = std::any_cast<SlideshowList>(&result.value);
    if (!result.ok() || !list) {
      rt::debugLine("SnowEffect: " + result.error);
      return;
    }
    if (list->dropped) {
      rt::debugLine("SnowEffect: " + address + ": kept the first " + std::to_string(list->entries.size()) + " of " +
                    std::to_string(list->entries.size() + list->dropped) + " entries");
    }
    // Must be set before load(), because startLoad() checks it for each entry.
    list->fromWeb = rt::isWebAddress(address);
    for (SlideshowEntry& entry : list->entries) entry.url = resolveSlideshowAddress(address, entry.url);
    effect->load(std::move(*list));
  });
}

// Loads and the frame listener are stopped before the base class tears the container down, and a
// second call returns at once.
void SnowEffect::destroy() {
  if (destroyed()) return;
  if (rt::PictureLoader* pictures = runtime().pictures()) {
    if (pictureLoad_) pictures->cancel(pictureLoad_);
    if (listLoad_) pictures->cancel(listLoad_);
  }
  pictureLoad_ = listLoad_ = 0;
  runtime().removeFrameListener(frameKey(this));
  Container::destroy();
}

}  // namespace game
