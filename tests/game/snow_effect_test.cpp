// The snow effect, placed by small inline art the way the game's art places
// it, with flakes drawn by the real cairo graphics and pictures served by an
// in-memory loader that answers between frames like the platform's.
#include "game/effects/snow_effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <nlohmann/json.hpp>

#include "game/effects/slideshow_list.h"
#include "tests/support/log_capture.h"
#include "game/effects/snow_depth.h"
#include "game/game_classes.h"
#include "game/ui/reduce_motion.h"
#include "platform/cairo/cairo_graphics.h"
#include "runtime/art_loader.h"
#include "runtime/log.h"
#include "runtime/movie_clip.h"
#include "runtime/renderer.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"

namespace game {
namespace {

using nlohmann::json;
using snow::kDepths;
using snow::layerSize;

// Both have full alpha, so the premultiplied and the plain value are the same number and a pixel
// can be compared with them exactly.
constexpr uint32_t kRed = 0xffff0000, kWhite = 0xffffffff;

// Pictures of the inline art are the text "PNG <w>x<h> <argb in hex>".
std::optional<rt::BitmapData> fakeDecode(const std::vector<uint8_t>& bytes) {
  int w = 0, h = 0;
  unsigned argb = 0;
  std::string text(bytes.begin(), bytes.end());
  // All three values must be read, or the decode fails with an empty result. "PNG 10x10 ffffffff"
  // gives w = 10, h = 10 and opaque white, and the whole bitmap is filled with that one colour.
  if (std::sscanf(text.c_str(), "PNG %dx%d %x", &w, &h, &argb) != 3) return std::nullopt;
  return rt::BitmapData(w, h, argb);
}

std::shared_ptr<const rt::BitmapData> solid(int w, int h, uint32_t argb) {
  return std::make_shared<const rt::BitmapData>(w, h, argb);
}

// Holds every answer until the test hands them out (between frames, as the
// platform's arrive), so a test sees the effect while a load is under way.
class FakePictures : public rt::PictureLoader {
 public:
  // Keyed by the exact address asked for. Both maps are looked into when answer() runs, not when
  // load() is called, so a test may fill them in after the effect has already made its request.
  std::map<std::string, std::shared_ptr<const rt::BitmapData>> pictures;
  std::map<std::string, std::string> files;
  // Addresses in the order they were requested, lists and pictures together. It outlives a second
  // place() in the same test, so checks look at back() or clear it first.
  std::vector<std::string> asked;
  std::set<Id> cancelled;

  Id load(const std::string& url, std::function<void(rt::PictureResult)> done) override {
    Id id = next_++;
    asked.push_back(url);
    waiting_.push_back([this, id, url, done] {
      // A cancelled load gets no answer at all, not even a failure. Its entry stays in the queue
      // and is skipped here.
      if (cancelled.count(id)) return;
      auto it = pictures.find(url);
      // An address missing from the map is answered with a null picture and an error text that
      // starts with the address; the effect's status is later compared with that text.
      done(it != pictures.end() ? rt::PictureResult{it->second, {}} : rt::PictureResult{nullptr, url + ": not found"});
    });
    return id;
  }
  Id loadBytes(const std::string& url, std::function<void(rt::BytesResult)> done) override {
    Id id = next_++;
    asked.push_back(url);
    waiting_.push_back([this, id, url, done] {
      if (cancelled.count(id)) return;
      auto it = files.find(url);
      if (it == files.end()) return done(rt::BytesResult{{}, url + ": not found"});
      done(rt::BytesResult{std::vector<uint8_t>(it->second.begin(), it->second.end()), {}});
    });
    return id;
  }
  void cancel(Id id) override { cancelled.insert(id); }

  void answer() {
    std::vector<std::function<void()>> now;
    // The queue is emptied before the callbacks run, because a callback may ask for more. Such a
    // request lands in the fresh queue and waits for the next answer(); without the swap it would
    // grow the vector being looped over. This is why a test that loads a list needs one round for
    // the list and another for its first picture.
    now.swap(waiting_);
    for (auto& fn : now) fn();
  }

 private:
  Id next_ = 1;
  std::vector<std::function<void()>> waiting_;
};

// Holds one runtime with one placed effect, plus the services it uses. The runtime is declared
// after graphics, pictures and classes, so it is destroyed before them while the pointers it was
// given are still good. The snow pointer is plain and does not own the effect: it is set by
// place() and dangles once the effect is destroyed.
class SnowTest : public testing::Test {
 protected:
  plat::CairoGraphics graphics;
  FakePictures pictures;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime;
  SnowEffect* snow = nullptr;

  SnowTest() { registerGameClasses(classes); }

