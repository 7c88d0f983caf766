// Shape rasters kept in surfaces of the platform's (as the browser keeps them,
// never read back) give the very pixels of rasters kept in bitmaps: whole
// frames and frames brought up to date inside the damage, over the seams of
// a striped backdrop, for translucent and faded shapes; a flipped or turned
// draw still gets a bitmap.
#include <gtest/gtest.h>

#include <memory>

#include "platform/cairo/cairo_graphics.h"
#include "runtime/movie_clip.h"
#include "runtime/renderer.h"
#include "runtime/shape.h"
#include "runtime/stage.h"
#include "tests/support/inline_art.h"
#include "tests/support/pixels.h"

namespace {

// Cairo, but asking for shape rasters in surfaces.
class SurfaceRasters final : public rt::Graphics {
 public:
  explicit SurfaceRasters(rt::Graphics& inner) : inner_(inner) {}
  std::unique_ptr<rt::Painter> painterFor(rt::BitmapData& target) override { return inner_.painterFor(target); }
  std::unique_ptr<rt::Surface> makeSurface(int w, int h) override { return inner_.makeSurface(w, h); }
  std::unique_ptr<rt::Painter> painterFor(rt::Surface& target) override { return inner_.painterFor(target); }
  bool rastersOnSurfaces() const override { return true; }
  rt::TextMetrics measureText(const std::string& s, const rt::Font& f) override { return inner_.measureText(s, f); }
  std::optional<rt::BitmapData> decodeImage(const std::vector<uint8_t>& b) override { return inner_.decodeImage(b); }
  std::vector<uint8_t> encodePng(const rt::BitmapData& i) override { return inner_.encodePng(i); }

 private:
  rt::Graphics& inner_;
};

// A backdrop of stripes (at 975 x 585 their edges fall inside pixels, so
// where two meet the pixels are not opaque), a translucent card, the card
// flipped and turned, and a runner that crosses them all.
const char* kShapeSurfaceArt = R"([
  {"name": "Root", "frames": 1, "layers": [{"name": "a", "placements": [
    {"name": "backdrop", "symbol": "Backdrop"},
    {"name": "card", "symbol": "Card", "x": 100.5, "y": 60.25},
    {"name": "flipped", "symbol": "Card", "x": 700, "y": 60, "scaleX": -1},
    {"name": "turned", "symbol": "Card", "x": 300, "y": 300, "rotation": 20},
    {"name": "runner", "symbol": "Runner", "x": 20, "y": 30}]}]},
  {"name": "Backdrop", "frames": 1, "layers": [{"name": "a", "placements": [
    {"rect": [0, 0, 800, 40], "fill": "#070c1e"},
    {"rect": [0, 40, 800, 40], "fill": "#080e22"},
    {"rect": [0, 80, 800, 40], "fill": "#091026"},
    {"rect": [0, 120, 800, 360], "fill": "#0a122a"},
    {"path": "M0 340 Q200 300 400 336 T800 320 V480 H0 Z", "fill": "#dde5f2"},
    {"ellipse": [58.5, 28.5, 3.0, 3.0], "fill": "#ffffff"}]}]},
  {"name": "Card", "frames": 1, "layers": [{"name": "a", "placements": [
    {"roundRect": [0, 0, 200, 120, 16], "fill": "#c08040"},
    {"ellipse": [40, 20, 160, 120], "fill": "#4080c0a0"}]}]},
  {"name": "Runner", "frames": 1, "layers": [{"name": "a", "placements": [{"rect": [0, 0, 40, 40], "fill": "#ffd000c0"}]}]}
])";

class ShapeSurfaces : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Services services;
    services.graphics = &cairo;
    runtime = std::make_unique<rt::Runtime>(testing_support::inlineArt(kShapeSurfaceArt), classes, services);
    root = runtime->start();
    ASSERT_TRUE(root);
    runtime->advanceFrames(1);
  }
  const rt::ShapeArt& art(const char* name) {
    auto* c = dynamic_cast<rt::Container*>(root->childByName(name));
    return dynamic_cast<const rt::Shape&>(*c->childAt(0)).art();
  }
  // A frame drawn whole from bitmap rasters only.
  rt::BitmapData plain() {
    rt::BitmapData out(frame.width(), frame.height());
    rt::Renderer(cairo).render(runtime->stage(), background, out);
    return out;
  }

  plat::CairoGraphics cairo;
  SurfaceRasters graphics{cairo};
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime;
  rt::MovieClip* root = nullptr;
  rt::Color background = rt::Color::fromRgb(0xff00ff);
  rt::Renderer renderer{graphics};
  rt::BitmapData frame{975, 585};
};

TEST_F(ShapeSurfaces, GiveThePixelsOfBitmapRastersWholeAndInsideTheDamage) {
  renderer.render(runtime->stage(), background, frame);
  runtime->clearDamage();
  ASSERT_EQ(art("backdrop").rasters.size(), 1u);
  EXPECT_TRUE(art("backdrop").rasters[0].surface);
  EXPECT_FALSE(art("backdrop").rasters[0].pixels);
  // The stripes' largest box, less the pixel on each side.
  EXPECT_FALSE(art("backdrop").rasters[0].opaque.empty());
  int onSurfaces = 0;
  for (const auto& r : art("card").rasters) onSurfaces += r.surface ? 1 : 0;
  // The card as it stands on a surface; flipped, a bitmap at the same scale,
  // which serves the turned card too.
  EXPECT_EQ(onSurfaces, 1);
  EXPECT_EQ(art("card").rasters.size(), 2u);
  ASSERT_EQ(testing_support::worstChannel(frame, plain()), 0);

  struct Change {
    const char* what;
    void (*apply)(rt::MovieClip& root, int step);
  } changes[] = {
      // Down across the stripes' seams and the card, as the damage reaches them.
      {"the runner moves", [](rt::MovieClip& root, int step) {
         auto* runner = root.childByName("runner");
         runner->setX(runner->x() + 9 + step % 3);
         runner->setY(runner->y() + 7.5);
       }},
      {"the card fades", [](rt::MovieClip& root, int step) { root.childByName("card")->setAlpha(1 - 0.1 * (step % 5)); }},
      {"the backdrop moves by a fraction", [](rt::MovieClip& root, int step) {
         root.childByName("backdrop")->setX(step % 2 ? 0.3 : 0);
       }},
  };
  for (const Change& c : changes)
    for (int step = 0; step < 8; ++step) {
      SCOPED_TRACE(c.what);
      c.apply(*root, step);
      runtime->advanceFrames(1);
      renderer.render(runtime->stage(), background, frame, runtime->damage());
      runtime->clearDamage();
      ASSERT_EQ(testing_support::worstChannel(frame, plain()), 0) << "step " << step;
    }
}

}  // namespace
