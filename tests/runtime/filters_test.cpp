/*
 * Runs blur and glow over small bitmaps whose results can be reasoned out by hand. applyFilter
 * changes the bitmap in place, and filterMargin tells how many pixels beyond the object the effect
 * reaches; several tests measure that reach and compare the two. Pixels are 32-bit words with
 * alpha in the top byte and colours premultiplied by it. Small helpers add up alpha, count lit
 * pixels and compare colours with alpha, so that spread, loss and rounding can be checked apart.
 */
#include "runtime/filters.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace rt {
namespace {

uint32_t alphaOf(uint32_t p) { return p >> 24; }
uint32_t redOf(uint32_t p) { return (p >> 16) & 0xff; }
uint32_t blueOf(uint32_t p) { return p & 0xff; }

long totalAlpha(const BitmapData& b) {
  long sum = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) sum += alphaOf(b.pixel(x, y));
  return sum;
}

// Sets the rounding allowance: each lit pixel may be off by up to half a step, so the alpha sums
// may differ by 0.5 times this count.
int litPixels(const BitmapData& b) {
  int lit = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) lit += alphaOf(b.pixel(x, y)) != 0;
  return lit;
}

// Premultiplied pixels never have a colour channel brighter than their alpha.
void expectPremultiplied(const BitmapData& b) {
  // A failed ASSERT leaves only this helper, at the first bad pixel; the calling test goes on.
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      uint32_t p = b.pixel(x, y), a = alphaOf(p);
      ASSERT_LE(redOf(p), a) << x << "," << y;
      ASSERT_LE((p >> 8) & 0xff, a) << x << "," << y;
      ASSERT_LE(blueOf(p), a) << x << "," << y;
    }
}

// Furthest distance (Chebyshev) from (cx, cy) of a pixel with any alpha.
int spread(const BitmapData& b, int cx, int cy) {
  // Stays -1 for a blank bitmap, so that it can't be taken for a lone lit centre pixel, which
  // gives 0.
  int far = -1;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (alphaOf(b.pixel(x, y))) far = std::max(far, std::max(std::abs(x - cx), std::abs(y - cy)));
  return far;
}

BitmapData dot(int size = 41) {
  BitmapData b(size, size);
  b.setPixel(size / 2, size / 2, 0xffffffff);
  return b;
}

TEST(BlurFilter, SpreadsAPixelSymmetricallyAndKeepsItsAlpha) {
  // Even, odd and fractional boxes, since a box without a middle pixel could easily lean to one
  // side.
  for (double box : {2.0, 3.0, 4.0, 5.0, 3.5, 9.0}) {
    SCOPED_TRACE(box);
    BitmapData b = dot();
    Filter f = BlurFilter{box, box, 1};
    applyFilter(b, f);
    const int c = 20;
    for (int d = 0; d <= 6; ++d) {
      uint32_t right = b.pixel(c + d, c);
      EXPECT_EQ(b.pixel(c - d, c), right) << d;
      EXPECT_EQ(b.pixel(c, c + d), right) << d;
      EXPECT_EQ(b.pixel(c, c - d), right) << d;
      EXPECT_EQ(b.pixel(c + d, c + d), b.pixel(c - d, c - d)) << d;
    }
    // Equality, because a margin too small would cut the blur off and one too large would claim
    // pixels it doesn't reach.
    EXPECT_EQ(spread(b, c, c), filterMargin(f, 1));
    EXPECT_NEAR(totalAlpha(b), 255, 0.5 * litPixels(b));
    expectPremultiplied(b);
  }
}

TEST(BlurFilter, ConservesAlphaOfABlock) {
  BitmapData b(40, 40);
  // Columns 15..23 and rows 12..25, well inside the bitmap, so no alpha is lost over the border.
  b.fillRect({15, 12, 9, 14}, 0xc0604020);
  long before = totalAlpha(b);
  applyFilter(b, BlurFilter{6, 3, 2});
  EXPECT_NEAR(totalAlpha(b), before, 0.5 * litPixels(b));
  expectPremultiplied(b);
}

