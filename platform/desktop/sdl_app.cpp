#include "platform/desktop/sdl_app.h"
#include "platform/desktop/focus_keys.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/posix/linux_network.h"
#include "runtime/log.h"

namespace plat {

// ---------------------------------------------------------------- presenter

namespace {

// GL that the CPU rasterises draws a texture copy as slowly as a software
// renderer would, and presents the whole window each time.
bool softwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned kGlRenderer = 0x1F01;
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "SwiftShader"));
}

Uint8 channel(double v) { return Uint8(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

std::unique_ptr<SdlPresenter> SdlPresenter::create(SDL_Window* window, bool vsync, SdlPresent how, std::string& error) {
  if (how != SdlPresent::Surface) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer && (how == SdlPresent::Texture || !softwareGl(renderer)))
      return std::unique_ptr<SdlPresenter>(new SdlPresenter(window, renderer));
    if (renderer) {
      rt::debugLine("window: GL draws in software here; drawing straight into the window");
      SDL_DestroyRenderer(renderer);
    } else {
      // No accelerated driver (a plain X server, a remote session): software always works.
      rt::debugLine(std::string("window: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    }
  }
  if (how != SdlPresent::Texture && SDL_GetWindowSurface(window))
    return std::unique_ptr<SdlPresenter>(new SdlPresenter(window, nullptr));
  if (how != SdlPresent::Surface) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE))
      return std::unique_ptr<SdlPresenter>(new SdlPresenter(window, renderer));
  }
  error = std::string("cannot draw into the window: ") + SDL_GetError();
  return nullptr;
}

SdlPresenter::~SdlPresenter() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

void SdlPresenter::outputSize(int& width, int& height) const {
  if (!renderer_) {
    // The surface is remade at the window's new size when asked for.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    width = surface ? surface->w : 0;
    height = surface ? surface->h : 0;
    return;
  }
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) width = height = 0;
}

bool SdlPresenter::upload(const rt::BitmapData& frame, const std::vector<rt::Rect>& rects) {
  if (frame.empty()) return false;
  if (!renderer_) {
    // The pixels stay in the frame until the present places them.
    if (frame_ != &frame || frame.width() != textureWidth_ || frame.height() != textureHeight_ || rects.empty())
      sendWhole_ = true;
    frame_ = &frame;
    textureWidth_ = frame.width();
    textureHeight_ = frame.height();
    sent_.insert(sent_.end(), rects.begin(), rects.end());
    return true;
  }
  bool whole = rects.empty();
  if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
    whole = true;
    if (texture_) SDL_DestroyTexture(texture_);
    // ARGB8888 is cairo's ARGB32 word for word on a little-endian machine.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                 frame.height());
    if (!texture_) {
      rt::debugLine(std::string("window: cannot make a frame texture: ") + SDL_GetError());
      textureWidth_ = textureHeight_ = 0;
      return false;
    }
    // The stage is opaque; blending would only cost time.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    textureWidth_ = frame.width();
    textureHeight_ = frame.height();
  }
  const int pitch = frame.width() * 4;
  if (whole) return SDL_UpdateTexture(texture_, nullptr, frame.pixels(), pitch) == 0;
  bool ok = true;
  for (const rt::Rect& r : rects) {
    SDL_Rect area{int(r.x), int(r.y), int(r.width), int(r.height)};
    if (area.w <= 0 || area.h <= 0) continue;
    const uint32_t* first = frame.pixels() + size_t(area.y) * size_t(frame.width()) + size_t(area.x);
    ok = SDL_UpdateTexture(texture_, &area, first, pitch) == 0 && ok;
  }
  return ok;
}

void SdlPresenter::presentSurface(const rt::StageFit& fit, const rt::Color& bands) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || !frame_) return;
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame_->pixels()), frame_->width(),
                                                           frame_->height(), 32, frame_->width() * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
  if (!source) return;
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  if (sendWhole_ || sent_.empty()) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, channel(bands.r), channel(bands.g), channel(bands.b)));
    SDL_Rect place{fit.x, fit.y, fit.width, fit.height};
    SDL_BlitSurface(source, nullptr, surface, &place);
    SDL_UpdateWindowSurface(window_);
  } else {
    std::vector<SDL_Rect> shown;
    for (const rt::Rect& r : sent_) {
      SDL_Rect area{int(r.x), int(r.y), int(r.width), int(r.height)};
      if (area.w <= 0 || area.h <= 0) continue;
      SDL_Rect to{fit.x + area.x, fit.y + area.y, area.w, area.h};
      SDL_BlitSurface(source, &area, surface, &to);
      shown.push_back({fit.x + area.x, fit.y + area.y, area.w, area.h});
    }
    if (!shown.empty()) SDL_UpdateWindowSurfaceRects(window_, shown.data(), int(shown.size()));
  }
  SDL_FreeSurface(source);
  sent_.clear();
  sendWhole_ = false;
}

