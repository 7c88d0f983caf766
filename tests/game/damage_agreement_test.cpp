// Over the Hall, whose snow falls on behind every screen laid over it:
//  - the desktop window (SDL's dummy driver, its clock moved by hand) uploads
//    and presents exactly the device rectangles of the damage that a headless
//    run of the same session reports, step for step;
//  - a frame brought up to date inside that damage equals a full render, and
//    drawn one to one no uploaded rectangle is without a changed pixel;
//  - a screen that hides the snow wholly reports no damage at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/desktop/sdl_app.h"
#include "runtime/renderer.h"
#include "tests/support/game_run.h"

namespace {

using testing_support::GameRun;

struct Screen {
  const char* name;
  const char* script;
  bool still;   // nothing on it moves: no damage at all
  bool sharp;   // one to one, every upload holds a changed pixel
};

// The close-up panel hides all but the top of the clock's text box, whose
// glyphs lie under the panel: its damage there is its box, not its glyphs.
const Screen kScreens[] = {
    {"the pause overlay", "tap mute_btn\n", true, true},
    {"the help offer's hint list", "tap walk_btn\n", false, true},
    {"a hint page", "tap walk_btn\ntap watch_vid.list.content.@Symbol507copy7_867.mc\n", false, true},
    {"the close-up panel", "call subtakeInv 78\nwait 400\ntap pannals.content.md78\n", false, false},
};

std::string session(const Screen& screen) {
  return std::string(GameRun::kIntoTheRooms) + "ads dismiss\n" + screen.script + "wait 2000\n";
}

struct Size {
  int w, h;
};
// One to one, and the stage stretched over a phone's screen.
const Size kSizes[] = {{800, 480}, {844, 390}};

bool inside(const rt::Rect& r, int x, int y) { return x >= r.x && x < r.right() && y >= r.y && y < r.bottom(); }

TEST(DamageAgreement, OverTheHallTheWindowUploadsOnlyChangedPixels) {
  for (const Screen& screen : kScreens) {
    for (const Size& size : kSizes) {
      SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(size.w) + "x" + std::to_string(size.h));
      GameRun run;
      run.start();
      int status = 0;
      std::string out = run.run(session(screen), &status);
      ASSERT_EQ(status, 0) << out;
      rt::Runtime& runtime = run.platform().runtime();
      plat::CairoGraphics graphics;
      rt::Renderer renderer(graphics);
      runtime.setDeviceScale(size.w / runtime.stage().stageWidth(), size.h / runtime.stage().stageHeight());
      rt::BitmapData frame(size.w, size.h);
      renderer.render(runtime.stage(), runtime.stageInfo().background, frame);
      runtime.clearDamage();
      int damagedTicks = 0;
      for (int tick = 0; tick < 72; ++tick) {
        runtime.advanceFrames(1);
        rt::BitmapData before = frame;
        std::vector<rt::Rect> uploads = renderer.render(runtime.stage(), runtime.stageInfo().background, frame, runtime.damage());
        runtime.clearDamage();
        if (!uploads.empty()) ++damagedTicks;
        rt::BitmapData full(size.w, size.h);
        renderer.render(runtime.stage(), runtime.stageInfo().background, full);
        std::vector<bool> used(uploads.size(), false);
        int missed = 0;
        for (int y = 0; y < size.h; ++y)
          for (int x = 0; x < size.w; ++x) {
            missed += frame.pixel(x, y) != full.pixel(x, y);
            if (before.pixel(x, y) == frame.pixel(x, y)) continue;
            for (size_t i = 0; i < uploads.size(); ++i) used[i] = used[i] || inside(uploads[i], x, y);
          }
        ASSERT_EQ(missed, 0) << "tick " << tick << ": pixels a full render draws otherwise";
        for (size_t i = 0; i < uploads.size() && screen.sharp && size.w == 800; ++i)
          EXPECT_TRUE(used[i]) << "tick " << tick << ": an upload of nothing changed at " << uploads[i].x << ","
                               << uploads[i].y << " " << uploads[i].width << "x" << uploads[i].height;
      }
      if (screen.still && size.w == 800) {
        EXPECT_EQ(damagedTicks, 0);
      }
    }
  }
}

TEST(DamageAgreement, TheWindowUploadsAndPresentsTheHeadlessDamage) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    GameRun windowRun, headlessRun;
    windowRun.start();
    headlessRun.start();
    windowRun.run(session(screen));
    headlessRun.run(session(screen));
    rt::Runtime& headless = headlessRun.platform().runtime();
    double clock = 0;
    plat::SdlAppOptions options;
    options.vsync = false;
    options.clockMs = [&clock] { return clock; };
    std::string error;
    plat::CairoGraphics graphics;
    auto app = plat::SdlApp::create(windowRun.platform().runtime(), graphics, options, error);
    ASSERT_TRUE(app) << error;
    app->launch();
    headless.application().raise(rt::AppEvent::Invoke);
    app->step();  // the first frame, drawn and uploaded whole
    headless.advanceTo(headless.now());
    headless.clearDamage();
    const int w = app->frame().width(), h = app->frame().height();
    ASSERT_EQ(w, 800);
    uint64_t presents = 0;
    // Display frames of a 60 Hz screen, for three seconds.
    for (int step = 0; step < 180; ++step) {
      uint64_t uploaded = app->pixelsUploaded(), presented = app->framesPresented();
      clock += 1000.0 / 60;
      app->step();
      headless.advanceTo(headless.now() + 1000.0 / 60);
      double expected = 0;
      for (const rt::Rect& r : rt::Renderer::deviceArea(headless.damage(), w, h)) expected += rt::area(r);
      headless.clearDamage();
      EXPECT_EQ(double(app->pixelsUploaded() - uploaded), expected) << "step " << step;
      EXPECT_EQ(app->framesPresented() - presented, expected > 0 ? 1u : 0u) << "step " << step;
      presents += app->framesPresented() - presented;
    }
    if (screen.still) {
      EXPECT_EQ(presents, 0u);
    }
  }
}

}  // namespace