  // The root symbol places the effect, named "snow", with `params`.
  void place(const json& params, const std::string& extraSymbols = "") {
    // The stage is 800 by 480 at 24 frames a second, and the frame counts in the tests follow from
    // that: 72 frames are 3 seconds, 48 are 2. Text in extraSymbols is put straight after the last
    // symbol, so it has to begin with a comma.
    std::map<std::string, std::string> files = {
        {"library.json", R"({"format": 1, "stage": {"width": 800, "height": 480, "fps": 24}, "root": "Root",
                            "symbols": ["s.json"], "pictures": {"Dot": "dot.png"}})"},
        {"dot.png", "PNG 10x10 ffffffff"},
        {"s.json", R"({"symbols": [{"name": "Root", "layers": [{"name": "fx", "placements": [
                         {"symbol": "SnowEffect", "name": "snow", "params": )" + params.dump() + R"(}]}]},
                      {"name": "SnowEffect", "layers": [{"placements": [{"rect": [0, 0, 100, 100], "fill": "#888"}]}]},
                      {"name": "Star", "layers": [{"placements": [{"rect": [-3, -3, 6, 6], "fill": "#ff0000"}]}]})" +
                       extraSymbols + "]}"}};
    auto art = rt::loadArt(
        [files](const std::string& path) -> std::optional<std::vector<uint8_t>> {
          auto it = files.find(path);
          if (it == files.end()) return std::nullopt;
          return std::vector<uint8_t>(it->second.begin(), it->second.end());
        },
        fakeDecode);
    rt::Services services;
    services.graphics = &graphics;
    services.pictures = &pictures;
    // A second place() in one test replaces the runtime and the effect with it, so references to
    // earlier flakes or layers die here. The picture fake is kept, along with what it was asked.
    runtime = std::make_unique<rt::Runtime>(std::move(art), classes, services);
    rt::MovieClip* root = runtime->start();
    ASSERT_NE(root, nullptr);
    snow = root->child<SnowEffect>("snow");
    ASSERT_NE(snow, nullptr);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime->advanceFrames(1);
  }
  // The loader's answers arrive, and what they post, without a frame.
  void deliver() {
    pictures.answer();
    runtime->advanceBy(0);
  }

  // Wind and gravity written and eased all the way in.
  void settle(double wind, double gravity) {
    // Both targets are written before any frame runs, because wind and gravity share one countdown
    // of 72 frames. Writing the second one later would restart the count for both.
    snow->setWind(wind);
    snow->setGravity(gravity);
    frames(72);
  }

  rt::DisplayObject& flake(int d, int k) { return *snow->layer(d)->childAt(k); }

  // Goes through depths from near to far and through each layer in child order. The order is the
  // same on each call, so a test may store values in one pass and compare them by index in
  // another.
  void everyFlake(const std::function<void(int d, int k, rt::DisplayObject&)>& fn) {
    for (int d = 0; d < kDepths; ++d)
      for (int k = 0; k < snow->layer(d)->numChildren(); ++k) fn(d, k, flake(d, k));
  }

  // Hands over a finished list, so no list file is requested and the first address asked for is
  // the first entry's picture.
  void slideshow(const std::vector<SlideshowEntry>& entries) { snow->load(SlideshowList{entries, false}); }
};

// ---- Depth table and build ------------------------------------------------------

TEST(SnowDepth, LayerSizesAndBlursFollowTheTable) {
  struct Row {
    int d;
    double size, blur;
  };
  // The sizes are 330 / (55 + 20d): depth 0 gives 330 / 55 = 6, depth 31 gives 330 / 675. With a
  // coefficient of 0.4 the blurs are 0.4 times 14, 12, 10 and so on down to 2 at depth 6, where
  // they stay: 5.6 at depth 0, 0.8 from depth 6 on.
  const Row rows[] = {{0, 6, 5.6},         {1, 330.0 / 75, 4.8},  {2, 330.0 / 95, 4.0},   {3, 330.0 / 115, 3.2},
                      {4, 330.0 / 135, 2.4}, {5, 330.0 / 155, 1.6}, {6, 330.0 / 175, 0.8},  {7, 330.0 / 195, 0.8},
                      {31, 330.0 / 675, 0.8}};
  for (const Row& r : rows) {
    EXPECT_DOUBLE_EQ(snow::layerSize(r.d), r.size) << "depth " << r.d;
    EXPECT_NEAR(snow::layerBlur(r.d, 0.4), r.blur, 1e-12) << "depth " << r.d;
  }
  EXPECT_EQ(snow::layerBlur(0, -1), 0) << "a negative coefficient blurs nothing rather than shrinking pictures";
}

TEST(SnowDepth, FlakesPerLayer) {
  struct Row {
    int wanted, perLayer;
  };
  // The count is 1 + wanted / 32 in whole numbers, so a layer is never empty and the total is
  // above what was wanted: 1000 gives 1 + 31 = 32 per layer, 1024 in all, while 63 gives 2 and 64
  // gives 3.
  for (Row r : {Row{1000, 32}, Row{0, 1}, Row{1, 1}, Row{31, 1}, Row{32, 2}, Row{63, 2}, Row{64, 3}})
    EXPECT_EQ(snow::flakesPerLayer(r.wanted), r.perLayer) << r.wanted << " wanted";
}

TEST_F(SnowTest, DefaultsBuildThirtyTwoLayersOfThirtyTwoFlakesAboveTheBackground) {
  place(json::object());
  ASSERT_TRUE(snow->built());
  EXPECT_EQ(snow->numOfFlakes, 32) << "replaced by the count per layer";
  ASSERT_EQ(snow->numChildren(), 2) << "the art's placeholder is never built";
  EXPECT_EQ(snow->childAt(0), snow->background());
  EXPECT_EQ(snow->childAt(1), snow->flakeContainer());
  EXPECT_FALSE(snow->flakeContainer()->mouseEnabled());
  EXPECT_FALSE(snow->flakeContainer()->mouseChildren());
  ASSERT_EQ(snow->flakeContainer()->numChildren(), kDepths);
  int total = 0;
  everyFlake([&](int d, int k, rt::DisplayObject& f) {
    ++total;
    // The starting ranges are half open: 0 is a possible place, 800 and 480 are not. The sideways
    // drift is at most one layer size either way, so near flakes may drift up to 6 a frame.
    EXPECT_GE(f.x(), 0);
    EXPECT_LT(f.x(), 800);
    EXPECT_GE(f.y(), 0);
    EXPECT_LT(f.y(), 480);
    EXPECT_LE(std::abs(snow->drift(d, k)), layerSize(d));
  });
  EXPECT_EQ(total, 1024);
  EXPECT_EQ(snow->width(), 800);
  EXPECT_EQ(snow->height(), 480);
  EXPECT_EQ(snow->wind(), 0);
  EXPECT_EQ(snow->gravity(), 0.4);
}

TEST_F(SnowTest, CountPerLayerComesFromNumOfFlakes) {
  for (auto [wanted, perLayer] : {std::pair{0, 1}, std::pair{31, 1}, std::pair{32, 2}}) {
    place({{"numOfFlakes", wanted}});
    for (int d = 0; d < kDepths; ++d) EXPECT_EQ(snow->layer(d)->numChildren(), perLayer) << wanted << " wanted, depth " << d;
  }
}

