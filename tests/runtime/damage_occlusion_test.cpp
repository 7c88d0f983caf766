// Damage hidden by an unchanged opaque object drawn above it is no damage,
// and only then: what shows through, what was restacked, what changed with
// it, and what a translucent or turned cover lets show are all still drawn.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/cairo/cairo_graphics.h"
#include "runtime/movie_clip.h"
#include "runtime/renderer.h"
#include "tests/support/inline_art.h"

namespace {

using rt::Rect;

// A backdrop; a box under an opaque panel (200..600 x 100..400), a box over
// it; a rounded panel and a disc, each over a box of their own; a panel of
// translucent paint over one more. The boxes (120 x 110) are large enough
// for their moves to be worth cutting.
const char* kScene = R"([
  {"name": "Root", "frames": 1, "layers": [{"name": "a", "placements": [
    {"rect": [0, 0, 800, 480], "fill": "#203040"},
    {"name": "under", "symbol": "Box", "x": 240, "y": 150},
    {"name": "panel", "symbol": "Panel"},
    {"name": "over", "symbol": "Box", "x": 350, "y": 250},
    {"name": "underRound", "symbol": "Box", "x": 600, "y": 10},
    {"name": "round", "symbol": "Round", "x": 620, "y": 30},
    {"name": "underDisc", "symbol": "Box", "x": 20, "y": 300},
    {"name": "disc", "symbol": "Disc", "x": 10, "y": 290},
    {"name": "underGlass", "symbol": "Box", "x": 640, "y": 370},
    {"name": "glass", "symbol": "Glass", "x": 620, "y": 360}]}]},
  {"name": "Box", "layers": [{"name": "a", "placements": [{"rect": [0, 0, 120, 110], "fill": "#ff0000"}]}]},
  {"name": "Panel", "layers": [{"name": "a", "placements": [
    {"rect": [200, 100, 400, 300], "fill": "#e0d0b0", "stroke": {"color": "#806040", "width": 3}}]}]},
  {"name": "Round", "layers": [{"name": "a", "placements": [{"roundRect": [0, 0, 160, 120, 40], "fill": "#f0f0f0"}]}]},
  {"name": "Disc", "layers": [{"name": "a", "placements": [{"ellipse": [0, 0, 150, 110], "fill": "#40a040"}]}]},
  {"name": "Glass", "layers": [{"name": "a", "placements": [{"rect": [0, 0, 160, 100], "fill": "#ffffff80"}]}]}
])";

class Occlusion : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Services services;
    services.graphics = &graphics;
    runtime = std::make_unique<rt::Runtime>(testing_support::inlineArt(kScene), classes, services);
    root = runtime->start();
    ASSERT_TRUE(root);
    runtime->advanceFrames(1);
    runtime->clearDamage();
  }
  rt::DisplayObject& child(const char* name) { return *root->childByName(name); }
  const rt::DamageRegion& damage() { return runtime->damage(); }
  bool touched(const Rect& area) {
    for (const Rect& r : damage().rects())
      if (r.intersects(area)) return true;
    return false;
  }
  // Moves `name` by (dx, dy) and ends the tick.
  void nudge(const char* name, double dx, double dy) {
    rt::DisplayObject& o = child(name);
    o.setPosition(o.x() + dx, o.y() + dy);
    runtime->advanceFrames(1);
  }

  plat::CairoGraphics graphics;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime;
  rt::MovieClip* root = nullptr;
};

TEST_F(Occlusion, ChangesUnderAnUnchangedOpaquePanelLeaveTheFrameClean) {
  uint64_t generation = runtime->generation();
  for (int tick = 0; tick < 5; ++tick) nudge("under", 10, 5);
  EXPECT_TRUE(damage().empty());
  EXPECT_EQ(runtime->generation(), generation);
  // The box over the panel shows its move.
  nudge("over", 10, 0);
  EXPECT_TRUE(damage().covers({350, 250, 130, 110}));
  runtime->clearDamage();
  // Half out from under the panel: the part that shows is damaged, the part under it is not.
  child("under").setPosition(540, 200);
  runtime->advanceFrames(1);
  EXPECT_TRUE(damage().covers({601, 200, 59, 110}));
  EXPECT_FALSE(touched({210, 110, 320, 280}));
}