TEST(BlurFilter, MorePassesSpreadFurtherAndMatchTheMargin) {
  // A full-height line, so the faint tail of three passes still rounds above zero.
  int last = 0;
  for (int quality : {1, 2, 3}) {
    BitmapData b(41, 3);
    b.fillRect({20, 0, 1, 3}, 0xffffffff);
    Filter f = BlurFilter{5, 0, quality};
    applyFilter(b, f);
    int reach = 0;
    for (int x = 0; x < 41; ++x)
      if (alphaOf(b.pixel(x, 1))) reach = std::max(reach, std::abs(x - 20));
    EXPECT_GT(reach, last) << quality;
    EXPECT_EQ(reach, filterMargin(f, 1)) << quality;
    // reach is the farther of the two sides, so this also shows that the other side gets as far.
    EXPECT_EQ(b.pixel(20 - reach, 1), b.pixel(20 + reach, 1));
    last = reach;
  }
}

TEST(BlurFilter, BoxIsMeasuredInStageUnits) {
  BitmapData atTwo = dot(), wide = dot();
  // A box of 3 at scale 2 covers 3 * 2 = 6 pixels, the same as 6 at scale 1.
  applyFilter(atTwo, BlurFilter{3, 3, 2}, 2.0);
  applyFilter(wide, BlurFilter{6, 6, 2}, 1.0);
  for (int x = 0; x < 41; ++x) EXPECT_EQ(atTwo.pixel(x, 20), wide.pixel(x, 20)) << x;
  EXPECT_EQ(filterMargin(BlurFilter{3, 3, 2}, 2.0), filterMargin(BlurFilter{6, 6, 2}, 1.0));
}

TEST(BlurFilter, BlursOnlyTheAxisAsked) {
  BitmapData b = dot();
  applyFilter(b, BlurFilter{5, 0, 1});
  // Two columns from the centre, the farthest a box of 5 reaches in one pass.
  EXPECT_NE(b.pixel(22, 20), 0u);
  EXPECT_EQ(b.pixel(20, 21), 0u);
  EXPECT_EQ(b.pixel(20, 19), 0u);
}

TEST(BlurFilter, NoBlurLeavesPixelsAlone) {
  BitmapData original(9, 7);
  // Some of these pixels are not valid premultiplied ones: at x = 7, y = 0 alpha is 259 & 255 = 3
  // while green is 21. They must still come back bit for bit.
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) original.setPixel(x, y, uint32_t((x * 37 + y * 91) & 0xff) << 24 | uint32_t(x * 3) << 8);
  // Sizes of 0 and 1, zero passes and a negative size all mean no blur.
  for (BlurFilter f : {BlurFilter{0, 0, 1}, BlurFilter{1, 1, 3}, BlurFilter{8, 8, 0}, BlurFilter{-4, -4, 1}}) {
    BitmapData b = original;
    applyFilter(b, f);
    EXPECT_EQ(filterMargin(f, 1), 0);
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 9; ++x) ASSERT_EQ(b.pixel(x, y), original.pixel(x, y)) << f.blurX << " q" << f.quality;
  }
}

// An opaque blue square, 10..19 on both axes, in a 30x30 transparent bitmap.
class GlowFilterTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kBlue = 0xff0000ff;
  BitmapData square() {
    BitmapData b(30, 30);
    b.fillRect({10, 10, 10, 10}, kBlue);
    return b;
  }
  GlowFilter red(bool inner = false, bool knockout = false) {
    GlowFilter g;
    g.color = Color::fromRgb(0xff0000);
    g.blurX = g.blurY = 6;
    g.strength = 2;
    g.inner = inner;
    g.knockout = knockout;
    return g;
  }
};