TEST_F(SnowTest, SameSeedSamePlacesOtherSeedOthers) {
  // Builds an effect by hand on the running runtime instead of through the art. The count and the
  // seed have to be set before setComponentInspectorSetting(false), since that call builds the
  // flakes. Places are read before destroy(), which ends the effect so that the next one starts
  // alone.
  auto placesWith = [&](uint64_t seed) {
    auto effect = std::make_shared<SnowEffect>(*runtime);
    effect->numOfFlakes = 64;
    effect->seed(seed);
    effect->setComponentInspectorSetting(true);
    EXPECT_FALSE(effect->built()) << "true only opens the parameters";
    effect->setComponentInspectorSetting(false);
    std::vector<double> out;
    for (int d = 0; d < kDepths; ++d)
      for (const auto& f : effect->layer(d)->children()) out.insert(out.end(), {f->x(), f->y(), effect->drift(d, 0)});
    effect->destroy();
    return out;
  };
  // Needed first because it creates the runtime that the hand-made effects are constructed on.
  place({{"numOfFlakes", 0}});
  EXPECT_EQ(placesWith(7), placesWith(7));
  EXPECT_NE(placesWith(7), placesWith(8));
}

// ---- Flake pictures -------------------------------------------------------------

struct Ink {
  // The starting values describe an empty picture: left and top are larger than any real
  // coordinate, right and bottom are -1. The first inked pixel replaces all four.
  int count = 0, left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};