TEST_F(Occlusion, WhatAPanelLetsShowOrNoLongerHidesIsDamaged) {
  struct Case {
    const char* what;
    std::function<void(rt::MovieClip&)> change;
    bool sameTick;  // made in the tick of the move under it, not drawn before
  };
  const Case cases[] = {
      {"translucent", [](rt::MovieClip& r) { r.childByName("panel")->setAlpha(0.99); }, false},
      {"filtered", [](rt::MovieClip& r) { r.childByName("panel")->setFilters({rt::GlowFilter{}}); }, false},
      {"turned", [](rt::MovieClip& r) { r.childByName("panel")->setRotation(3); }, false},
      {"parent translucent", [](rt::MovieClip& r) { r.setAlpha(0.5); }, false},
      {"moved away", [](rt::MovieClip& r) { r.childByName("panel")->setX(300); }, true},
      {"hidden", [](rt::MovieClip& r) { r.childByName("panel")->setVisible(false); }, true},
  };
  for (const Case& c : cases) {
    SetUp();
    nudge("under", 10, 0);  // hidden, as the test above shows
    runtime->clearDamage();
    c.change(*root);
    if (!c.sameTick) {
      runtime->advanceFrames(1);
      runtime->clearDamage();  // the change itself drawn
    }
    nudge("under", 10, 0);
    EXPECT_TRUE(damage().covers({260, 150, 120, 100})) << c.what;  // "over" hides the rest
  }
}

TEST_F(Occlusion, ABoxPutUnderThePanelDamagesWhereItShowedOverIt) {
  rt::DisplayObject& over = child("over");
  root->setChildIndex(&over, root->childIndex(&child("panel")));
  over.setX(360);
  runtime->advanceFrames(1);
  EXPECT_TRUE(damage().covers({350, 250, 120, 110}));
}

TEST_F(Occlusion, PaintUnderTranslucentInkIsDamaged) {
  nudge("underGlass", 5, 0);
  EXPECT_TRUE(damage().covers({640, 370, 125, 110}));
}

// Boxes slide under the corners of a rounded panel and the edge of a disc: a
// frame drawn only inside the damage matches a full render at every size.
TEST_F(Occlusion, FramesDrawnInsideTheDamageMatchFullRendersAtTheCurvedEdges) {
  for (auto [w, h] : {std::pair{800, 480}, std::pair{333, 200}, std::pair{1000, 620}}) {
    SetUp();
    rt::Renderer renderer(graphics);
    rt::BitmapData kept(w, h);
    renderer.render(runtime->stage(), runtime->stageInfo().background, kept);
    runtime->clearDamage();
    for (int step = 0; step < 24; ++step) {
      nudge("underRound", step % 2 ? 7 : 0, 4);
      nudge("underDisc", 5, step % 3 ? 3 : -2);
      renderer.render(runtime->stage(), runtime->stageInfo().background, kept, damage());
      runtime->clearDamage();
      rt::BitmapData full(w, h);
      renderer.render(runtime->stage(), runtime->stageInfo().background, full);
      int differ = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) differ += kept.pixel(x, y) != full.pixel(x, y);
      ASSERT_EQ(differ, 0) << w << "x" << h << ", step " << step;
    }
  }
}

TEST(OpaqueArea, IsABlockOfOpaquePixelsAsLargeAsTheShapeAllows) {
  struct Case {
    const char* what;
    int w, h;
    std::function<bool(int, int)> opaque;  // which pixels are
    Rect atLeast;                          // a block it must hold; empty: it must be empty
  };
  const Case cases[] = {
      {"all", 40, 30, [](int, int) { return true; }, {0, 0, 40, 30}},
      {"none", 40, 30, [](int, int) { return false; }, {}},
      {"soft edges", 40, 30, [](int x, int y) { return x > 0 && y > 0 && x < 39 && y < 29; }, {1, 1, 38, 28}},
      {"rounded corners", 100, 60,
       [](int x, int y) {
         int cx = std::clamp(x, 12, 87), cy = std::clamp(y, 12, 47);
         return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 144;
       },
       {12, 0, 76, 60}},
      {"a hole in the middle", 60, 60, [](int x, int y) { return x < 20 || x >= 40 || y < 20 || y >= 40; }, {0, 0, 60, 20}},
  };
  for (const Case& c : cases) {
    rt::BitmapData b(c.w, c.h);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) b.setPixel(x, y, c.opaque(x, y) ? 0xff336699 : 0x80000000);
    Rect o = b.opaqueArea();
    if (c.atLeast.empty()) {
      EXPECT_TRUE(o.empty()) << c.what;
      continue;
    }
    EXPECT_GE(o.width * o.height, c.atLeast.width * c.atLeast.height) << c.what;
    for (int y = int(o.y); y < int(o.bottom()); ++y)
      for (int x = int(o.x); x < int(o.right()); ++x) ASSERT_TRUE(c.opaque(x, y)) << c.what << " at " << x << "," << y;
  }
}

}  // namespace
