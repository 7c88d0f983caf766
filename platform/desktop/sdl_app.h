// The desktop window and its main loop.
//
// - The stage is stretched to fill the window exactly (no bars, aspect ratio
//   ignored), drawn by rt::Renderer into a bitmap at the window's pixel size
//   so text stays sharp on a high-density screen, and shown through a
//   streaming texture. Only the runtime's damage is drawn into the kept
//   frame and uploaded; a still screen draws, uploads and presents nothing.
//   The whole frame is drawn when the window's size changed, uploaded again
//   when the texture was lost, and presented again when the window was exposed.
// - step() is one display frame (events, network, clock, drawing); run() calls
//   it once per display refresh. A browser build calls step() from its
//   animation callback instead, so nothing in it may block.
// - The runtime's clock follows real time, but one frame never moves it by more
//   than kMaxStepMs: after a stall or a suspend the game goes on where it
//   was instead of fast-forwarding.
// - Mouse and touch reach the stage as one pointer: the mouse events SDL makes
//   up from touches are dropped, and only the first finger down counts.
// - Window focus and visibility become the application's activate and
//   deactivate events (window_events.h); Escape and the back key its back key;
//   closing the window its exiting event, then the loop ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/window_events.h"
#include "runtime/bitmap_data.h"
#include "runtime/renderer.h"
#include "runtime/runtime.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace plat {

class LinuxNetworkInfo;

// How frames reach the window.
enum class SdlPresent {
  Auto,      // the window's surface when the renderer would draw in software, else a texture
  Texture,   // a streaming texture copied over the whole output, presented whole
  Surface,   // the window's surface, its damaged rectangles sent on their own
};

// Shows finished frames in a window: a streaming texture at the frame's
// size copied over the whole output (owning the SDL renderer), or the
// window's own surface.
class SdlPresenter {
 public:
  // nullptr with `error` set when the window can be drawn into neither way.
  static std::unique_ptr<SdlPresenter> create(SDL_Window* window, bool vsync, SdlPresent how, std::string& error);
  ~SdlPresenter();
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;

  // The size frames should have: the window's size in pixels.
  void outputSize(int& width, int& height) const;
  // Puts the frame's pixels into the texture or surface (remade, and filled
  // whole, when the size changed); `rects` (whole device pixels) limits it to those.
  bool upload(const rt::BitmapData& frame, const std::vector<rt::Rect>& rects = {});
  // Shows what was uploaded since the last present: the texture copied over
  // the whole window, or the surface's uploaded rectangles (all of it when
  // nothing was, as after an expose).
  void present();
  bool onSurface() const { return !renderer_; }

 private:
  SdlPresenter(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  bool uploadToSurface(const rt::BitmapData& frame, const std::vector<rt::Rect>& rects);
  SDL_Window* window_;
  SDL_Renderer* renderer_;  // nullptr: the window's surface
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  std::vector<rt::Rect> sent_;  // the surface's rectangles uploaded since the last present
  bool sendWhole_ = true;
};

struct SdlAppOptions {
  std::string title = "Kestrin";
  int width = 0, height = 0;  // the window's first size; 0: the stage's
  bool vsync = true;
  SdlPresent present = SdlPresent::Auto;
  LinuxNetworkInfo* network = nullptr;  // pumped once a frame when given
  std::function<double()> clockMs;      // real time in ms; empty: SDL's counter
};

class SdlApp final : public rt::ApplicationHost {
 public:
  static constexpr double kMaxStepMs = 250;

  // Starts SDL's video, opens the window and becomes the application's host
  // (the runtime must outlive the app).
  // nullptr with `error` set when there is no display or no window.
  static std::unique_ptr<SdlApp> create(rt::Runtime& runtime, rt::Graphics& graphics, SdlAppOptions options,
                                        std::string& error);
  ~SdlApp() override;
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  // Once, after runtime.start(): the invoke event, and the clock starts here.
  void launch();
  // One display frame. False once the run is over (the window closed or the
  // game asked to exit); everything of this frame has been delivered by then.
  bool step();
  // The desktop loop: step() once per display refresh until it says stop.
  void run();

  // rt::ApplicationHost
  void exit() override { exitRequested_ = true; }
  void setKeepAwake(bool on) override;

  SDL_Window* window() const { return window_; }
  const rt::BitmapData& frame() const { return frame_; }
  uint64_t framesDrawn() const { return framesDrawn_; }
  uint64_t framesPresented() const { return framesPresented_; }
  uint64_t pixelsUploaded() const { return pixelsUploaded_; }
  bool handCursorShown() const { return handShown_; }

 private:
  SdlApp(rt::Runtime& runtime, rt::Graphics& graphics, SdlAppOptions options);
  void handle(const SDL_Event& event);
  void handleWindowEvent(uint8_t event);
  void requestClose();
  rt::Point fromWindow(int x, int y) const;
  void mouseAt(rt::Point p);
  void updateCursor();
  void toggleFullscreen();
  void draw();

  rt::Runtime& runtime_;
  rt::Renderer renderer_;
  SdlAppOptions options_;
  SDL_Window* window_ = nullptr;
  uint32_t windowId_ = 0;
  std::unique_ptr<SdlPresenter> presenter_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool videoStarted_ = false;
  bool hosting_ = false;

  rt::BitmapData frame_;
  uint64_t framesDrawn_ = 0, framesPresented_ = 0, pixelsUploaded_ = 0;
  bool uploadAll_ = false;  // the texture lost what it held
  bool presentPending_ = false;

  WindowPresence presence_;
  double lastClock_ = 0;

  // The one pointer: the left mouse button or the first finger, never both.
  enum class Pointer { None, Mouse, Finger };
  Pointer pointer_ = Pointer::None;
  int64_t fingerTouch_ = 0, fingerId_ = 0;
  std::optional<rt::Point> mouse_;  // where the mouse is over the window
  bool cursorStale_ = false;
  uint64_t cursorGeneration_ = 0;
  bool handShown_ = false;

  bool closing_ = false;
  bool exitRequested_ = false;
};

}  // namespace plat
