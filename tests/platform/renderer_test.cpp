// The renderer on cairo: shapes land where their transforms put them, alpha
// and visibility count, rasters are reused, filters show, text and emoji draw.
#include <gtest/gtest.h>

#include <functional>

#include "platform/cairo/cairo_graphics.h"
#include "runtime/movie_clip.h"
#include "runtime/renderer.h"
#include "runtime/shape.h"
#include "runtime/stage.h"
#include "tests/support/inline_art.h"

namespace {

const char* kRendererArt = R"([
  {"name": "Root", "frames": 1, "layers": [{"name": "a", "placements": [
    {"rect": [0, 0, 800, 480], "fill": "#000000"},
    {"name": "box", "symbol": "Box", "x": 100, "y": 100},
    {"name": "glow", "symbol": "Box", "x": 500, "y": 100},
    {"name": "key", "emoji": "🔑", "box": [600, 300, 80, 80]},
    {"name": "tulip", "symbol": "Tulip", "x": 300, "y": 300}]}]},
  {"name": "Tulip", "frames": 1, "layers": [{"name": "a", "placements": [{"emoji": "🌷", "box": [0, 0, 60, 60]}]}]},
  {"name": "Box", "frames": 1, "layers": [{"name": "a", "placements": [{"rect": [0, 0, 50, 50], "fill": "#ff0000"}]}]}
])";

uint32_t red(uint32_t argb) { return (argb >> 16) & 0xff; }
uint32_t green(uint32_t argb) { return (argb >> 8) & 0xff; }
uint32_t blue(uint32_t argb) { return argb & 0xff; }

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load(kRendererArt);
    root = game.start();
  }
  rt::BitmapData frame(int w = 800, int h = 480) {
    rt::BitmapData out(w, h);
    renderer.render(game.runtime->stage(), rt::Color{}, out);
    return out;
  }
  testing_support::InlineGame game;
  rt::MovieClip* root = nullptr;
  plat::CairoGraphics graphics;
  rt::Renderer renderer{graphics};
};

TEST_F(RendererTest, ShapesLandWhereTheirTransformsPutThemAtAnySize) {
  rt::BitmapData f = frame();
  EXPECT_EQ(f.pixel(125, 125), 0xffff0000u);
  EXPECT_EQ(f.pixel(175, 125), 0xff000000u);
  rt::BitmapData half = frame(400, 240);  // the stage stretched to fit
  // At half size the box covers 50 to 75, so 62 is near its middle.
  EXPECT_EQ(half.pixel(62, 62), 0xffff0000u);
  // Scaling works from the box's own origin: it now reaches from 100 to 200 and takes in 175.
  root->childByName("box")->setScaleX(2);
  EXPECT_EQ(frame().pixel(175, 125), 0xffff0000u);
}

TEST_F(RendererTest, AlphaAndVisibilityCount) {
  rt::DisplayObject* box = root->childByName("box");
  box->setAlpha(0.5);
  uint32_t p = frame().pixel(125, 125);
  // Half of 255 over black is 127.5; the margin of 2 leaves room for rounding.
  EXPECT_NEAR(int(red(p)), 128, 2);
  box->setVisible(false);
  EXPECT_EQ(frame().pixel(125, 125), 0xff000000u);
}

TEST_F(RendererTest, AShapeIsRasterisedOncePerScale) {
  auto* box = dynamic_cast<rt::Container*>(root->childByName("box"));
  const auto* shape = dynamic_cast<const rt::Shape*>(box->childAt(0));
  ASSERT_NE(shape, nullptr);
  frame();
  frame();
  EXPECT_EQ(shape->art().rasters.size(), 1u);
  // The other scale needs a raster of its own, and the first one stays beside it, hence two.
  box->setScaleX(3);
  frame();
  EXPECT_EQ(shape->art().rasters.size(), 2u);
}

TEST_F(RendererTest, AGlowShowsItsColourAroundTheObjectOnly) {
  rt::GlowFilter glow;
  glow.color = rt::Color::fromRgb(0x00ff00);
  glow.blurX = glow.blurY = 10;
  glow.strength = 4;
  root->childByName("glow")->setFilters({glow});
  rt::BitmapData f = frame();
  // The box starts at x 500, so 497 is 3 pixels outside it, within reach of the blur of 10.
  EXPECT_GT(green(f.pixel(497, 125)), 100u);  // just outside the box
  EXPECT_EQ(f.pixel(525, 125), 0xffff0000u);  // the box itself is unchanged
  EXPECT_EQ(green(f.pixel(497, 400)), 0u);     // far away nothing
}