void SdlPresenter::present(const rt::StageFit& fit, const rt::Color& bands) {
  if (!renderer_) {
    presentSurface(fit, bands);
    return;
  }
  if (!texture_) return;
  SDL_SetRenderDrawColor(renderer_, channel(bands.r), channel(bands.g), channel(bands.b), 255);
  SDL_RenderClear(renderer_);
  SDL_Rect place{fit.x, fit.y, fit.width, fit.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &place);
  SDL_RenderPresent(renderer_);
}

// ---------------------------------------------------------------- app

namespace {

double sdlClockMs() {
  static const double perMs = double(SDL_GetPerformanceFrequency()) / 1000.0;
  return double(SDL_GetPerformanceCounter()) / perMs;
}

}  // namespace

SdlApp::SdlApp(rt::Runtime& runtime, rt::Graphics& graphics, SdlAppOptions options)
    : runtime_(runtime), renderer_(graphics), options_(std::move(options)) {
  if (!options_.clockMs) options_.clockMs = sdlClockMs;
}

std::unique_ptr<SdlApp> SdlApp::create(rt::Runtime& runtime, rt::Graphics& graphics, SdlAppOptions options,
                                       std::string& error) {
  std::unique_ptr<SdlApp> app(new SdlApp(runtime, graphics, std::move(options)));
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  app->videoStarted_ = true;
  // A click that focuses the window is a tap too, as on a phone.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

  const rt::StageInfo& stage = runtime.stageInfo();
  int w = app->options_.width > 0 ? app->options_.width : stage.width;
  int h = app->options_.height > 0 ? app->options_.height : stage.height;
  app->window_ = SDL_CreateWindow(app->options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!app->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(app->window_, std::max(1, stage.width / 8), std::max(1, stage.height / 8));
  app->windowId_ = SDL_GetWindowID(app->window_);
  app->presenter_ = SdlPresenter::create(app->window_, app->options_.vsync, app->options_.present, error);
  if (!app->presenter_) return nullptr;
  // Making a renderer may hide and show the window again (SDL remakes it for
  // another graphics API): that is no news for a game that has not started.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);

  // Without a cursor (no pointer device, a dummy display) the system's stays.
  app->arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  app->hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);

  // SDL keeps the screen awake while video runs; the game asks for that itself.
  runtime.application().setHost(app.get());
  app->hosting_ = true;
  app->setKeepAwake(runtime.application().keepAwake());
  app->lastClock_ = app->options_.clockMs();
  return app;
}

