// Still containers drawn from kept surfaces: every frame, whole or brought
// up to date inside the damage, has the very pixels of a renderer that keeps
// nothing; a group whose paint would round otherwise is not kept; a change
// inside, a text change included, shows at once; a surface goes with its
// object, or when it has long been unseen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/cairo/cairo_graphics.h"
#include "runtime/movie_clip.h"
#include "runtime/renderer.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "tests/support/inline_art.h"
#include "tests/support/pixels.h"

namespace {

// A backdrop; `still`, a card with translucent shapes over it and a text
// field; `glass`, translucent shapes that overlap off any card; `runner`, a
// translucent box that crosses both frame after frame, so the damage keeps
// reaching them while nothing in them changes.
const char* kKeptSurfaceArt = R"([
  {"name": "Root", "frames": 1, "layers": [{"name": "a", "placements": [
    {"rect": [0, 0, 800, 480], "fill": "#203040"},
    {"name": "still", "symbol": "Group", "x": 100.5, "y": 60.25},
    {"name": "glass", "symbol": "Glass", "x": 420, "y": 100},
    {"name": "runner", "symbol": "Runner", "x": 90, "y": 120}]}]},
  {"name": "Group", "frames": 1, "layers": [{"name": "a", "placements": [
    {"rect": [0, 0, 300, 200], "fill": "#c08040"},
    {"rect": [40, 30, 200, 150], "fill": "#40c08090"},
    {"ellipse": [100, 50, 180, 140], "fill": "#4080c0a0"},
    {"roundRect": [20, 120, 260, 70, 20], "fill": "#f0f0f060"},
    {"name": "label", "field": "Still", "box": [30, 10, 200, 30], "font": {"size": 20}, "color": "#ffffff"}]}]},
  {"name": "Glass", "frames": 1, "layers": [{"name": "a", "placements": [
    {"rect": [0, 0, 200, 120], "fill": "#ffffff50"},
    {"ellipse": [50, 20, 200, 140], "fill": "#00ff8070"},
    {"rect": [10, 60, 90, 90], "fill": "#ff000060"},
    {"rect": [120, 0, 40, 160], "fill": "#0000ff60"}]}]},
  {"name": "Runner", "frames": 1, "layers": [{"name": "a", "placements": [{"rect": [0, 0, 40, 40], "fill": "#ffd000c0"}]}]}
])";

class KeptSurfaces : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Services services;
    services.graphics = &graphics;
    runtime = std::make_unique<rt::Runtime>(testing_support::inlineArt(kKeptSurfaceArt), classes, services);
    root = runtime->start();
    ASSERT_TRUE(root);
    runtime->advanceFrames(1);
    kept.render(runtime->stage(), background, frame);
    runtime->clearDamage();
  }
  // Moves the runner on, brings the frame up to date inside the damage and
  // checks it against a frame drawn whole by a renderer that keeps nothing.
  void step(double dx = 7) {
    rt::DisplayObject* runner = root->childByName("runner");
    runner->setX(runner->x() + dx);
    runtime->advanceFrames(1);
    kept.render(runtime->stage(), background, frame, runtime->damage());
    runtime->clearDamage();
    rt::BitmapData plain(frame.width(), frame.height());
    rt::Renderer(graphics).render(runtime->stage(), background, plain);
    ASSERT_EQ(testing_support::worstChannel(frame, plain), 0) << "frame " << ++steps;
  }
  rt::TextField& label() { return *dynamic_cast<rt::Container*>(root->childByName("still"))->child<rt::TextField>("label"); }

  plat::CairoGraphics graphics;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime;
  rt::MovieClip* root = nullptr;
  rt::Color background = rt::Color::fromRgb(0x000000);
  rt::Renderer kept{graphics};
  rt::BitmapData frame{800, 480};
  int steps = 0;
};

// The runner crosses the card, then the glass: only the card is kept (the
// glass's overlapping paint would round otherwise), and no frame differs.
TEST_F(KeptSurfaces, AStillGroupUnderMovingDamageIsKeptAndDrawsTheSamePixels) {
  step();
  EXPECT_EQ(kept.keptSurfaces(), 0u);  // drawn the same inside one damage only: not yet earned
  for (int i = 0; i < 90; ++i) step();
  EXPECT_EQ(kept.keptSurfaces(), 1u);
  // The group's surface covers its ink on whole pixels, the runner's box none.
  EXPECT_GE(kept.keptPixels(), size_t(300 * 200));
  EXPECT_LE(kept.keptPixels(), size_t(310 * 210));
}

TEST_F(KeptSurfaces, AChangeInsideIsDrawnAtOnceAndTheGroupIsKeptAgainOnceStill) {
  for (int i = 0; i < 6; ++i) step();
  ASSERT_EQ(kept.keptSurfaces(), 1u);
  struct Change {
    const char* what;
    void (*apply)(rt::MovieClip& root, rt::TextField& label);
    size_t keptAfter;
  } changes[] = {
      {"text", [](rt::MovieClip&, rt::TextField& label) { label.setText("Changed"); }, 1},
      {"a child moved", [](rt::MovieClip&, rt::TextField& label) { label.setX(label.x() + 13); }, 1},
      {"the group moved", [](rt::MovieClip& root, rt::TextField&) { root.childByName("still")->setY(90.5); }, 1},
      // Faded, its card no longer hides what lies under the paint over it.
      {"the group faded", [](rt::MovieClip& root, rt::TextField&) { root.childByName("still")->setAlpha(0.6); }, 0},
      {"the group shown again", [](rt::MovieClip& root, rt::TextField&) { root.childByName("still")->setAlpha(1); }, 1},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply(*root, label());
    step();  // the changed frame
    EXPECT_EQ(kept.keptSurfaces(), 0u);
    for (int i = 0; i < 4; ++i) step();
    EXPECT_EQ(kept.keptSurfaces(), c.keptAfter);
  }
}

TEST_F(KeptSurfaces, ASurfaceGoesWithItsObjectOrWhenLongUnseen) {
  auto shuttle = [&](int frames) {  // back and forth over the card
    for (int i = 0; i < frames; ++i) step(i % 2 ? 7 : -7);
  };
  shuttle(6);
  ASSERT_EQ(kept.keptSurfaces(), 1u);
  root->childByName("still")->setVisible(false);
  shuttle(int(rt::Renderer::kForgetAfter) + 40);
  EXPECT_EQ(kept.keptSurfaces(), 0u);
  root->childByName("still")->setVisible(true);
  shuttle(6);
  ASSERT_EQ(kept.keptSurfaces(), 1u);
  root->removeChild(root->childByName("still"));
  shuttle(40);
  EXPECT_EQ(kept.keptSurfaces(), 0u);
  EXPECT_EQ(kept.keptPixels(), 0u);
}

}  // namespace
