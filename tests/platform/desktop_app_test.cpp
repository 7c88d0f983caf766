// The desktop window and loop under SDL's dummy video driver: drawing,
// lifecycle, keys, clock and the one pointer that mouse and touch share.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/cairo/cairo_graphics.h"
#include "platform/desktop/sdl_app.h"
#include "runtime/movie_clip.h"
#include "tests/support/inline_art.h"

namespace {

// A red stage with a green button (hand cursor) at 100,100, 300 x 200.
const char* kDesktopAppArt = R"([
  {"name": "Root", "layers": [{"name": "a", "placements": [
    {"rect": [0, 0, 800, 480], "fill": "#ff0000"},
    {"name": "button", "symbol": "Button", "x": 100, "y": 100, "buttonMode": true}]}]},
  {"name": "Button", "layers": [{"name": "a", "placements": [{"rect": [0, 0, 300, 200], "fill": "#00ff00"}]}]}
])";

constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00;

class DesktopApp : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    runtime = std::make_unique<rt::Runtime>(testing_support::inlineArt(kDesktopAppArt), classes);
    plat::SdlAppOptions options;
    options.vsync = false;
    options.clockMs = [this] { return clock; };
    std::string error;
    app = plat::SdlApp::create(*runtime, graphics, options, error);
    ASSERT_TRUE(app) << error;
    root = runtime->start();
    ASSERT_TRUE(root);
    button = root->childByName("button");
    button->addEventListener(rt::EventType::Click, {nullptr, "count"}, [this](rt::PointerEvent&) { ++clicks; });
    for (rt::AppEvent e : {rt::AppEvent::Activate, rt::AppEvent::Deactivate, rt::AppEvent::StageActivate,
                           rt::AppEvent::StageDeactivate, rt::AppEvent::BackKey, rt::AppEvent::Invoke,
                           rt::AppEvent::Exiting})
      runtime->application().addListener(e, {nullptr, "log"}, [this, e] { heard.push_back(rt::appEventName(e)); });
    app->launch();
  }
  void TearDown() override {
    app.reset();
    runtime.reset();
  }

  uint32_t windowId() const { return SDL_GetWindowID(app->window()); }
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void window(uint8_t event, uint32_t id = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = id ? id : windowId();
    e.window.event = event;
    push(e);
  }
  void mouse(uint32_t type, int x, int y, uint32_t which = 0, uint8_t button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = windowId();
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = windowId();
      e.button.which = which;
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    push(e);
  }
  // A finger at a point of the window, 0..1 across.
  void finger(uint32_t type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.windowID = windowId();
    push(e);
  }
  // A tap on a touch screen, as SDL delivers it: the finger, and the mouse events it makes up.
  void touchTap(SDL_FingerID id, float x, float y) {
    int w = 0, h = 0;
    SDL_GetWindowSize(app->window(), &w, &h);
    int wx = int(x * w), wy = int(y * h);
    finger(SDL_FINGERDOWN, id, x, y);
    mouse(SDL_MOUSEMOTION, wx, wy, SDL_TOUCH_MOUSEID);
    mouse(SDL_MOUSEBUTTONDOWN, wx, wy, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, id, x, y);
    mouse(SDL_MOUSEBUTTONUP, wx, wy, SDL_TOUCH_MOUSEID);
  }
  void key(SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = windowId();
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    push(e);
  }
  std::vector<std::string> take() { return std::exchange(heard, {}); }

  double clock = 0;
  plat::CairoGraphics graphics;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime;
  std::unique_ptr<plat::SdlApp> app;
  rt::MovieClip* root = nullptr;
  rt::DisplayObject* button = nullptr;
  int clicks = 0;
  std::vector<std::string> heard;
};

TEST_F(DesktopApp, DrawsTheStageInItsOwnShapeOnlyWhenSomethingChanged) {
  ASSERT_TRUE(app->step());
  ASSERT_EQ(app->framesDrawn(), 1u);
  EXPECT_EQ(app->frame().width(), 800);
  EXPECT_EQ(app->frame().height(), 480);
  EXPECT_EQ(app->frame().pixel(50, 50), kRed);
  EXPECT_EQ(app->frame().pixel(250, 200), kGreen);

  app->step();
  EXPECT_EQ(app->framesDrawn(), 1u) << "nothing changed";
  button->setX(500);
  app->step();
  EXPECT_EQ(app->framesDrawn(), 2u);
  EXPECT_EQ(app->frame().pixel(250, 200), kRed);
  EXPECT_EQ(app->frame().pixel(650, 200), kGreen);

  // A window twice as wide and half as high: the stage keeps its shape at half size, between bands.
  SDL_SetWindowSize(app->window(), 1600, 240);
  app->step();
  EXPECT_EQ(app->framesDrawn(), 3u);
  ASSERT_EQ(app->frame().width(), 400);
  ASSERT_EQ(app->frame().height(), 240);
  EXPECT_EQ(app->frame().pixel(325, 100), kGreen);  // stage 650, 200
  EXPECT_EQ(app->frame().pixel(325, 40), kRed);     // stage 650, 80: above the button
  EXPECT_EQ(app->frame().pixel(225, 100), kRed);    // stage 450, 200: left of it

  // Out of sight nothing is drawn; back in sight the change shows.
  window(SDL_WINDOWEVENT_MINIMIZED);
  app->step();
  button->setX(100);
  app->step();
  EXPECT_EQ(app->framesDrawn(), 3u);
  window(SDL_WINDOWEVENT_RESTORED);
  app->step();
  EXPECT_EQ(app->framesDrawn(), 4u);
  EXPECT_EQ(app->frame().pixel(125, 100), kGreen);  // stage 250, 200
}