SdlApp::~SdlApp() {
  if (hosting_) runtime_.application().setHost(nullptr);
  presenter_.reset();
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) {
    SDL_EnableScreenSaver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void SdlApp::setKeepAwake(bool on) {
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

void SdlApp::launch() {
  // As the headless program does: after whatever the start queued for this moment.
  runtime_.post([this] { runtime_.application().raise(rt::AppEvent::Invoke); });
  runtime_.advanceBy(0);
  lastClock_ = options_.clockMs();
}

bool SdlApp::step() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  if (options_.network) options_.network->pump();

  double now = options_.clockMs();
  double gap = std::clamp(now - lastClock_, 0.0, kMaxStepMs);
  lastClock_ = now;
  if (options_.moveClock) options_.moveClock(gap);
  else runtime_.advanceTo(runtime_.now() + gap);
  if (options_.recorder) options_.recorder->frameDone();

  if (closing_ || exitRequested_) return false;
  updateCursor();
  draw();
  return true;
}

void SdlApp::run() {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window_);
  double refresh = (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
                       ? mode.refresh_rate
                       : 60.0;
  double period = 1000.0 / refresh;
  for (;;) {
    double start = sdlClockMs();
    if (!step()) break;
    // A present waits for the display when vsync works; a frame with nothing
    // new to show, or a driver that does not wait, sleeps the rest here.
    double left = period - (sdlClockMs() - start);
    if (left >= 1) SDL_Delay(Uint32(left));
  }
}

void SdlApp::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: requestClose(); break;
    case SDL_WINDOWEVENT:
      if (e.window.windowID == windowId_) handleWindowEvent(e.window.event);
      break;

    case SDL_MOUSEMOTION: {
      // Touches arrive a second time as mouse events; the finger events count.
      if (e.motion.which == SDL_TOUCH_MOUSEID || e.motion.windowID != windowId_) break;
      rt::Point p = fromWindow(e.motion.x, e.motion.y);
      mouseAt(p);
      if (pointer_ != Pointer::Finger) pointer(rt::PointerPhase::Move, p);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.windowID != windowId_ || e.button.button != SDL_BUTTON_LEFT)
        break;
      rt::Point p = fromWindow(e.button.x, e.button.y);
      mouseAt(p);
      // A press while pressed: the release went to another window (focus
      // taken mid-press); this is a new press.
      if (e.type == SDL_MOUSEBUTTONDOWN && pointer_ != Pointer::Finger) {
        pointer_ = Pointer::Mouse;
        pointer(rt::PointerPhase::Down, p);
      } else if (e.type == SDL_MOUSEBUTTONUP && pointer_ == Pointer::Mouse) {
        pointer_ = Pointer::None;
        pointer(rt::PointerPhase::Up, p);
      }
      break;
    }

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touches SDL makes up from the mouse (when asked to) are the mouse again.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      int w = 0, h = 0;
      presenter_->outputSize(w, h);
      rt::Point p = screenFit(w, h).toStage({double(e.tfinger.x) * w, double(e.tfinger.y) * h});
      if (e.type == SDL_FINGERDOWN) {
        if (pointer_ != Pointer::None) break;  // a second finger, or the mouse is pressed
        pointer_ = Pointer::Finger;
        fingerTouch_ = e.tfinger.touchId;
        fingerId_ = e.tfinger.fingerId;
        pointer(rt::PointerPhase::Down, p);
        break;
      }
      if (pointer_ != Pointer::Finger || e.tfinger.touchId != fingerTouch_ || e.tfinger.fingerId != fingerId_) break;
      if (e.type == SDL_FINGERMOTION) {
        pointer(rt::PointerPhase::Move, p);
      } else {
        pointer_ = Pointer::None;
        pointer(rt::PointerPhase::Up, p);
      }
      break;
    }

    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
        raise({rt::AppEvent::BackKey});
      else if (e.key.keysym.scancode == SDL_SCANCODE_F11)
        toggleFullscreen();
      else if (std::optional<rt::Key> k = focusKey(e.key.keysym.scancode, e.key.keysym.mod))
        key(*k);
      break;

    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The texture's contents are gone: upload the frame again.
      uploadAll_ = true;
      break;
    default: break;
  }
}

void SdlApp::handleWindowEvent(uint8_t event) {
  PresenceChange change = windowEventChange(presence_, event);
  presence_ = change.presence;
  if (!change.events.empty()) raise(change.events);
  switch (event) {
    case SDL_WINDOWEVENT_CLOSE: requestClose(); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // What the window showed may be gone: show the last frame again.
      presentPending_ = true;
      break;
    case SDL_WINDOWEVENT_LEAVE: mouse_.reset(); break;
    default: break;
  }
}

void SdlApp::requestClose() {
  if (closing_) return;
  closing_ = true;
  // The game's save-and-exit path listens to this: whatever it posts still
  // runs in this step, before the loop ends and the stores are flushed.
  if (options_.recorder) options_.recorder->appEvents({rt::AppEvent::Exiting});
  runtime_.application().raise(rt::AppEvent::Exiting);
}

void SdlApp::pointer(rt::PointerPhase phase, rt::Point p) {
  if (options_.watchOnly) return;
  if (options_.recorder) options_.recorder->pointer(phase, p);
  rt::Stage& stage = runtime_.stage();
  switch (phase) {
    case rt::PointerPhase::Down: stage.pointerDown(p); break;
    case rt::PointerPhase::Move: stage.pointerMove(p); break;
    case rt::PointerPhase::Up: stage.pointerUp(p); break;
  }
  if (options_.recorder) options_.recorder->delivered();
}

