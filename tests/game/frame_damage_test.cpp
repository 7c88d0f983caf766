// Drawing only what changed, on the real game: a frame brought up to date
// inside the damage is, pixel for pixel, the frame a full render gives, and
// the screens that hold still report no damage at all.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "runtime/movie_clip.h"
#include "runtime/renderer.h"
#include "tests/support/game_run.h"

namespace {

using testing_support::GameRun;

// A player's evening: the intro, the snowy title, the instructions, every
// room, a zoomed view over the Hall's snowy window, the settings overlay over
// it, items flying into the bar, the bar scrolled by a drag, the settings
// overlay elsewhere, and an ad break.
const char* kSession = R"(frames 3
wait 5000
frames 251
ads dismiss
tap play_btn
wait 800
tap next_btn
tap @Symbol26_123.m1
settle
tap @Symbol10_549.Down_btn
settle
tap mute_btn
wait 500
tap mute_bg.cls
tap Left_btn
tap Right_btn
tap Right_btn
tap Right_btn
tap Right_btn
tap Left_btn
call subtakeInv 1
call subtakeInv 2
call subtakeInv 3
call subtakeInv 4
call subtakeInv 6
call subtakeInv 8
call subtakeInv 9
down 45 394
move 45 330
move 45 250
move 45 100
up
tap mute_btn
tap mute_bg.cls
wait 419500
frames 40
wait 5000
)";

class FrameDamage : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    run.start();
    auto [w, h] = GetParam();
    runtime().setDeviceScale(w / runtime().stage().stageWidth(), h / runtime().stage().stageHeight());
    kept = rt::BitmapData(w, h);
    renderer.render(runtime().stage(), runtime().stageInfo().background, kept);
    runtime().clearDamage();
  }
  rt::Runtime& runtime() { return run.platform().runtime(); }

  // Draws the damage into the kept frame and compares it with a full render.
  void compare(const std::string& where) {
    std::vector<rt::Rect> drawn = renderer.render(runtime().stage(), runtime().stageInfo().background, kept, runtime().damage());
    if (!drawn.empty() && rt::area(drawn[0]) < kept.width() * kept.height()) ++inPieces;
    runtime().clearDamage();
    rt::BitmapData full(kept.width(), kept.height());
    renderer.render(runtime().stage(), runtime().stageInfo().background, full);
    int differ = 0, fx = -1, fy = -1;
    for (int y = 0; y < full.height(); ++y)
      for (int x = 0; x < full.width(); ++x)
        if (kept.pixel(x, y) != full.pixel(x, y) && differ++ == 0) {
          fx = x;
          fy = y;
        }
    ASSERT_EQ(differ, 0) << where << ": first at " << fx << "," << fy << ": " << std::hex << kept.pixel(fx, fy)
                         << " drawn in pieces, " << full.pixel(fx, fy) << " whole";
  }

  GameRun run;
  plat::CairoGraphics graphics;
  rt::Renderer renderer{graphics};
  rt::BitmapData kept;
  int inPieces = 0;  // frames drawn as less than the whole
};

TEST_P(FrameDamage, AFrameDrawnInPiecesMatchesAFullRenderEverywhere) {
  std::mt19937 random(13);
  std::istringstream session(kSession);
  std::string line;
  while (std::getline(session, line)) {
    int status = 0;
    std::string out = run.run(line + "\n", &status);
    ASSERT_EQ(status, 0) << line << "\n" << out;
    compare("after \"" + line + "\"");
    // A few ticks more, each drawn and compared on its own.
    for (int k = int(random() % 4); k > 0; --k) {
      runtime().advanceFrames(1);
      compare("tick " + std::to_string(k) + " after \"" + line + "\"");
    }
  }
  EXPECT_GT(inPieces, 30) << "most of the session changes a part of the screen only";
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrameDamage, ::testing::Values(std::pair{800, 480}, std::pair{1000, 620}));

// Screens whose pixels hold still: over two seconds of ticks only the play
// clock's digits change, and with the game paused not even those, though
// snow may fall behind an opaque view.
TEST(StillScreens, ReportNoDamageOutsideTheClock) {
  struct Screen {
    const char* name;
    const char* script;
    bool clockRuns;
  };
  const Screen screens[] = {
      {"f4", "tap Left_btn\ntap Right_btn\ntap Right_btn\ntap Right_btn\n", true},
      {"f5", "tap Left_btn\ntap Right_btn\ntap Right_btn\ntap Right_btn\ntap Right_btn\n", true},
      {"the settings overlay over f4", "tap Left_btn\ntap Right_btn\ntap Right_btn\ntap Right_btn\ntap mute_btn\n", false},
      // Snow falls on behind it, wholly hidden.
      {"a zoomed view in the Hall", "tap @Symbol26_123.m1\n", true},
  };
  for (const Screen& s : screens) {
    GameRun run;
    run.start();
    run.run(std::string(GameRun::kIntoTheRooms) + "ads dismiss\n" + s.script + "wait 1000\n");
    rt::Runtime& runtime = run.platform().runtime();
    rt::DisplayObject* clock = runtime.root()->childByName("tmt");
    ASSERT_TRUE(clock) << s.name;
    rt::Rect digits = clock->bounds();
    runtime.clearDamage();
    uint64_t generation = runtime.generation();
    int clockTicks = 0;
    for (int tick = 0; tick < 48; ++tick) {
      runtime.advanceFrames(1);
      for (const rt::Rect& r : runtime.damage().rects()) {
        EXPECT_TRUE(r.intersects(digits)) << s.name << ": tick " << tick << " damaged " << r.x << "," << r.y << " "
                                          << r.width << "x" << r.height;
        ++clockTicks;
      }
      runtime.clearDamage();
    }
    if (s.clockRuns) {
      EXPECT_GE(clockTicks, 1) << s.name << ": the clock counts on";
    } else {
      EXPECT_EQ(clockTicks, 0) << s.name;
      EXPECT_EQ(runtime.generation(), generation) << s.name;
    }
  }
}

}  // namespace