// Counts each pixel with any alpha at all, however faint, so the edges show how far a blur
// reaches. Both edges are inclusive: ink that sits centred in a picture 22 wide has left + right =
// 21.
Ink inkOf(const rt::BitmapData& b) {
  Ink ink;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.pixel(x, y) >> 24) {
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

// Premultiplied white or red, blurred but still mostly covering.
bool mostlyWhite(uint32_t p) {
  uint32_t a = p >> 24;
  // In premultiplied pixels white has each colour channel equal to alpha, whatever the alpha:
  // 0xe0e0e0e0 passes, while 0xffe0e0e0 is grey and fails.
  return a > 200 && ((p >> 16) & 0xff) == a && ((p >> 8) & 0xff) == a && (p & 0xff) == a;
}
bool mostlyRed(uint32_t p) {
  uint32_t a = p >> 24;
  // Red equals alpha and the other two channels are zero, so 0xb4b40000 passes. The alpha needed
  // is lower than for white, as this is used on a square only 6 wide under a blur of 5.6.
  return a > 100 && ((p >> 16) & 0xff) == a && (p & 0xffff) == 0;
}

TEST_F(SnowTest, DefaultDiscPicturesAreSizedByDepthBlurredNearAndSharpFar) {
  place({{"numOfFlakes", 0}});
  const auto& pics = snow->flakePictures();
  ASSERT_EQ(pics.size(), size_t(kDepths)) << "one sample: one picture per depth";
  // 1 + floor(2 b(d) + 10) for the disc of radius 5.
  const int sides[kDepths] = {22, 20, 19, 17, 15, 14, 12, 12};
  for (int d = 0; d < kDepths; ++d) {
    // From depth 6 on the blur stays 0.8, so the side stays 1 + floor(1.6 + 10) = 12. A nearer
    // example is depth 3: blur 3.2 gives 1 + floor(6.4 + 10) = 17.
    int side = d < 8 ? sides[d] : 12;
    EXPECT_EQ(pics[size_t(d)]->width(), side) << "depth " << d;
    EXPECT_EQ(pics[size_t(d)]->height(), side) << "depth " << d;
    EXPECT_EQ(snow->layer(d)->childAt(0), &flake(d, 0));
    // Compares the pointers, not the pixels: a flake shows the shared picture itself rather than a
    // copy.
    EXPECT_EQ(static_cast<rt::Bitmap&>(flake(d, 0)).bitmapData(), pics[size_t(d)]);
  }
  // Near: the disc of radius 5 blurred by 5.6 reaches well past its edge, centred.
  Ink nearInk = inkOf(*pics[0]);
  // The sharp disc would cover about 6 to 16 around the centre at 11. Ink at 3 or less and at 18
  // or more therefore has to come from the blur.
  EXPECT_LE(nearInk.left, 3);
  EXPECT_GE(nearInk.right, 18);
  EXPECT_NEAR(nearInk.left + nearInk.right, 21, 1);
  EXPECT_TRUE(mostlyWhite(pics[0]->pixel(11, 11))) << std::hex << pics[0]->pixel(11, 11);
  // Far: a speck of radius 0.4 near (5.8, 5.8).
  Ink farInk = inkOf(*pics[31]);
  // The count must be checked as well, because a blank picture has left = 1 << 20 and right = -1
  // and would pass both edge checks below.
  EXPECT_GT(farInk.count, 0);
  EXPECT_GE(farInk.left, 4);
  EXPECT_LE(farInk.right, 7);
}

TEST_F(SnowTest, SamplesByNameCycleThroughTheFlakesOfEachLayer) {
  // A library picture (origin at its corner), a symbol, and a name that is neither.
  place({{"numOfFlakes", 64}, {"flakeSamples", {"Dot", "Star", "dot"}}});
  const auto& pics = snow->flakePictures();
  // Pictures lie depth by depth, with the samples in order inside each depth, so sample s of depth
  // d is at d * 3 + s. With 64 flakes wanted each layer has 3, one for each sample.
  ASSERT_EQ(pics.size(), size_t(3 * kDepths));
  for (int d : {0, 9, 31})
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(static_cast<rt::Bitmap&>(flake(d, k)).bitmapData(), pics[size_t(d) * 3 + size_t(k % 3)]);

  // The picture sample is centred whole in its depth-0 picture, not cut at its middle.
  const rt::BitmapData& dot = *pics[0];
  // The side depends on the sample's own size: the 10 wide picture gives 1 + floor(11.2 + 10) =
  // 22, and the 6 wide star below gives 1 + floor(11.2 + 6) = 18.
  EXPECT_EQ(dot.width(), 1 + int(2 * 5.6 + 10));
  Ink ink = inkOf(dot);
  EXPECT_NEAR(ink.left + ink.right, dot.width() - 1, 1);
  EXPECT_TRUE(mostlyWhite(dot.pixel(dot.width() / 2, dot.height() / 2)));
  const rt::BitmapData& star = *pics[1];
  EXPECT_EQ(star.width(), 1 + int(2 * 5.6 + 6));
  EXPECT_TRUE(mostlyRed(star.pixel(star.width() / 2, star.height() / 2))) << "the symbol's red square";
  // "dot" is not "Dot": the default disc, like an effect with no samples at all.
  auto plain = std::make_shared<SnowEffect>(*runtime);
  plain->numOfFlakes = 0;
  plain->setComponentInspectorSetting(false);
  for (int d : {0, 31}) {
    const rt::BitmapData& fallback = *pics[size_t(d) * 3 + 2];
    const rt::BitmapData& disc = *plain->flakePictures()[size_t(d)];
    // Asserted before the pixels are compared, because std::equal reads as many pixels from the
    // disc as the fallback has.
    ASSERT_EQ(fallback.width(), disc.width());
    EXPECT_TRUE(std::equal(fallback.pixels(), fallback.pixels() + fallback.width() * fallback.height(), disc.pixels()));
  }
  plain->destroy();
}

// ---- Motion -----------------------------------------------------------------------

TEST_F(SnowTest, NearLayersMoveEveryFrameFarOnesEverySecondFrameByDoubleSteps) {
  place({{"numOfFlakes", 64}});
  settle(0.5, 0.4);
  // The middle of the stage is far from each edge: the longest step here is 6 of drift plus 3 of
  // wind, so no flake wraps and the plain sums below hold.
  everyFlake([](int, int, rt::DisplayObject& f) { f.setPosition(300, 200); });
  auto expectMoved = [&](bool farMoves, double fromX, double fromY, const char* when) {
    everyFlake([&](int d, int k, rt::DisplayObject& f) {
      bool far = d > 7;
      // Depths 0 to 7 take one step each frame; depths 8 to 31 rest for one frame and then take
      // two steps at once, so the average speed is kept. Depth 0 falls 6 * 0.4 = 2.4 a frame,
      // while depth 31 falls 2 * 0.489 * 0.4, about 0.39, on every second frame.
      double steps = !far ? 1 : farMoves ? 2 : 0;
      double s = layerSize(d);
      EXPECT_NEAR(f.x(), fromX + steps * (snow->drift(d, k) + s * 0.5), 1e-9) << when << " depth " << d;
      EXPECT_NEAR(f.y(), fromY + steps * s * 0.4, 1e-9) << when << " depth " << d;
    });
  };
  int tickerBefore = snow->ticker();
  frames(1);
  // The ticker flips between 0 and 1, and 1 after a frame means the far layers moved in it. The
  // test reads the phase instead of assuming it, then expects the opposite in the second frame.
  bool farMovedFirst = snow->ticker() == 1;
  EXPECT_NE(snow->ticker(), tickerBefore);
  expectMoved(farMovedFirst, 300, 200, "first frame");
  everyFlake([](int, int, rt::DisplayObject& f) { f.setPosition(300, 200); });
  frames(1);
  expectMoved(!farMovedFirst, 300, 200, "second frame");
}

TEST_F(SnowTest, FlakesWrapAtTheBottomAndSidesButNotAtTheTop) {
  struct Case {
    const char* edge;
    double x, y, wind, gravity;
    bool wrapsX, wrapsY;
    double wrappedX, wrappedY;
  };
  // A zero in the last two columns is only a filler where that axis does not wrap. The rising case
  // has to stay last, because the check after the loop goes on with its effect.
  const Case cases[] = {
      {"bottom", 400, 479, 0, 0.4, false, true, 0, -16},
      {"right", 799.9, 200, 1, 0, true, false, -16, 0},
      {"left", -15.9, 200, -1, 0, true, false, 800, 0},
      {"top, rising", 400, -15, 0, -1, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    place({{"numOfFlakes", 0}});
    settle(c.wind, c.gravity);
    rt::DisplayObject& f = flake(0, 0);  // depth 0 moves every frame, s = 6
    f.setPosition(c.x, c.y);
    frames(1);
    // Where the flake would be without wrapping. For the bottom case y is 479 + 2.4 = 481.4, past
    // 480, and the flake is expected at exactly -16: the 1.4 it overshot is dropped, not carried
    // over.
    double movedX = c.x + snow->drift(0, 0) + 6 * c.wind, movedY = c.y + 6 * c.gravity;
    EXPECT_NEAR(f.x(), c.wrapsX ? c.wrappedX : movedX, 1e-9) << c.edge;
    EXPECT_NEAR(f.y(), c.wrapsY ? c.wrappedY : movedY, 1e-9) << c.edge;
  }
  // Rising flakes leave for good.
  frames(10);
  // The rising flake stood at -15 - 6 = -21 after its first frame, and ten more frames take it to
  // -81, well past the limit of -70. A wrap at any point would have put it back on the stage.
  EXPECT_LT(flake(0, 0).y(), -16 - 6 * 9);
}

TEST_F(SnowTest, WindReachesExactlyOneOnTheSeventySecondFrameAndGravityStays) {
  place({{"numOfFlakes", 0}});
  snow->setWind(1);
  for (int i = 1; i <= 72; ++i) {
    frames(1);
    EXPECT_EQ(snow->gravity(), 0.4) << "frame " << i;
    if (i < 72) {
      EXPECT_LT(snow->wind(), 1) << "frame " << i;
    }
    if (i == 36) {
      // The change is linear over 72 frames, so half the frames give half the way: 36 / 72 = 0.5.
      EXPECT_DOUBLE_EQ(snow->wind(), 0.5);
    }
  }
  // Compared exactly, without a tolerance. The last frame has to land on the target itself, which
  // adding up 72 rounded steps would not promise.
  EXPECT_EQ(snow->wind(), 1);
  EXPECT_EQ(snow->wgTweenCnt(), 0);
  frames(5);
  EXPECT_EQ(snow->wind(), 1);
}

// Wind and gravity each keep a start and a target but share one countdown. Setting either restarts
// the count, so the other runs again from its old start, even if it had long arrived. Here gravity
// drops from 1 back to 0.4 + 0.6 / 72 on the first frame, is at 0.7 after 36 and at 1 again after
// 72.
TEST_F(SnowTest, TheSharedCounterReplaysTheOtherPropertysLastChange) {
  place({{"numOfFlakes", 0}});
  snow->setGravity(1);
  frames(72);
  ASSERT_EQ(snow->gravity(), 1);
  snow->setWind(0.5);
  frames(1);
  EXPECT_NEAR(snow->gravity(), 0.4 + 0.6 / 72, 1e-12) << "gravity runs 0.4 to 1 again";
  EXPECT_NEAR(snow->wind(), 0.5 / 72, 1e-12);
  frames(35);
  EXPECT_NEAR(snow->gravity(), 0.7, 1e-12);
  frames(36);
  EXPECT_EQ(snow->gravity(), 1);
  EXPECT_EQ(snow->wind(), 0.5);
}

TEST_F(SnowTest, DoublingTheWidthDoublesEveryFlakesXOnTheNextFrameInEveryLayer) {
  place({{"numOfFlakes", 64}});
  settle(0, 0.4);
  // Land on a frame where the far layers would rest: the resize makes them move (and scale) too.
  if (snow->ticker() == 0) frames(1);
  everyFlake([](int, int, rt::DisplayObject& f) { f.setPosition(300, 200); });
  snow->setWidth(1600);
  EXPECT_EQ(snow->width(), 800) << "applies on the next frame";
  frames(1);
  EXPECT_EQ(snow->width(), 1600);
  everyFlake([&](int d, int k, rt::DisplayObject& f) {
    double steps = d > 7 ? 2 : 1;
    // The flake moves first and is scaled afterwards, so its drift is doubled too. The far layers
    // take their two steps on this frame, although it was their turn to rest.
    EXPECT_NEAR(f.x(), 2 * (300 + steps * snow->drift(d, k)), 1e-9) << "depth " << d;
    EXPECT_NEAR(f.y(), 200 + steps * layerSize(d) * 0.4, 1e-9) << "depth " << d;
  });
}

TEST_F(SnowTest, FlakesTakenOutStandStillAndALoadedPictureBringsThemBack) {
  place({{"numOfFlakes", 0}});
  pictures.pictures["a.png"] = solid(4, 4, kRed);
  auto flakes = snow->removeChild(snow->flakeContainer());
  double y = flake(0, 0).y();
  frames(3);
  EXPECT_EQ(flake(0, 0).y(), y);
  slideshow({{"a.png", "5", {}, {}}});
  deliver();
  // Checked before another frame runs: the arriving picture itself puts the flakes back, and as
  // the last child, so that they are drawn above the background.
  EXPECT_EQ(snow->flakeContainer()->parent(), snow);
  EXPECT_EQ(snow->childIndex(snow->flakeContainer()), snow->numChildren() - 1);
  frames(1);
  EXPECT_NE(flake(0, 0).y(), y);
}

// ---- Slideshow ---------------------------------------------------------------------

TEST(SlideshowList, ReadsTheAttributesOfEveryElementWhateverItsName) {
  std::string why;
  // Element names are ignored and only the attributes count. The root element, the comment and the
  // loose text make no entries, which leaves two. An attribute that is absent stays an empty
  // optional, which is not the same as empty text.
  auto list = parseSlideshowList(R"(<?xml version="1.0"?>
    <show><!-- night first --><slide url="a.png" duration="3.5" wind="-1"/>text<pic url="b.jpg" gravity="2"/></show>)",
                                 &why);
  ASSERT_TRUE(list) << why;
  ASSERT_EQ(list->entries.size(), 2u);
  EXPECT_EQ(list->entries[0].url, "a.png");
  EXPECT_EQ(list->entries[0].duration, "3.5");
  EXPECT_EQ(list->entries[0].wind, "-1");
  EXPECT_FALSE(list->entries[0].gravity);
  EXPECT_EQ(list->entries[1].url, "b.jpg");
  EXPECT_FALSE(list->entries[1].duration);
  EXPECT_EQ(list->entries[1].gravity, "2");
  EXPECT_FALSE(list->fromWeb);

  EXPECT_FALSE(parseSlideshowList("<show><slide url='a'></show>", &why));
  EXPECT_NE(why.find("XML"), std::string::npos) << why;
  EXPECT_FALSE(parseSlideshowList("", &why));
}

TEST(SlideshowList, ALongListIsCutAndAnOversizedOneRefused) {
  std::string why;
  std::string many = "<l>";
  for (int i = 0; i < 1500; ++i) many += "<p url='" + std::to_string(i) + ".png'/>";
  many += "</l>";
  auto list = parseSlideshowList(many, &why);
  ASSERT_TRUE(list) << why;
  // Entries past the limit are dropped from the end and counted: of 0.png to 1499.png the first
  // 1000 stay, so the last is 999.png and 500 are reported as dropped.
  ASSERT_EQ(list->entries.size(), SlideshowList::kMaxEntries);
  EXPECT_EQ(list->entries.back().url, "999.png");
  EXPECT_EQ(list->dropped, 500u);

  // Too many bytes are treated differently from too many entries: the list is refused whole, not
  // cut. Each added element is 4 bytes, so the loop stops just above the limit of 1048576.
  std::string huge = "<l>";
  while (huge.size() <= SlideshowList::kMaxBytes) huge += "<a/>";
  huge += "</l>";
  EXPECT_FALSE(parseSlideshowList(huge, &why));
  EXPECT_NE(why.find("more than the 1048576 a list may have"), std::string::npos) << why;
}

TEST(SlideshowList, AttributeNumbers) {
  struct Row {
    std::optional<std::string> text;
    std::optional<double> number;
  };
  // Spaces around a number are accepted, but the whole text must be a finite number. "2x" has
  // something left over, "1e400" is too large for a double and "nan" is no usable value; each
  // gives an empty result, as an absent attribute does.
  const Row rows[] = {{"3.5", 3.5}, {" 7 ", 7},          {"-0.25", -0.25},     {std::nullopt, std::nullopt},
                      {"", std::nullopt}, {"abc", std::nullopt}, {"2x", std::nullopt}, {"1e400", std::nullopt},
                      {"nan", std::nullopt}};
  for (const Row& r : rows) EXPECT_EQ(attributeNumber(r.text), r.number) << r.text.value_or("(absent)");
}

TEST_F(SnowTest, DurationsOfThreeOrLessOrUnreadableStayTenSeconds) {
  struct Row {
    std::optional<std::string> duration;
    int frames;  // until the next entry is asked for: floor(seconds x 24) + 1
  };
  // A duration must be above 3 to count; otherwise 10 seconds are used. 3.5 seconds give floor(84)
  // + 1 = 85 frames, while 3 gives 240 + 1 = 241.
  const Row rows[] = {{"3", 241}, {"3.5", 85}, {"12", 289}, {std::nullopt, 241}, {"soon", 241}, {"-5", 241}};
  for (const Row& r : rows) {
    place({{"numOfFlakes", 0}});
    slideshow({{"a.png", r.duration, {}, {}}, {"b.png", "5", {}, {}}});
    ASSERT_EQ(pictures.asked.back(), "a.png");
    int n = 0;
    // No answer is handed out here, so the duration runs from the request and not from the
    // picture's arrival. The limit of 400 ends the loop if the second entry is never asked for.
    while (pictures.asked.back() != "b.png" && n < 400) {
      frames(1);
      ++n;
    }
    EXPECT_EQ(n, r.frames) << r.duration.value_or("(absent)");
    // loadId already points to the entry that comes next. Once the second of two entries has been
    // asked for, that is 0 again.
    EXPECT_EQ(snow->loadId(), 0u) << "wrapped after the last entry";
    pictures.asked.clear();
  }
}

TEST_F(SnowTest, AnEntrysWindAndGravityStartChangesAndUnreadableOnesChangeNothing) {
  place({{"numOfFlakes", 0}});
  slideshow({{"a.png", "5", "2", "junk"}});
  // The count starts as soon as the entry is asked for, before its picture has arrived.
  EXPECT_EQ(snow->wgTweenCnt(), 72);
  frames(72);
  EXPECT_EQ(snow->wind(), 2);
  EXPECT_EQ(snow->gravity(), 0.4);
}

TEST_F(SnowTest, ALoadedPictureCoversTheAreaAndFadesInOverTransitionDuration) {
  place({{"numOfFlakes", 0}});
  pictures.pictures["wide.png"] = solid(400, 100, kRed);
  slideshow({{"wide.png", "5", {}, {}}});
  ASSERT_NE(snow->loader(), nullptr);
  EXPECT_EQ(snow->background()->childIndex(snow->loader()), 1) << "above the still";
  EXPECT_EQ(snow->transitionCnt(), -1) << "nothing fades until the picture is in";
  deliver();
  EXPECT_EQ(snow->status(), "OK");
  rt::Container& loader = *snow->loader();
  EXPECT_EQ(loader.alpha(), 0);
  EXPECT_EQ(snow->transitionCnt(), 48);
  // Taking the larger factor makes the picture cover the area, with the excess cut off evenly: 400
  // * 4.8 = 1920 wide, so x = (800 - 1920) / 2 = -560.
  EXPECT_DOUBLE_EQ(loader.scaleX(), 4.8);  // the larger of 800/400 and 480/100
  EXPECT_DOUBLE_EQ(loader.scaleY(), 4.8);
  EXPECT_DOUBLE_EQ(loader.x(), (800 - 400 * 4.8) / 2);
  EXPECT_DOUBLE_EQ(loader.y(), 0);
  EXPECT_TRUE(static_cast<rt::Bitmap*>(loader.childAt(0))->smoothing());
  frames(1);
  // Alpha is 1 - count / 48, set before the count goes down, so the first frame still shows 0.
  // After 25 frames it is 1 - 24 / 48 = 0.5, and the 49th frame brings 1 and sets the count to -1,
  // which means no fade is running.
  EXPECT_EQ(loader.alpha(), 0);
  frames(24);
  EXPECT_DOUBLE_EQ(loader.alpha(), 0.5);
  frames(24);
  EXPECT_EQ(loader.alpha(), 1);
  EXPECT_EQ(snow->transitionCnt(), -1);
  frames(3);
  EXPECT_EQ(loader.alpha(), 1);

  // A resize fits it again.
  snow->setHeight(960);
  frames(1);
  // The height now decides: 960 / 100 = 9.6 against 800 / 400 = 2. The picture becomes 3840 wide
  // and starts at x = -1520.
  EXPECT_DOUBLE_EQ(loader.scaleX(), 9.6);
  EXPECT_DOUBLE_EQ(loader.x(), (800 - 400 * 9.6) / 2);
}

TEST_F(SnowTest, ATransitionDurationOfZeroShowsThePictureAtOnce) {
  place({{"numOfFlakes", 0}, {"transitionDuration", 0}});
  pictures.pictures["a.png"] = solid(8, 8, kRed);
  slideshow({{"a.png", "5", {}, {}}});
  deliver();
  frames(1);
  EXPECT_EQ(snow->loader()->alpha(), 1) << "not 1 - 0/0";
  EXPECT_EQ(snow->transitionCnt(), -1);
}

TEST_F(SnowTest, AOneEntryListReloadsOverAStillOfItself) {
  place({{"numOfFlakes", 0}});
  pictures.pictures["a.png"] = solid(4, 4, kRed);
  slideshow({{"a.png", "4", {}, {}}});
  deliver();
  // 4 seconds are 96 frames, and the next request comes one frame later, on the 97th.
  frames(96);
  EXPECT_EQ(pictures.asked.size(), 1u);
  frames(1);
  ASSERT_EQ(pictures.asked.size(), 2u);
  EXPECT_EQ(pictures.asked[1], "a.png");
  // The picture on screen became the still, full size, and the loader waits empty.
  const rt::BitmapData* still = snow->still()->bitmapData().get();
  // The still is a copy at the size of the area, not the 4 by 4 picture itself. That picture was
  // scaled by 200, the larger of 800 / 4 and 480 / 4, so the corner is red as well as the middle.
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->width(), 800);
  EXPECT_EQ(still->height(), 480);
  EXPECT_EQ(still->pixel(400, 240), kRed);
  EXPECT_EQ(still->pixel(2, 2), kRed) << "covered corner to corner";
  EXPECT_EQ(snow->still()->scaleX(), 1);
  EXPECT_EQ(snow->loader()->numChildren(), 0);
  deliver();
  EXPECT_EQ(snow->loader()->numChildren(), 1);
  EXPECT_EQ(snow->loader()->alpha(), 0) << "fades in again, over its own still";
  EXPECT_EQ(snow->transitionCnt(), 48);
  // A resize during the fade stretches the still to the new area.
  snow->setWidth(400);
  frames(1);
  // Only the scale of the still changes here. Without this it would go on covering the old width
  // while the new picture fades in above it.
  EXPECT_DOUBLE_EQ(snow->still()->width(), 400);
  EXPECT_DOUBLE_EQ(snow->still()->height(), 480);
}