void SdlApp::key(rt::Key k) {
  if (options_.watchOnly) return;
  if (options_.recorder) options_.recorder->key(k);
  // In turn after whatever is queued for this moment, as the headless driver presses it.
  runtime_.post([this, k] { runtime_.keyboard().press(k); });
  runtime_.advanceBy(0);
  if (options_.recorder) options_.recorder->delivered();
}

void SdlApp::raise(const std::vector<rt::AppEvent>& events) {
  if (options_.watchOnly) return;
  if (options_.recorder) options_.recorder->appEvents(events);
  // In turn after whatever is queued for this moment, as the headless driver
  // raises them, and with all they set off delivered before the next input.
  for (rt::AppEvent e : events) runtime_.post([this, e] { runtime_.application().raise(e); });
  runtime_.advanceBy(0);
  if (options_.recorder) options_.recorder->delivered();
}

rt::Point SdlApp::fromWindow(int x, int y) const {
  // Mouse positions come in window units, which differ from pixels on a high-density screen.
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &w, &h);
  presenter_->outputSize(pw, ph);
  if (w <= 0 || h <= 0) return {0, 0};
  return screenFit(pw, ph).toStage({double(x) * pw / w, double(y) * ph / h});
}

rt::StageFit SdlApp::screenFit(int width, int height) const {
  return rt::StageFit::of(runtime_.stage().stageWidth(), runtime_.stage().stageHeight(), width, height);
}

void SdlApp::mouseAt(rt::Point p) {
  mouse_ = p;
  cursorStale_ = true;
}

void SdlApp::updateCursor() {
  // Once a frame, after the clock moved: the scene may change under a still mouse too.
  if (!mouse_) return;
  if (!cursorStale_ && cursorGeneration_ == runtime_.generation()) return;
  cursorStale_ = false;
  cursorGeneration_ = runtime_.generation();
  bool hand = runtime_.stage().handCursorAt(*mouse_);
  if (hand == handShown_) return;
  handShown_ = hand;
  SDL_Cursor* cursor = hand ? hand_ : arrow_;
  if (cursor) SDL_SetCursor(cursor);
}

void SdlApp::toggleFullscreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    rt::debugLine(std::string("window: cannot switch full screen: ") + SDL_GetError());
}

void SdlApp::draw() {
  int w = 0, h = 0;
  presenter_->outputSize(w, h);
  if (w <= 0 || h <= 0 || !presence_.inSight) return;  // nothing to see: the damage waits until it shows again
  const rt::StageFit fit = screenFit(w, h);
  if (fit.x != fit_.x || fit.y != fit_.y) presentPending_ = true;  // the same frame, placed anew
  fit_ = fit;
  runtime_.setDeviceScale(fit.width / runtime_.stage().stageWidth(), fit.height / runtime_.stage().stageHeight());
  const rt::DamageRegion& damage = runtime_.damage();
  if (frame_.width() != fit.width || frame_.height() != fit.height) {
    frame_ = rt::BitmapData(fit.width, fit.height);
    renderer_.render(runtime_.stage(), runtime_.stageInfo().background, frame_);
    runtime_.clearDamage();
    ++framesDrawn_;
    uploadAll_ = true;
  } else if (!damage.empty()) {
    std::vector<rt::Rect> drawn = renderer_.render(runtime_.stage(), runtime_.stageInfo().background, frame_, damage);
    runtime_.clearDamage();
    ++framesDrawn_;
    if (!drawn.empty() && !uploadAll_ && presenter_->upload(frame_, drawn)) {
      for (const rt::Rect& r : drawn) pixelsUploaded_ += uint64_t(rt::area(r));
      presentPending_ = true;
    }
  }
  if (uploadAll_ && presenter_->upload(frame_)) {
    pixelsUploaded_ += uint64_t(fit.width) * uint64_t(fit.height);
    uploadAll_ = false;
    presentPending_ = true;
  }
  if (!presentPending_) return;
  presentPending_ = false;
  presenter_->present(fit, runtime_.stageInfo().bands);
  ++framesPresented_;
}

}  // namespace plat
