#include "platform/web/web_app.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/web/canvas_painter.h"
#include "platform/web/web_js.h"
#include "platform/web/web_pictures.h"
#include "runtime/text_layout.h"

namespace plat {

namespace {

WebApp* current = nullptr;

}  // namespace

WebApp* currentWebApp() { return current; }

WebApp::WebApp(rt::Runtime& runtime, rt::Graphics& graphics, WebNetworkInfo& network, rt::StoreProvider& stores)
    : runtime_(runtime), renderer_(graphics), network_(network), stores_(stores), screen_(kw_canvas_screen()) {
  current = this;
  runtime_.application().setHost(this);
}

WebApp::~WebApp() {
  if (sleepTimer_) emscripten_clear_timeout(sleepTimer_);
  runtime_.application().setHost(nullptr);
  if (current == this) current = nullptr;
}

void WebApp::launch() {
  launched_ = true;
  runtime_.application().raise(rt::AppEvent::Invoke);
  requestFrame();
}

int WebApp::animationFrame(double timeMs, void* data) {
  auto* app = static_cast<WebApp*>(data);
  if (current != app) return EM_FALSE;  // gone, or closed by the game
  app->frameRequested_ = false;
  // The callback's time is its display frame's start, which may come before
  // the timeout that asked for it: the clock reads the time now.
  app->frame(std::max(timeMs, emscripten_get_now()));
  if (current == app) app->planNextFrame();
  return EM_FALSE;
}

void WebApp::sleepOver(void* data) {
  auto* app = static_cast<WebApp*>(data);
  if (current != app) return;
  app->sleepTimer_ = 0;
  app->requestFrame();
}

void WebApp::requestFrame() {
  if (frameRequested_ || !launched_) return;  // the frames begin with the launch
  frameRequested_ = true;
  emscripten_request_animation_frame(animationFrame, this);
}

void WebApp::wake() {
  if (sleepTimer_) {
    emscripten_clear_timeout(sleepTimer_);
    sleepTimer_ = 0;
  }
  requestFrame();
}

void WebApp::planNextFrame() {
  // A held clock moves only when told; a hidden page waits to be shown.
  if (manual_ || !active_) return;
  const int64_t quiet = runtime_.quietUntilMicros();
  if (quiet == INT64_MAX) {
    slept_ = 1e12;  // nothing is due: the time until the next event is idle
    return;
  }
  const double waitMs = double(quiet - runtime_.scheduler().nowMicros()) / 1000;
  if (waitMs <= 0) {
    requestFrame();
    return;
  }
  // The animation callback after the timeout is the first display frame at or past the time due.
  slept_ = waitMs;
  sleepTimer_ = emscripten_set_timeout(sleepOver, waitMs, this);
}

void WebApp::frame(double nowMs) {
  network_.pump();
  if (!manual_) {
    double gap = lastClock_ < 0 ? 0 : std::clamp(nowMs - lastClock_, 0.0, kMaxStepMs + slept_);
    runtime_.advanceTo(runtime_.now() + gap);
  }
  slept_ = 0;
  lastClock_ = nowMs;
  draw();
  if (recorder_) recorder_->frameDone();
}

// The target is a tick's own time, counted from the ticks done so far, and is stored so that
// resumeClock can go on after a stop. A negative count asks for no ticks.
bool WebApp::advanceFrames(int frames) {
  clockTarget_ = runtime_.tickTime(runtime_.ticks() + uint64_t(std::max(frames, 0)));
  return resumeClock();
}

bool WebApp::resumeClock() {
  network_.pump();
  bool reached = moveClockTo(clockTarget_);
  draw();
  return reached;
}

bool WebApp::moveClockTo(int64_t timeUs) {
  // A tick at a time: a picture asked for within one is due after its end (ticks are shorter
  // than a load), so each step's end is checked against every answer still on its way.
  for (;;) {
    // Say the clock is at 40000, the next tick at 60000 and an answer due at 50000. The step is
    // cut to 49999; on the next turn the clock is already there and the call returns false. Once
    // the answer is in, a resume passes that point.
    const int64_t now = runtime_.scheduler().nowMicros();
    if (now >= timeUs) {
      runtime_.advanceToMicros(timeUs);  // what is due now
      return true;
    }
    int64_t step = std::min(timeUs, runtime_.tickTime(runtime_.ticks() + 1));
    if (fixedPictures_) {
      if (std::optional<int64_t> due = fixedPictures_->firstUnanswered(); due && *due <= step) {
        // Without this return the loop would step to the same time for ever, waiting for an answer
        // that cannot arrive while it runs.
        if (*due - 1 <= now) return false;
        step = *due - 1;  // everything before the answer's time, and wait there
      }
    }
    runtime_.advanceToMicros(step);
  }
}

void WebApp::redraw(int times) {
  for (int i = 0; i < times; ++i) {
    // Set again on each turn, because draw clears it.
    wholePending_ = true;
    draw();
  }
}

bool WebApp::prepareFrame() {
  if (!screen_ || width_ <= 0 || height_ <= 0) return false;
  rt::Stage& stage = runtime_.stage();
  runtime_.setDeviceScale(width_ / stage.stageWidth(), height_ / stage.stageHeight());
  return renderer_.prepare(stage, width_, height_);
}

void WebApp::fontsArrived() {
  rt::textLooksChanged();
  wholePending_ = true;
  wake();
}

// Advances by no time at all, which runs what is already due without waiting for a frame.
void WebApp::deliverNow() { runtime_.advanceTo(runtime_.now()); }

void WebApp::draw() {
  if (!screen_ || width_ <= 0 || height_ <= 0 || !active_) return;  // hidden: the damage waits until it shows again
  if (pageLanguage_ != rt::textLanguage()) {
    // The page's own texts follow the game's language, and it loads a language's own fonts
    // when it first comes into use (fontsArrived follows).
    pageLanguage_ = rt::textLanguage();
    kw_page_language(pageLanguage_.c_str());
  }
  rt::Stage& stage = runtime_.stage();
  const rt::Color& background = runtime_.stageInfo().background;
  runtime_.setDeviceScale(width_ / stage.stageWidth(), height_ / stage.stageHeight());
  if (wholePending_) {
    CanvasPainter painter(screen_);
    renderer_.render(stage, background, painter, width_, height_);
    runtime_.clearDamage();
    wholePending_ = false;
    if (++framesDrawn_ == 1) EM_ASM({ if (Module['onFirstFrame']) Module['onFirstFrame'](); });
  } else if (const rt::DamageRegion& damage = runtime_.damage(); !damage.empty()) {
    // The canvas keeps the last frame: only what changed is drawn again.
    CanvasPainter painter(screen_);
    renderer_.render(stage, background, painter, width_, height_, damage);
    runtime_.clearDamage();
    ++framesDrawn_;
  }
  if (mouseOver_) {
    bool hand = stage.handCursorAt(mouse_);
    if (hand != handShown_) kw_cursor(hand);
    handShown_ = hand;
  }
}

void WebApp::pointer(PointerKind kind, double fx, double fy, bool mouse) {
  rt::Stage& stage = runtime_.stage();
  rt::Point p{fx * stage.stageWidth(), fy * stage.stageHeight()};
  mouseOver_ = mouse;
  mouse_ = p;
  if (recorder_) recorder_->pointer(rt::PointerPhase(kind), p);
  switch (kind) {
    case PointerKind::Down: stage.pointerDown(p); break;
    case PointerKind::Move: stage.pointerMove(p); break;
    case PointerKind::Up: stage.pointerUp(p); break;
  }
  if (recorder_) recorder_->delivered();
  wake();
}

void WebApp::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active) {
    raise({rt::AppEvent::Activate, rt::AppEvent::StageActivate});
    lastClock_ = -1;  // the time away is not played through
    wholePending_ = true;
  } else {
    raise({rt::AppEvent::Deactivate, rt::AppEvent::StageDeactivate});
    if (recorder_) recorder_->frameDone();  // a save point: a hidden page may not draw again
  }
  wake();
}