TEST_F(SnowTest, AMissingPictureKeepsThePreviousBackgroundAndTheShowGoesOn) {
  std::vector<std::string> lines;
  rt::LogSink before = rt::setLogSink([&](const std::string& l) { lines.push_back(l); });
  place({{"numOfFlakes", 0}});
  pictures.pictures["a.png"] = solid(4, 4, kRed);
  slideshow({{"a.png", "4", {}, {}}, {"missing.png", "4", {}, {}}});
  deliver();
  // The 97th frame asks for the second entry and turns the first picture into the still. That is
  // why red is still there after the request has failed.
  frames(97);
  deliver();
  EXPECT_EQ(snow->status(), "missing.png: not found");
  EXPECT_EQ(snow->still()->bitmapData()->pixel(400, 240), kRed);
  EXPECT_EQ(snow->loader()->numChildren(), 0);
  EXPECT_EQ(snow->transitionCnt(), -1);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("missing.png: not found"), std::string::npos);
  frames(97);
  EXPECT_EQ(pictures.asked.back(), "a.png") << "on to the next entry after the failed one's duration";
  // The sink set above writes into a local vector, so the earlier sink has to be back before that
  // vector goes out of scope.
  rt::setLogSink(before);
}

TEST_F(SnowTest, AListFromAnAddressIsReadAndAWebListMayNotNameLocalFiles) {
  place({{"numOfFlakes", 0}, {"slideshow", "https://pictures.test/list.xml"}});
  pictures.files["https://pictures.test/list.xml"] =
      R"(<list><p url="file:///home/player/secret.png"/><p url="/b.png" duration="5"/></list>)";
  pictures.pictures["https://pictures.test/b.png"] = solid(4, 4, kRed);
  pictures.pictures["file:///home/player/secret.png"] = solid(4, 4, kWhite);
  deliver();  // the list
  deliver();  // the refusal
  EXPECT_NE(snow->status().find("web addresses only"), std::string::npos) << snow->status();
  // The fake does hold a picture for the local address, so only the refusal keeps it out: the
  // address is never passed on to the loader.
  EXPECT_EQ(pictures.asked, std::vector<std::string>{"https://pictures.test/list.xml"});
  // The refused entry still takes its turn. It names no duration, so it holds for 10 seconds, or
  // 241 frames.
  frames(241);
  deliver();
  EXPECT_EQ(pictures.asked.back(), "https://pictures.test/b.png") << "a path in a web list is on the list's host";
  EXPECT_EQ(snow->status(), "OK");
}