TEST_F(DesktopApp, TapsMapThroughTheStagesPlaceBetweenTheBands) {
  SDL_SetWindowSize(app->window(), 1600, 240);  // the stage at half size, 600 px of band on each side
  app->step();
  struct Tap {
    const char* where;
    int x, y;
    bool onButton;
  };
  const Tap taps[] = {
      {"the button's middle, stage 250, 200", 725, 100, true},
      {"the left band, level with the button", 300, 100, false},
      {"the stage's left edge, beside the button", 610, 100, false},
      {"the right band", 1300, 100, false},
  };
  for (const Tap& t : taps) {
    const int before = clicks;
    mouse(SDL_MOUSEBUTTONDOWN, t.x, t.y);
    mouse(SDL_MOUSEBUTTONUP, t.x, t.y);
    app->step();
    EXPECT_EQ(clicks - before, t.onButton ? 1 : 0) << t.where;
  }
  // A finger, in fractions of the window, maps the same way.
  const int before = clicks;
  touchTap(1, 725.0f / 1600, 100.0f / 240);
  app->step();
  EXPECT_EQ(clicks - before, 1);
}

TEST_F(DesktopApp, WindowEventsReachTheApplicationOnceEach) {
  EXPECT_EQ(take(), std::vector<std::string>{"invoke"});
  window(SDL_WINDOWEVENT_FOCUS_LOST, windowId() + 100);  // not our window
  app->step();
  EXPECT_TRUE(take().empty());

  window(SDL_WINDOWEVENT_FOCUS_LOST);
  window(SDL_WINDOWEVENT_MINIMIZED);
  app->step();
  EXPECT_EQ(take(), (std::vector<std::string>{"deactivate", "stage-deactivate"}));
  window(SDL_WINDOWEVENT_RESTORED);
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  app->step();
  EXPECT_EQ(take(), (std::vector<std::string>{"activate", "stage-activate"}));
}

TEST_F(DesktopApp, EscapeAndTheBackKeyAreTheBackKey) {
  take();
  key(SDL_SCANCODE_ESCAPE);
  key(SDL_SCANCODE_ESCAPE, true);  // held down: one press
  key(SDL_SCANCODE_AC_BACK);
  key(SDL_SCANCODE_A);
  EXPECT_TRUE(app->step());
  EXPECT_EQ(take(), (std::vector<std::string>{"back-key", "back-key"}));
}

TEST_F(DesktopApp, ATouchIsOneTapAndOnlyTheFirstFingerCounts) {
  touchTap(0, 0.25f, 0.5f);  // stage 200, 240: on the button
  app->step();
  EXPECT_EQ(clicks, 1) << "the mouse events SDL makes up from a touch must not tap again";

  // A second finger that lands and lifts elsewhere while the first is down changes nothing.
  finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
  finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
  finger(SDL_FINGERMOTION, 8, 0.95f, 0.95f);
  finger(SDL_FINGERUP, 8, 0.95f, 0.95f);
  // Nor does the mouse while the finger is down.
  mouse(SDL_MOUSEBUTTONDOWN, 700, 450);
  mouse(SDL_MOUSEBUTTONUP, 700, 450);
  finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
  app->step();
  EXPECT_EQ(clicks, 2);

  mouse(SDL_MOUSEBUTTONDOWN, 200, 200, 0, SDL_BUTTON_RIGHT);
  mouse(SDL_MOUSEBUTTONUP, 200, 200, 0, SDL_BUTTON_RIGHT);
  app->step();
  EXPECT_EQ(clicks, 2) << "only the left button taps";
  mouse(SDL_MOUSEBUTTONDOWN, 200, 200);
  mouse(SDL_MOUSEBUTTONUP, 200, 200);
  app->step();
  EXPECT_EQ(clicks, 3);

  // A press whose release went to another window does not swallow the next tap.
  mouse(SDL_MOUSEBUTTONDOWN, 700, 450);
  app->step();
  mouse(SDL_MOUSEBUTTONDOWN, 200, 200);
  mouse(SDL_MOUSEBUTTONUP, 200, 200);
  app->step();
  EXPECT_EQ(clicks, 4);
}