void WebApp::raise(const std::vector<rt::AppEvent>& events) {
  if (recorder_) recorder_->appEvents(events);
  // In turn after whatever is queued for this moment, as the headless driver raises them.
  for (rt::AppEvent e : events) runtime_.post([this, e] { runtime_.application().raise(e); });
  deliverNow();
  if (recorder_) recorder_->delivered();
}

void WebApp::visible(bool shown) { setActive(shown); }

void WebApp::leaving() {
  setActive(false);
  // The tab may never run again: what the game set reaches local storage now.
  stores_.flushAll();
  if (recorder_) recorder_->frameDone();
}

void WebApp::key(int code) {
  if (code < 0 || code > int(rt::Key::Right)) return;
  const auto k = rt::Key(code);
  if (recorder_) recorder_->key(k);
  runtime_.post([this, k] { runtime_.keyboard().press(k); });
  deliverNow();
  if (recorder_) recorder_->delivered();
  wake();
}

void WebApp::backKey() {
  raise({rt::AppEvent::BackKey});
  wake();
}

void WebApp::resized(int width, int height) {
  width_ = width;
  height_ = height;
  wholePending_ = true;  // a resized canvas has lost its pixels
  wake();
}

void WebApp::exit() {
  // A page cannot close itself: the game's exit writes the stores and stops the frames.
  stores_.flushAll();
  // The entry points find no app from here on, and animationFrame ends its loop. The object itself
  // lives on.
  if (current == this) current = nullptr;
  EM_ASM({ if (Module['onGameExit']) Module['onGameExit'](); });
}