TEST(SlideshowAddress, ARelativeAddressIsReadFromTheListsFolder) {
  struct Row {
    const char *list, *url, *want;
  };
  for (const Row& r : {
           Row{"slides/list.xml", "a.png", "slides/a.png"},
           Row{"/srv/show/list.xml", "../b.png", "/srv/show/../b.png"},
           Row{"list.xml", "a.png", "a.png"},
           Row{"slides/list.xml", "/abs/a.png", "/abs/a.png"},
           Row{"slides/list.xml", "https://x.test/a.png", "https://x.test/a.png"},
           Row{"file:///srv/show/list.xml", "a.png", "file:///srv/show/a.png"},
           Row{"https://x.test/show/list.xml?v=2#top", "a.png", "https://x.test/show/a.png"},
           Row{"https://x.test/show/list.xml", "/a.png", "https://x.test/a.png"},
           Row{"https://x.test/show/list.xml", "//cdn.test/a.png", "https://cdn.test/a.png"},
           Row{"https://x.test", "a.png", "https://x.test/a.png"},
           Row{"https://x.test?list", "a.png", "https://x.test/a.png"},
           Row{"slides/list.xml", "", ""},
       })
    EXPECT_EQ(resolveSlideshowAddress(r.list, r.url), r.want) << r.list << " + " << r.url;
}