TEST_F(GlowFilterTest, OuterGlowSurroundsTheObjectAndLeavesItAlone) {
  BitmapData b = square();
  GlowFilter g = red();
  applyFilter(b, g);
  uint32_t beside = b.pixel(9, 15);
  EXPECT_GT(redOf(beside), 0u);
  EXPECT_EQ(blueOf(beside), 0u);
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) ASSERT_EQ(b.pixel(x, y), kBlue) << x << "," << y;
  int margin = filterMargin(g, 1);
  // The margin counts from the square's edge at 10: its last pixel is still lit and the next one
  // out is empty.
  EXPECT_NE(b.pixel(10 - margin, 15), 0u);
  EXPECT_EQ(b.pixel(9 - margin, 15), 0u);
  EXPECT_EQ(b.pixel(0, 0), 0u);
  expectPremultiplied(b);
}

TEST_F(GlowFilterTest, StrengthSaturatesAtTheColoursAlpha) {
  BitmapData b = square();
  GlowFilter g = red();
  g.color.a = 0.5;
  // Strong enough to push the glow to its cap. Half of 255 rounds to 0x80, and full red
  // premultiplied by that is 0x80 as well, giving 0x80800000.
  g.strength = 100;
  applyFilter(b, g);
  EXPECT_EQ(b.pixel(9, 15), 0x80800000u);
  EXPECT_EQ(b.pixel(15, 15), kBlue);

  BitmapData weak = square();
  g.strength = 0.5;
  applyFilter(weak, g);
  EXPECT_LT(alphaOf(weak.pixel(9, 15)), 0x80u);
  EXPECT_GT(alphaOf(weak.pixel(9, 15)), 0u);
}

TEST_F(GlowFilterTest, KnockoutShowsTheGlowOnly) {
  BitmapData b = square();
  applyFilter(b, red(false, true));
  EXPECT_GT(redOf(b.pixel(9, 15)), 0u);
  // The glow under the square goes as well, so its whole place is transparent.
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) ASSERT_EQ(alphaOf(b.pixel(x, y)), 0u) << x << "," << y;
}

TEST_F(GlowFilterTest, InnerGlowTintsTheEdgesInside) {
  BitmapData b = square();
  GlowFilter g = red(true);
  // An inner glow stays within the object, so it needs no room outside.
  EXPECT_EQ(filterMargin(g, 1), 0);
  applyFilter(b, g);
  uint32_t edge = b.pixel(10, 15);
  EXPECT_EQ(alphaOf(edge), 255u);
  EXPECT_GT(redOf(edge), 0u);
  EXPECT_LT(blueOf(edge), 255u);
  EXPECT_EQ(b.pixel(15, 15), kBlue);  // farther in than the blur reaches
  EXPECT_EQ(b.pixel(9, 15), 0u);
  expectPremultiplied(b);
}

TEST_F(GlowFilterTest, InnerKnockoutKeepsOnlyTheGlowInside) {
  BitmapData b = square();
  applyFilter(b, red(true, true));
  EXPECT_GT(redOf(b.pixel(10, 15)), 0u);
  EXPECT_EQ(blueOf(b.pixel(10, 15)), 0u);
  // The glow doesn't reach this far in, and the knockout took the blue away, so nothing is left.
  EXPECT_EQ(b.pixel(15, 15), 0u);
  EXPECT_EQ(b.pixel(9, 15), 0u);
}

TEST_F(GlowFilterTest, InnerGlowTreatsBeyondTheBitmapAsOutside) {
  // An object that fills its bitmap edge to edge still glows at its border.
  BitmapData b(12, 12, kBlue);
  applyFilter(b, red(true));
  EXPECT_GT(redOf(b.pixel(0, 6)), 0u);
  EXPECT_GT(redOf(b.pixel(11, 6)), 0u);
  // Columns 0 and 11 mirror each other, so the glow must be equally strong at both borders.
  EXPECT_EQ(redOf(b.pixel(0, 6)), redOf(b.pixel(11, 6)));
}

}  // namespace
}  // namespace rt
