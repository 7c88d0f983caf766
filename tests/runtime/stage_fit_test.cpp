// The stage's place on screens of every shape, and pointers mapped back through it.
#include "runtime/stage_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(StageFit, ScalesAlikeOnBothAxesCentredWithBandsWhereTheShapesDiffer) {
  struct Case {
    const char* screen;
    int w, h;
    rt::StageFit want;
  };
  const Case cases[] = {
      {"the stage's own shape, twice its size", 1600, 960, {.x = 0, .y = 0, .width = 1600, .height = 960}},
      {"a 19.5:9 phone in landscape: bands left and right", 2532, 1170, {.x = 291, .y = 0, .width = 1950, .height = 1170}},
      {"a 4:3 tablet: bands above and below", 1024, 768, {.x = 0, .y = 77, .width = 1024, .height = 614}},
      {"a window one pixel wide", 1, 480, {.x = 0, .y = 239, .width = 1, .height = 1}},
      {"no screen at all", 0, 0, {}},
  };
  for (const Case& c : cases) {
    rt::StageFit f = rt::StageFit::of(800, 480, c.w, c.h);
    EXPECT_EQ(f.x, c.want.x) << c.screen;
    EXPECT_EQ(f.y, c.want.y) << c.screen;
    EXPECT_EQ(f.width, c.want.width) << c.screen;
    EXPECT_EQ(f.height, c.want.height) << c.screen;
  }
}

TEST(StageFit, MapsScreenPointsBackToTheStage) {
  rt::StageFit f = rt::StageFit::of(800, 480, 2532, 1170);
  rt::Point centre = f.toStage({2532 / 2.0, 1170 / 2.0});
  EXPECT_DOUBLE_EQ(centre.x, 400);
  EXPECT_DOUBLE_EQ(centre.y, 240);
  rt::Point corner = f.toStage({291, 0});
  EXPECT_DOUBLE_EQ(corner.x, 0);
  EXPECT_DOUBLE_EQ(corner.y, 0);
  // On the left band: left of the stage, so a tap there reaches nothing on it.
  EXPECT_LT(f.toStage({100, 500}).x, 0);
  EXPECT_GT(f.toStage({2500, 500}).x, 800);
  // A round button stays round: one screen pixel is the same stage distance both ways.
  rt::Point a = f.toStage({1000, 500}), b = f.toStage({1100, 600});
  EXPECT_DOUBLE_EQ(b.x - a.x, b.y - a.y);
}

}  // namespace