TEST_F(SnowTest, ACutListSaysSoAndAnOversizedOneIsNoList) {
  testing_support::LogCapture log;
  place({{"numOfFlakes", 0}, {"slideshow", "slides/list.xml"}});
  std::string many = "<l>";
  for (int i = 0; i < 1001; ++i) many += "<p url='a.png'/>";
  pictures.files["slides/list.xml"] = many + "</l>";
  pictures.pictures["slides/a.png"] = solid(4, 4, kRed);
  deliver();
  EXPECT_TRUE(log.has("SnowEffect: slides/list.xml: kept the first 1000 of 1001 entries")) << log.lines.size();
  // The first round brought the list, which asked for its first picture; this one brings that
  // picture.
  deliver();
  EXPECT_EQ(snow->status(), "OK");

  place({{"numOfFlakes", 0}, {"slideshow", "slides/huge.xml"}});
  // The content is one byte over the limit and holds no element at all, yet the logged reason is
  // the size.
  pictures.files["slides/huge.xml"] = std::string(SlideshowList::kMaxBytes + 1, ' ');
  deliver();
  EXPECT_TRUE(log.has("SnowEffect: slides/huge.xml: the list is 1048577 bytes")) << log.lines.back();
  EXPECT_EQ(pictures.asked.back(), "slides/huge.xml") << "no picture is asked for";
}

