// The game's page: the frame loop, the screen canvas, one pointer stream and
// the page's lifecycle.
//
// - frame() runs from the browser's animation callback: the network watch,
//   the clock (real time, but never more than kMaxStepMs a frame, as on the
//   desktop), then drawing. The screen canvas keeps its pixels, so only the
//   runtime's damage is drawn again; all of it after a resize or a return.
// - No callback runs while nothing is due: after a frame, a timeout asks for
//   the next one when the runtime's clock next has something to do (a tick
//   with clips playing or snow falling, else the next timer; the time slept
//   is played through in one step), or, with nothing due at all, the page's
//   next event does (wake()).
// - The stage fills the canvas, which the page sizes to the stage's shape
//   scaled to fit the viewport, centred between bands of the art's band
//   colour (kestrin_stage_width, _height, _bands), at the device's pixel
//   ratio, so text stays sharp.
// - Pointer events arrive already as one stream (the page keeps only the
//   first pointer down), as fractions of the canvas.
// - Page hidden is the application's deactivate (and its stage's), shown its
//   activate; leaving the page deactivates too and writes every store.
// - A recorder (the session's journal) is told every input as it is handed to
//   the game, and the end of every frame; inputs are delivered as the headless
//   driver delivers them (posted, then everything due at that moment), so a
//   journal's replay sees them in the same order.
// - A test can hold the clock (`manual`) and move it by whole frames, so the
//   same frame can be drawn here and by the headless driver. With picture
//   answers at fixed times (rt::FixedTimePictures), the held clock also stops
//   short of an answer's time while it is still on its way, and goes on
//   (resumeClock) once it is in: a test sees it at the same frame every run.
#pragma once

#include "platform/web/web_network.h"
#include "runtime/input_recorder.h"
#include "runtime/fixed_time_pictures.h"
#include "runtime/renderer.h"
#include "runtime/runtime.h"

namespace plat {

class WebApp final : public rt::ApplicationHost {
 public:
  static constexpr double kMaxStepMs = 250;

  WebApp(rt::Runtime& runtime, rt::Graphics& graphics, WebNetworkInfo& network, rt::StoreProvider& stores);
  ~WebApp() override;

  // Once, after runtime.start(): the invoke event, then the frame loop.
  void launch();
  // Makes ahead one shape's pixels that the first whole frame at the
  // screen's size would make; false when none is left (see Renderer::prepare).
  bool prepareFrame();
  void frame(double nowMs);
  // Something from the page (an input, a load, a driver's command): a frame soon.
  void wake();

  enum class PointerKind { Down = 0, Move = 1, Up = 2 };
  void pointer(PointerKind kind, double fx, double fy, bool mouse);
  void visible(bool shown);
  void leaving();
  void resized(int width, int height);
  void backKey();
  // A key of keyboard play, by rt::Key's number; other numbers are ignored.
  void key(int code);

  // What "Report a problem" and "Move my game" use; must outlive the app.
  void setPlayerFiles(rt::PlayerFiles* files) { files_ = files; }
  // Told every input from now on; must outlive the app.
  void setRecorder(rt::InputRecorder* recorder) { recorder_ = recorder; }
  void setManualClock(bool manual) { manual_ = manual; }
  bool manualClock() const { return manual_; }
  void setFixedTimePictures(rt::FixedTimePictures* pictures) { fixedPictures_ = pictures; }
  // Move the held clock: by whole frames, or to a time (µs). False when it stopped short,
  // waiting for a picture; resumeClock() goes on to where the last advanceFrames was headed.
  bool advanceFrames(int frames);
  bool moveClockTo(int64_t timeUs);
  bool resumeClock();
  // Draws the whole screen `times` times over, changed or not (for measuring).
  void redraw(int times);
  // The page added fonts (a language's CJK faces, loaded when it came into
  // use): every text is drawn again with them.
  void fontsArrived();

  // rt::ApplicationHost
  void exit() override;
  void setKeepAwake(bool on) override;
  rt::PlayerFiles* playerFiles() override { return files_; }

  rt::Runtime& runtime() { return runtime_; }
  WebNetworkInfo& network() { return network_; }
  uint64_t framesDrawn() const { return framesDrawn_; }

 private:
  void setActive(bool active);
  void raise(const std::vector<rt::AppEvent>& events);
  void draw();
  void deliverNow();
  void requestFrame();
  void planNextFrame();
  static int animationFrame(double timeMs, void* app);
  static void sleepOver(void* app);

  rt::Runtime& runtime_;
  rt::Renderer renderer_;
  WebNetworkInfo& network_;
  rt::StoreProvider& stores_;
  int screen_ = 0;
  int width_ = 0, height_ = 0;
  bool wholePending_ = true;
  std::string pageLanguage_;  // the text language the page was last told of
  uint64_t framesDrawn_ = 0;
  bool launched_ = false;
  double lastClock_ = -1;
  bool frameRequested_ = false;
  long sleepTimer_ = 0;
  double slept_ = 0;  // ms the page chose to sleep before this frame: played through
  bool active_ = true;
  bool manual_ = false;
  rt::FixedTimePictures* fixedPictures_ = nullptr;
  rt::InputRecorder* recorder_ = nullptr;
  rt::PlayerFiles* files_ = nullptr;
  int64_t clockTarget_ = 0;
  bool mouseOver_ = false;
  rt::Point mouse_;
  bool handShown_ = false;
};

// The app the page's callbacks reach; set while one exists.
WebApp* currentWebApp();

}  // namespace plat