void WebApp::setKeepAwake(bool on) { kw_keep_awake(on ? 1 : 0); }

}  // namespace plat

// ---- the page's entry points

extern "C" {

EMSCRIPTEN_KEEPALIVE void kestrin_pointer(int kind, double fx, double fy, int mouse) {
  // A kind outside the enum is clamped, so 7 counts as Up.
  if (auto* app = plat::currentWebApp()) app->pointer(plat::WebApp::PointerKind(std::clamp(kind, 0, 2)), fx, fy, mouse != 0);
}

EMSCRIPTEN_KEEPALIVE void kestrin_visible(int shown) {
  if (auto* app = plat::currentWebApp()) app->visible(shown != 0);
}

EMSCRIPTEN_KEEPALIVE void kestrin_leaving() {
  if (auto* app = plat::currentWebApp()) app->leaving();
}

EMSCRIPTEN_KEEPALIVE void kestrin_resized(int width, int height) {
  if (auto* app = plat::currentWebApp()) app->resized(width, height);
}

EMSCRIPTEN_KEEPALIVE void kestrin_key(int code) {
  if (auto* app = plat::currentWebApp()) app->key(code);
}

// The stage's size and the colour around it (0xRRGGBB), for the page's layout.
EMSCRIPTEN_KEEPALIVE int kestrin_stage_width() {
  auto* app = plat::currentWebApp();
  return app ? app->runtime().stageInfo().width : 1;
}

EMSCRIPTEN_KEEPALIVE int kestrin_stage_height() {
  auto* app = plat::currentWebApp();
  return app ? app->runtime().stageInfo().height : 1;
}

EMSCRIPTEN_KEEPALIVE int kestrin_stage_bands() {
  auto* app = plat::currentWebApp();
  if (!app) return 0;
  const rt::Color& c = app->runtime().stageInfo().bands;
  auto channel = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

EMSCRIPTEN_KEEPALIVE void kestrin_back_key() {
  if (auto* app = plat::currentWebApp()) app->backKey();
}

EMSCRIPTEN_KEEPALIVE void kestrin_network_changed() {
  if (auto* app = plat::currentWebApp()) {
    app->network().markChanged();
    app->wake();
  }
}

EMSCRIPTEN_KEEPALIVE void kestrin_manual_clock(int manual) {
  if (auto* app = plat::currentWebApp()) {
    app->setManualClock(manual != 0);
    app->wake();
  }
}

EMSCRIPTEN_KEEPALIVE int kestrin_advance_frames(int frames) {
  auto* app = plat::currentWebApp();
  // Without an app the answer is 1, as for a target reached, so a caller that resumes until done
  // does not wait for ever.
  return app ? app->advanceFrames(frames) : 1;
}

EMSCRIPTEN_KEEPALIVE int kestrin_clock_resume() {
  auto* app = plat::currentWebApp();
  return app ? app->resumeClock() : 1;
}

EMSCRIPTEN_KEEPALIVE void kestrin_redraw(int times) {
  if (auto* app = plat::currentWebApp()) app->redraw(times);
}

EMSCRIPTEN_KEEPALIVE void kestrin_fonts_arrived() {
  if (auto* app = plat::currentWebApp()) app->fontsArrived();
}

EMSCRIPTEN_KEEPALIVE void kestrin_fetch_done(unsigned id, uint8_t* bytes, int length, char* error) {
  std::vector<uint8_t> data;
  if (bytes) data.assign(bytes, bytes + length);
  std::string why = error ? error : "";
  std::free(bytes);
  std::free(error);
  plat::WebPictureLoader::fetched(id, std::move(data), std::move(why));
  if (auto* app = plat::currentWebApp()) app->wake();  // the answer is due now
}

}

// A double crosses to JavaScript as a plain number, exact up to 2^53, which a 64-bit integer would
// not.
extern "C" EMSCRIPTEN_KEEPALIVE double kestrin_frames_drawn() {
  auto* app = plat::currentWebApp();
  return app ? double(app->framesDrawn()) : 0;
}