TEST_F(SnowTest, AListFromALocalFileMayNameLocalPictures) {
  place({{"numOfFlakes", 0}, {"slideshow", "slides/list.xml"}});
  pictures.files["slides/list.xml"] = R"(<list><p url="a.png"/></list>)";
  pictures.pictures["slides/a.png"] = solid(4, 4, kRed);
  deliver();
  deliver();
  EXPECT_EQ(snow->status(), "OK");
}

TEST_F(SnowTest, DestroyingTheEffectDropsItsLoadAndItsFrameUpdate) {
  place({{"numOfFlakes", 0}});
  pictures.pictures["a.png"] = solid(4, 4, kRed);
  slideshow({{"a.png", "5", {}, {}}});
  // Taken while the effect is alive. After destroy() the plain snow pointer may not be used any
  // more, while the handle can still be asked and reports that the effect is gone.
  rt::Handle<SnowEffect> h = snow->handle<SnowEffect>();
  snow->destroy();
  EXPECT_EQ(pictures.cancelled.size(), 1u);
  frames(3);  // nothing runs on the dead effect (ASan would see it)
  EXPECT_FALSE(h);
}

// ---- Placed by the art ----------------------------------------------------------------

TEST_F(SnowTest, ThePlacementsParamsConfigureTheEffectAndBadOnesAreRefused) {
  std::vector<std::string> lines;
  rt::LogSink before = rt::setLogSink([&](const std::string& l) { lines.push_back(l); });
  place({{"numOfFlakes", 100},
         {"flakeSamples", {"Dot"}},
         {"blurCoeff", 0.5},
         {"transitionDuration", 1},
         {"wind", 1},
         {"gravity", "heavy"},
         {"width", 400},
         {"height", 240},
         {"colour", "red"}});
  // The parameters are read during placement, so the lines of interest are already collected and
  // the old sink can return here.
  rt::setLogSink(before);
  EXPECT_EQ(snow->layer(0)->numChildren(), 1 + 100 / 32);
  // Blur 14 * 0.5 = 7 at depth 0 and the 10 wide sample give 1 + (14 + 10) = 25. It shows that
  // blurCoeff and flakeSamples were both in place before the pictures were drawn.
  EXPECT_EQ(snow->flakePictures()[0]->width(), 1 + int(2 * 0.5 * 14 + 10));
  EXPECT_EQ(snow->transitionDuration, 1);
  EXPECT_EQ(snow->width(), 800) << "the new area applies on the first frame";
  frames(72);
  EXPECT_EQ(snow->width(), 400);
  EXPECT_EQ(snow->height(), 240);
  EXPECT_EQ(snow->wind(), 1);
  // A refused value leaves the default in force and does not hold back the other parameters.
  EXPECT_EQ(snow->gravity(), 0.4) << "refused: not a number";
  bool toldColour = false, toldGravity = false;
  for (const auto& l : lines) {
    toldColour |= l.find("unknown parameter \"colour\"") != std::string::npos;
    toldGravity |= l.find("\"gravity\" must be a number") != std::string::npos;
  }
  EXPECT_TRUE(toldColour);
  EXPECT_TRUE(toldGravity);

  // And it draws: white flakes on the rendered stage.
  rt::BitmapData frame(800, 480);
  rt::Renderer(graphics).render(runtime->stage(), rt::Color::fromRgb(0x000000), frame);
  int white = 0;
  // Alpha is masked out and only pure white counts. On the black ground a half covered edge pixel
  // comes out grey and is left out.
  for (int i = 0; i < 800 * 480; ++i) white += (frame.pixels()[i] & 0xffffff) == 0xffffff;
  EXPECT_GT(white, 50);
}


// ---- Reduced motion ---------------------------------------------------------------

TEST_F(SnowTest, WithMotionReducedTheFlakesStandStillAndAPictureShowsWithoutItsFade) {
  place({{"numOfFlakes", 8}});
  motion::setReduced(*runtime, true);
  std::vector<rt::Point> before;
  everyFlake([&](int, int, rt::DisplayObject& f) { before.push_back({f.x(), f.y()}); });
  frames(48);
  size_t i = 0;
  everyFlake([&](int, int, rt::DisplayObject& f) {
    EXPECT_EQ(f.x(), before[i].x);
    EXPECT_EQ(f.y(), before[i].y);
    ++i;
  });

  pictures.pictures["wide.png"] = solid(400, 100, kRed);
  slideshow({{"wide.png", "5", {}, {}}});
  deliver();
  // Full alpha comes with the picture itself, before any frame has run.
  EXPECT_EQ(snow->loader()->alpha(), 1);
  // Only the visible fade is left out. The countdown starts at 48 as usual.
  EXPECT_EQ(snow->transitionCnt(), 48) << "the slideshow keeps its pace";
  frames(1);
  EXPECT_EQ(snow->loader()->alpha(), 1);

  // Switched off again, the snow falls on.
  motion::setReduced(*runtime, false);
  // Two frames, because the far layers move only on every second one.
  frames(2);
  bool moved = false;
  i = 0;
  // Flakes are visited in the same order as when the places were stored, so the index matches. One
  // flake with a changed y is enough.
  everyFlake([&](int, int, rt::DisplayObject& f) { moved |= f.y() != before[i++].y; });
  EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace game
