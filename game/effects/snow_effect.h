// SnowEffect: falling snow seen in depth over an optional slideshow of
// background pictures. The art places it and sets its parameters; the game's
// code never calls it. Responsibilities:
//  - build once (when the art's parameters are in, or at the first load):
//    32 depth layers of flakes drawn from pre-rendered, pre-blurred pictures;
//  - every frame: ease wind and gravity changes in over 72 frames, apply a
//    requested resize, step the background cross-fade, move the flakes (far
//    layers every second frame by double steps) and wrap them at the edges,
//    and count down the slideshow entry;
//  - the slideshow: each picture loads through the runtime's picture loader,
//    covers the area and fades in over a still of the one before.
//
// A plain container, not a clip: the art's placeholder inside the symbol is
// never built. `width` and `height` are the effect's area, not a scale.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/effects/slideshow_list.h"
#include "runtime/bitmap.h"
#include "runtime/container.h"
#include "runtime/picture_loader.h"
#include "runtime/symbol.h"

namespace game {

class SnowEffect : public rt::Container {
 public:
  // Placed by the art: reads `placement->params` (numOfFlakes, flakeSamples,
  // blurCoeff, transitionDuration, wind, gravity, width, height and an
  // optional slideshow list address, "slideshow") and builds.
  SnowEffect(rt::Runtime& runtime, const rt::Symbol& symbol, const rt::Placement* placement);
  // Made by code: nothing is built until componentInspectorSetting(false) or load().
  explicit SnowEffect(rt::Runtime& runtime);
  const char* className() const override { return "SnowEffect"; }

  // Parameters, read at the build. After it, numOfFlakes is the count per layer.
  int numOfFlakes = 1000;
  std::vector<std::string> flakeSamples;  // library picture or symbol names
  double blurCoeff = 0.4;
  double transitionDuration = 2;  // seconds of a background cross-fade

  // Writing starts a 72-frame change; reading gives the value now.
  double wind() const { return wind_; }
  void setWind(double value);
  double gravity() const { return gravity_; }
  void setGravity(double value);

  // The authoring tool's bracket round the parameters: false builds.
  void setComponentInspectorSetting(bool on);

  // The effect's area. A new one applies on the next frame, scaling the flakes.
  double width() const { return width_; }
  double height() const { return height_; }
  void setWidth(double w) { requestedWidth_ = w; }
  void setHeight(double h) { requestedHeight_ = h; }

  // Builds if needed, takes `list` when given, and shows the next entry.
  void load(std::optional<SlideshowList> list = std::nullopt);
  // Reads a slideshow list from an address, then load()s it.
  void loadList(const std::string& address);

  // The frame update; the runtime runs it once per tick from the build on.
  void update();

  // Flakes are placed from this generator; tests fix the seed before the build.
  void seed(uint64_t value) { random_.seed(value); }

  // What the effect holds, for tests and tools.
  bool built() const { return built_; }
  rt::Container* flakeContainer() const { return container_.get(); }
  rt::Container* layer(int depth) const {
    return depth >= 0 && depth < int(flakeInfo_.size()) ? flakeInfo_[size_t(depth)].flakes.get() : nullptr;
  }
  // Horizontal drift of flake k of a layer (0 when there is none).
  double drift(int depth, int k) const;
  // One per layer and sample, layer by layer.
  const std::vector<std::shared_ptr<const rt::BitmapData>>& flakePictures() const { return flakeBmpd_; }
  rt::Container* background() const { return loaderContainer_.get(); }
  rt::Bitmap* still() const { return bgLoader_.get(); }
  rt::Container* loader() const { return loader_.get(); }
  int ticker() const { return ticker_; }
  int wgTweenCnt() const { return wgTweenCnt_; }
  long long transitionCnt() const { return transitionCnt_; }
  long long loadCnt() const { return loadCnt_; }
  size_t loadId() const { return loadId_; }
  // "OK" or the error text of the last finished load ("" before any).
  const std::string& status() const { return status_; }

  void destroy() override;

 private:
  static constexpr int kWgTweenDur = 72;

  void readParams(const nlohmann::json& params, std::string* slideshow);
  void build();
  void moveFlakes(double fx, double fy);
  long long frames(double seconds) const;
  void stillFromLoader();
  void unload();
  void startLoad(const std::string& url);
  void failLater(const std::string& error);
  void finish(const std::string& status, std::shared_ptr<const rt::BitmapData> picture = nullptr);
  void coverFit();
  double unit() { return double(random_() >> 11) * 0x1.0p-53; }  // [0, 1)

  double width_ = 0, height_ = 0;
  double requestedWidth_ = 0, requestedHeight_ = 0;
  double wind_ = 0, gravity_ = 0.4;
  double wind0_ = 0, wind1_ = 0, gravity0_ = 0.4, gravity1_ = 0.4;
  int wgTweenCnt_ = 0;
  int ticker_ = 0;
  bool built_ = false;

  std::shared_ptr<rt::Container> container_;
  // Per depth: the layer made for it and the horizontal drift of each of its flakes.
  struct LayerInfo {
    std::shared_ptr<rt::Container> flakes;
    std::vector<double> drift;
  };
  std::vector<LayerInfo> flakeInfo_;
  std::vector<std::shared_ptr<const rt::BitmapData>> flakeBmpd_;

  std::shared_ptr<rt::Container> loaderContainer_;
  std::shared_ptr<rt::Bitmap> bgLoader_;
  std::shared_ptr<rt::BitmapData> stillPixels_;  // what bgLoader shows, ours to draw into
  std::shared_ptr<rt::Container> loader_;        // holds the current picture
  std::optional<SlideshowList> loadList_;
  size_t loadId_ = 0;
  long long loadCnt_ = 0;
  long long transitionCnt_ = -1;
  std::string status_;

  // The load in flight: its loader id, and a number that tells a stale answer apart.
  rt::PictureLoader::Id pictureLoad_ = 0, listLoad_ = 0;
  uint64_t request_ = 0;

  std::mt19937_64 random_{20240101};
};

}  // namespace game
