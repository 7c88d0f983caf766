// The desktop window and its main loop.
//
// - The stage keeps its shape: scaled alike on both axes to fit the window,
//   centred, with bands in the art's band colour (rt::StageFit); drawn by
//   rt::Renderer into a bitmap at its pixel size on screen, so text stays
//   sharp on a high-density screen. Pointers map back through the same fit.
//   Only the runtime's damage is drawn into the kept frame and uploaded; a
//   still screen draws, uploads and presents nothing. A GPU shows the frame
//   through a streaming texture (SDL presents a renderer's output whole);
//   where drawing is in software anyway (no GPU, or GL that a CPU
//   rasterises) the frame's damaged rectangles go straight to the window's
//   surface and only they are sent to the screen.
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
//   closing the window its exiting event, then the loop ends. A lifecycle
//   event is delivered whole (with everything it sets off at that time) before
//   the next input, as the headless driver delivers it.
// - Given a recorder, every input is told to it as the stage or the
//   application receives it, so that the session can be played again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/window_events.h"
#include "runtime/bitmap_data.h"
#include "runtime/input_recorder.h"
#include "runtime/renderer.h"
#include "runtime/runtime.h"
#include "runtime/stage_fit.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace plat {

class LinuxNetworkInfo;

// How frames reach the window.
enum class SdlPresent {
  Auto,     // the window's surface when the renderer would draw in software, else a texture
  Texture,  // a streaming texture copied to the stage's place, presented whole
  Surface,  // the window's surface, its damaged rectangles sent on their own
};

// Shows finished frames in a window, at the stage's place, the rest of the
// output in the band colour: through a streaming texture at the frame's size
// (owning the SDL renderer), or the window's own surface.
class SdlPresenter {
 public:
  // nullptr with `error` set when the window can be drawn into neither way.
  static std::unique_ptr<SdlPresenter> create(SDL_Window* window, bool vsync, SdlPresent how, std::string& error);
  ~SdlPresenter();
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;

  // The window's size in pixels (frames have the stage's fitted size inside it).
  void outputSize(int& width, int& height) const;
  // Takes the frame's pixels for the next present: into the texture (remade,
  // and filled whole, when the size changed), or, on the surface, the frame
  // and its rectangles to send; `rects` (whole device pixels) limits it to those.
  bool upload(const rt::BitmapData& frame, const std::vector<rt::Rect>& rects = {});
  // Fills the window with `bands`, copies the texture to the fit's rectangle
  // and presents it; on the surface, sends only the uploaded rectangles at
  // the fit's place (all of the window when nothing was, as after an expose).
  void present(const rt::StageFit& fit, const rt::Color& bands);
  bool onSurface() const { return !renderer_; }

 private:
  SdlPresenter(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  void presentSurface(const rt::StageFit& fit, const rt::Color& bands);
  SDL_Window* window_;
  SDL_Renderer* renderer_;  // nullptr: the window's surface
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  // The surface's next present: the frame, and its rectangles uploaded since the last.
  const rt::BitmapData* frame_ = nullptr;
  std::vector<rt::Rect> sent_;
  bool sendWhole_ = true;
};

struct SdlAppOptions {
  std::string title = "Kestrin";
  int width = 0, height = 0;  // the window's first size; 0: the stage's
  bool vsync = true;
  SdlPresent present = SdlPresent::Auto;
  LinuxNetworkInfo* network = nullptr;  // pumped once a frame when given
  std::function<double()> clockMs;      // real time in ms; empty: SDL's counter
  rt::InputRecorder* recorder = nullptr;  // told every input; must outlive the app
  // Moves the game's clock by a frame's real time; empty: the runtime moves by it at once.
  std::function<void(double ms)> moveClock;
  // Only shows the game (a journal plays it): the player's pointer, keys and focus do not reach it.
  bool watchOnly = false;
  rt::PlayerFiles* playerFiles = nullptr;  // reports and saved games as files; must outlive the app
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
  rt::PlayerFiles* playerFiles() override { return options_.playerFiles; }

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
  void pointer(rt::PointerPhase phase, rt::Point p);
  void key(rt::Key k);
  void raise(const std::vector<rt::AppEvent>& events);
  rt::Point fromWindow(int x, int y) const;
  // The stage's place in an output of this many pixels.
  rt::StageFit screenFit(int width, int height) const;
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
  rt::StageFit fit_;  // where the last frame was shown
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