TEST_F(RendererTest, EmojiDrawInColour) {
  rt::BitmapData f = frame();
  int coloured = 0;
  for (int y = 300; y < 380; ++y)
    for (int x = 600; x < 680; ++x) {
      uint32_t p = f.pixel(x, y);
      // A grey or white glyph has equal red and blue and would count nothing; a difference above
      // 40 needs real colour.
      if (std::abs(int(red(p)) - int(blue(p))) > 40) ++coloured;
    }
  EXPECT_GT(coloured, 200);
}

// The emoji font draws a little past the em box: a shape holding only an
// emoji keeps the glyph whole instead of cutting it flat at the box's top.
TEST_F(RendererTest, AnEmojiAloneInItsShapeIsNotCutAtItsBox) {
  rt::BitmapData f = frame();
  int above = 0;
  for (int y = 290; y < 298; ++y)  // a raster keeps one pixel of slack round its box
    for (int x = 300; x < 360; ++x)
      if (red(f.pixel(x, y)) > 80) ++above;
  EXPECT_GT(above, 0);
}

TEST_F(RendererTest, DrawIntoABitmapLeavesOutTheObjectsOwnPlace) {
  rt::BitmapData small(60, 60);
  rt::DisplayObject* box = root->childByName("box");
  box->setAlpha(0.2);
  // The given matrix alone places the box, at 5 to 55. Its stage position would put it outside the
  // bitmap, and its alpha of 0.2 would dim the red.
  renderer.drawInto(*box, small, rt::Matrix::translation(5, 5));
  EXPECT_EQ(small.pixel(30, 30), 0xffff0000u);
  EXPECT_EQ(small.pixel(2, 2), 0u);
}

TEST_F(RendererTest, AClipRectangleCutsTheChildrenWhereverTheyMove) {
  auto* box = dynamic_cast<rt::Container*>(root->childByName("box"));
  // The rectangle is in the box's own coordinates, so on the stage it shows y 100 to 120.
  box->setClipRect(rt::Rect{0, 0, 50, 20});  // the top 20 of its 50 pixels
  rt::BitmapData f = frame();
  EXPECT_EQ(f.pixel(125, 110), 0xffff0000u);
  EXPECT_EQ(f.pixel(125, 130), 0xff000000u);
  // At half size the cut falls at y 60, between the two points read here.
  EXPECT_EQ(frame(400, 240).pixel(62, 53), 0xffff0000u);  // stretched with the stage
  EXPECT_EQ(frame(400, 240).pixel(62, 62), 0xff000000u);
  // Taps on the cut part go to what lies below; bounds are cut alike.
  rt::Stage& stage = game.runtime->stage();
  EXPECT_EQ(stage.tapTarget({125, 110}), box);
  EXPECT_NE(stage.tapTarget({125, 130}), box);
  EXPECT_EQ(box->bounds().height, 20);
  EXPECT_EQ(box->childAt(0)->shownBounds().height, 20);
  // A child that moves keeps being cut by the rectangle, not moved with it.
  box->childAt(0)->setY(10);
  // The child now spans y 110 to 160 while the cut stays at 100 to 120, so red is left from 110 to
  // 120.
  f = frame();
  EXPECT_EQ(f.pixel(125, 105), 0xff000000u);
  EXPECT_EQ(f.pixel(125, 115), 0xffff0000u);
  EXPECT_EQ(f.pixel(125, 125), 0xff000000u);
  box->setClipRect(std::nullopt);
  // Without the rectangle the moved child shows down to 160, so 150 is red.
  EXPECT_EQ(frame().pixel(125, 150), 0xffff0000u);
}

// Rasters made ahead, a shape at a time, are those a whole frame would make:
// the frame then makes none. Hidden shapes and shapes off the frame get none.
TEST_F(RendererTest, PrepareMakesAheadTheRastersOfAWholeFrameOneShapeAtATime) {
  root->childByName("tulip")->setVisible(false);
  root->childByName("key")->setX(900);  // off the stage
  std::vector<const rt::ShapeArt*> arts;
  std::function<void(rt::DisplayObject&)> collect = [&](rt::DisplayObject& o) {
    if (auto* shape = dynamic_cast<rt::Shape*>(&o)) arts.push_back(&shape->art());
    if (rt::Container* c = o.asContainer())
      for (const auto& kid : c->children()) collect(*kid);
  };
  collect(*root);
  auto rasters = [&] {
    std::vector<size_t> n;
    for (const rt::ShapeArt* art : arts) n.push_back(art->rasters.size());
    return n;
  };
  const std::vector<size_t> none = rasters();
  int made = 0;
  while (renderer.prepare(game.runtime->stage(), 975, 585)) ++made;
  EXPECT_EQ(made, 2);  // the backdrop and the box, whose art the glow shares at its scale
  const std::vector<size_t> ahead = rasters();
  EXPECT_NE(ahead, none);
  frame(975, 585);
  EXPECT_EQ(rasters(), ahead);
  EXPECT_FALSE(renderer.prepare(game.runtime->stage(), 975, 585));
}

}  // namespace
