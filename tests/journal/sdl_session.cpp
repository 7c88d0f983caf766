/*
 * Turns seeded random choices into SDL events and steps the real app over them. Input is queued by
 * push() and takes effect when frame() moves the clock and calls the app's step(), so a queued
 * event without a following frame does nothing yet. The app reads its time from clock_, which no
 * other code here advances. Once a step reports the end, exited_ stays set and the app is not
 * stepped again.
 */
#include "tests/journal/sdl_session.h"

#include <cstdlib>

#include "runtime/renderer.h"

namespace testing_support {

// On failure app_ is left null, which is what ok() tests, even when the window was made but the
// game did not start. The driver variable is set first because SDL reads it when video starts.
SdlSession::SdlSession(const std::string& dataDir, uint64_t seed, size_t journalCapBytes, std::vector<std::string> languages)
    : random_(seed) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  app::DesktopGameOptions options;
  options.artDir = KESTRIN_SOURCE_DIR "/art";
  options.dataDir = dataDir;
  options.journalCapBytes = journalCapBytes;
  options.deviceLanguages = std::move(languages);
  game_ = app::DesktopGame::create(options, machine_, browser_, error_);
  if (!game_) return;
  plat::SdlAppOptions window;
  window.vsync = false;
  window.clockMs = [this] { return clock_; };
  window.recorder = &game_->journal();
  window.playerFiles = &game_->playerFiles();
  app_ = plat::SdlApp::create(game_->runtime(), game_->graphics(), window, error_);
  if (!app_ || !game_->runtime().start()) {
    app_.reset();
    return;
  }
  app_->launch();
}

// The app goes first because it was given the game's runtime, graphics and journal; SDL's video is
// shut down after both.
SdlSession::~SdlSession() {
  app_.reset();
  game_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlSession::push(SDL_Event e) { SDL_PushEvent(&e); }

void SdlSession::mouse(uint32_t type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = SDL_GetWindowID(app_->window());
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.windowID = SDL_GetWindowID(app_->window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  push(e);
}

// Touch positions are fractions of the window, 0 to 1, where mouse() takes pixels.
void SdlSession::finger(uint32_t type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 1;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.windowID = SDL_GetWindowID(app_->window());
  push(e);
}

void SdlSession::frame(double ms) {
  clock_ += ms;
  if (!exited_ && !app_->step()) exited_ = true;
}

// Draws straight from the stage without passing a frame, so taking a picture does not alter the
// run.
void SdlSession::screenshot(const std::string& name) {
  rt::Runtime& rt = game_->runtime();
  rt::BitmapData frame(rt.stageInfo().width, rt.stageInfo().height);
  rt::Renderer(game_->graphics()).render(rt.stage(), rt.stageInfo().background, frame);
  shots_[name] = game_->graphics().encodePng(frame);
  game_->journal().command("screenshot " + name);
}

void SdlSession::act() {
  auto pick = [this](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); };
  auto unit = [this] { return float(std::uniform_real_distribution<double>(0, 1)(random_)); };
  int roll = pick(0, 99);
  if (roll < 40) {  // a click, pressed for a few frames
    int x = pick(0, 799), y = pick(0, 479);
    mouse(SDL_MOUSEMOTION, x, y);
    mouse(SDL_MOUSEBUTTONDOWN, x, y);
    // One frame of 0, 16.7, 33.4 or 50.1 ms lies between press and release.
    frame(pick(0, 3) * 16.7);
    mouse(SDL_MOUSEBUTTONUP, x, y);
  } else if (roll < 60) {  // a touch, at a point between pixels, and the mouse events SDL makes of it
    finger(SDL_FINGERDOWN, unit(), unit());
    frame(16.7);
    finger(SDL_FINGERUP, unit() * 0.01f + 0.5f, unit() * 0.01f + 0.5f);
  } else if (roll < 72) {  // a drag by finger, a frame a step
    float x = unit(), y = unit(), dx = (unit() - 0.5f) / 8, dy = (unit() - 0.5f) / 8;
    finger(SDL_FINGERDOWN, x, y);
    for (int i = 1, n = pick(2, 10); i <= n; ++i) {
      frame(16.7);
      finger(SDL_FINGERMOTION, x + dx * float(i), y + dy * float(i));
    }
    // The release is always at ten steps' distance: after a drag of 4 moves the finger jumps from
    // step 4 to step 10, possibly outside the window.
    finger(SDL_FINGERUP, x + dx * 10, y + dy * 10);
  } else if (roll < 90) {  // a wait, frame by frame as a display would
    for (int i = 0, n = pick(1, 90); i < n; ++i) frame(pick(8, 40) + 0.37);
  } else if (roll < 95) {  // sent away and back
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(app_->window());
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
    // The whole absence passes as a single frame.
    frame(pick(10, 3000));
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    push(e);
  } else if (roll < 97) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(app_->window());
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    push(e);
  } else {
    machine_.setOnline(pick(0, 1) == 1);
  }
  frame(pick(1, 34) + 0.5);
}

void SdlSession::click(double x, double y) {
  mouse(SDL_MOUSEMOTION, int(x), int(y));
  mouse(SDL_MOUSEBUTTONDOWN, int(x), int(y));
  mouse(SDL_MOUSEBUTTONUP, int(x), int(y));
  frame(1000.0 / 60);
}

void SdlSession::wait(double ms) {
  // Rounds up to whole frames: wait(20) runs two, 33.3 ms.
  for (double t = 0; t < ms; t += 1000.0 / 60) frame(1000.0 / 60);
}

void SdlSession::play(int steps) {
  for (int i = 0; i < steps && !exited_; ++i) act();
}

}  // namespace testing_support