TEST_F(DesktopApp, UploadsOnlyWhatChangedAndPresentsOnlyWhenThereIsSomethingNew) {
  app->step();
  ASSERT_EQ(app->pixelsUploaded(), 800u * 480u);
  uint64_t presented = app->framesPresented(), uploaded = app->pixelsUploaded(), drawn = app->framesDrawn();
  // A still screen: ticks go by, nothing is drawn, uploaded or presented.
  for (int i = 0; i < 30; ++i) {
    clock += 16;
    app->step();
  }
  EXPECT_EQ(app->framesDrawn(), drawn);
  EXPECT_EQ(app->pixelsUploaded(), uploaded);
  EXPECT_EQ(app->framesPresented(), presented);
  // A move uploads the button's old and new place, not the frame.
  button->setX(120);
  clock += 16;
  app->step();
  EXPECT_EQ(app->framesPresented(), presented + 1);
  uint64_t moved = app->pixelsUploaded() - uploaded;
  EXPECT_GE(moved, 320u * 200u);
  EXPECT_LT(moved, 800u * 480u / 4);
  EXPECT_EQ(app->frame().pixel(410, 150), kGreen);
  EXPECT_EQ(app->frame().pixel(110, 150), kRed);
  // Exposed, the window shows the kept frame again without drawing it.
  window(SDL_WINDOWEVENT_EXPOSED);
  clock += 16;
  app->step();
  EXPECT_EQ(app->framesPresented(), presented + 2);
  EXPECT_EQ(app->framesDrawn(), drawn + 1);
  EXPECT_EQ(app->pixelsUploaded(), uploaded + moved);
}

TEST_F(DesktopApp, PointerPositionsAndTheHandCursorFollowTheWindowsScale) {
  SDL_SetWindowSize(app->window(), 1600, 960);
  app->step();
  mouse(SDL_MOUSEMOTION, 700, 500);  // stage 350, 250: on the button
  app->step();
  EXPECT_TRUE(app->handCursorShown());
  mouse(SDL_MOUSEMOTION, 160, 160);  // stage 80, 80: beside it
  app->step();
  EXPECT_FALSE(app->handCursorShown());
  // The scene moving under a still mouse changes the cursor too.
  button->setX(0);
  button->setY(0);
  app->step();
  EXPECT_TRUE(app->handCursorShown());

  mouse(SDL_MOUSEBUTTONDOWN, 160, 160);
  mouse(SDL_MOUSEBUTTONUP, 160, 160);
  app->step();
  EXPECT_EQ(clicks, 1);
  button->setX(100);
  button->setY(100);
  mouse(SDL_MOUSEBUTTONDOWN, 160, 160);
  mouse(SDL_MOUSEBUTTONUP, 160, 160);
  app->step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopApp, TheClockFollowsRealTimeButAStallDoesNotFastForward) {
  clock = 100;
  app->step();
  EXPECT_DOUBLE_EQ(runtime->now(), 100);
  EXPECT_EQ(runtime->ticks(), 2u);  // at 24 frames a second
  clock = 100 + 60 * 60 * 1000;     // an hour suspended
  app->step();
  EXPECT_DOUBLE_EQ(runtime->now(), 100 + plat::SdlApp::kMaxStepMs);
  clock -= 50;  // a clock that steps back moves nothing
  app->step();
  EXPECT_DOUBLE_EQ(runtime->now(), 100 + plat::SdlApp::kMaxStepMs);
}

TEST_F(DesktopApp, ClosingTheWindowRaisesExitingOnceAndItsWorkRunsBeforeTheLoopEnds) {
  take();
  bool saved = false;
  runtime->application().addListener(rt::AppEvent::Exiting, {nullptr, "save"},
                                     [&] { runtime->post([&] { saved = true; }); });
  window(SDL_WINDOWEVENT_CLOSE);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_FALSE(app->step());
  EXPECT_TRUE(saved);
  EXPECT_EQ(take(), std::vector<std::string>{"exiting"});
}

TEST_F(DesktopApp, TheGameEndsTheLoopAndKeepsTheScreenAwakeThroughItsHost) {
  EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "SDL turns the screen saver off by itself; the game decides";
  runtime->application().setKeepAwake(true);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  runtime->application().setKeepAwake(false);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());

  EXPECT_TRUE(app->step());
  runtime->post([this] { runtime->application().exit(); });
  EXPECT_FALSE(app->step());
  EXPECT_TRUE(take() == std::vector<std::string>{"invoke"}) << "a game's own exit is not a close";
}

}  // namespace
