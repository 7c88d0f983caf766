/*
 * Handles the number locks: wheels advance a frame per tap until every one shows its solution
 * frame, then the solved flag is set and, after a delay, open() runs. LockClip holds that shared
 * path; the subclasses wire it to their frames and differ in what open() does: play on to the
 * reward, hand the zoom back, or let the parent clip play on. The solved flag is the lasting
 * state, and the frame scripts read it to decide whether the wheels are armed at all.
 */
#include "game/puzzles/lock_clip.h"

#include <algorithm>
#include <memory>
#include <string>

#include "game/hotspots/pick_up_setup.h"
#include "game/inventory/combination_hooks.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"

namespace game {

LockClip::LockClip(rt::Runtime& runtime, const rt::Symbol& symbol, const LockRow& row)
    : HotspotClip(runtime, symbol), row_(row) {}

bool LockClip::solved() const { return MyVar::flag(row_.solved); }

bool LockClip::restSolved() {
  if (!solved()) return false;
  gotoAndStop("a3");
  return true;
}

void LockClip::NumberFun() {
  for (int n = 1; n <= row_.wheels(); ++n) {
    show(wheelName(n), true);
    arm(wheelName(n), [this, n] { FunCall(n); });
  }
}

void LockClip::FunCall(int n) {
  rt::MovieClip* w = wheel(n);
  if (!w) return;
  const int was = w->currentFrame();
  // The next frame is capped at the last one: on a wheel of 10 frames, a tap at 4 asks for 5 and a
  // tap at 10 asks for 10 again. The sound plays only if the frame really changed.
  w->gotoAndStop(std::min(was + 1, w->totalFrames()));
  if (w->currentFrame() != was)
    if (Ads* r = root()) r->sound.playSound(sounds::kWheel);
  NumberFunDone();
}

void LockClip::NumberFunDone() {
  for (int n = 1; n <= row_.wheels(); ++n) {
    rt::MovieClip* w = wheel(n);
    // row_.solution counts from 0 and wheels from 1. A missing wheel means the code can never
    // match.
    if (!w || w->currentFrame() != row_.solution[size_t(n - 1)]) return;
  }
  // The right code before its clue was seen: the wheels shake, and stay as they are.
  if (!row_.ready()) return refuse(Refusal::NotYet, wheelNames());
  inputOff();
  if (row_.clearsClue)
    if (Ads* r = root()) combine(*r, Hook::cluefun);
  for (int n = 1; n <= row_.wheels(); ++n) disarm(wheelName(n));
  // Set before the delay, not in open(), so a lock built again in the meantime already counts as
  // solved.
  MyVar::setFlag(row_.solved, true);
  rt::Handle<LockClip> self = handle<LockClip>();
  runtime().setTimeout(kOpeningDelayMs, [self] {
    LockClip* lock = self.get();
    if (!lock) return;
    if (Ads* r = lock->root()) r->sound.playSound(sounds::kSolved);
    lock->open();
  });
}

std::vector<std::string> LockClip::wheelNames() const {
  std::vector<std::string> names;
  for (int n = 1; n <= row_.wheels(); ++n) names.push_back(wheelName(n));
  return names;
}

void LockClip::offerRewards() {
  stop();
  setUpPickUps(*this, row_.rewardFrame());
}

CloseUpLock::CloseUpLock(rt::Runtime& runtime, const rt::Symbol& symbol, const LockRow& r)
    : LockClip(runtime, symbol, r) {
  addFrameScript(1, [this] {
    stop();
    // Frames 1 and 2 both test this before arming anything, so a solved lock goes to its rest
    // frame with no wheel or zoom handler set.
    if (restSolved()) return;
    clickfun2();
  });
  addFrameScript(2, [this] {
    stop();
    if (restSolved()) return;
    NumberFun();
    arm("Down_btn", [this] { Down_btn_fun(); });
  });
  addFrameScript(row().inputOffFrame, [this] { inputOff(); });
  addFrameScript(row().inputOnFrame, [this] { inputOn(); });
  addFrameScript(row().endFrame, [this] { offerRewards(); });
}

void CloseUpLock::clickfun2() { arm("w2", [this] { w2_fun11(); }); }

void CloseUpLock::w2_fun11() {
  if (Ads* r = root()) r->sound.playSound(sounds::kZoomIn);
  // While the wheels are up, the lock's own Down_btn leads out, so the outer back button is
  // hidden. Both ways out, Down_btn_fun and open, must show it again.
  showZoomBack(false);
  gotoAndPlay(2);
}

void CloseUpLock::Down_btn_fun() {
  if (Ads* r = root()) r->sound.playSound(sounds::kZoomOut);
  showZoomBack(true);
  gotoAndStop(1);
}

void CloseUpLock::showZoomBack(bool on) const {
  if (rt::DisplayObject* back = zoomBackButton(row().wrapperLevels)) back->setVisible(on);
}

void CloseUpLock::open() {
  showZoomBack(true);
  gotoAndPlay(3);
}

AreaLock::AreaLock(rt::Runtime& runtime, const rt::Symbol& symbol, const LockRow& r) : LockClip(runtime, symbol, r) {
  addFrameScript(1, [this] {
    stop();
    // Goes past frame 3, whose script hands the zoom back; that belongs only to the moment of
    // solving, when open() plays it.
    if (solved()) gotoAndStop(4);
  });
  addFrameScript(2, [this] {
    if (row().clueShownBy) show("mm", MyVar::flag(row().clueShownBy));
    stop();
    if (restSolved()) return;
    NumberFun();
  });
  addFrameScript(3, [this] {
    stop();
    handBack();
  });
  addFrameScript(kAreaRewardFrame, [this] { offerRewards(); });
}

void AreaLock::open() {
  // Undoes the inputOff of NumberFunDone; this class has no input frames of its own to do so.
  inputOn();
  gotoAndPlay(3);
}

SocketStageLock::SocketStageLock(rt::Runtime& runtime, const rt::Symbol& symbol, const LockRow& r)
    : LockClip(runtime, symbol, r) {
  // Only a symbol that also has a socket row gets a Socket. The lock owns it, and the frame script
  // builds it when its frame is reached.
  if (const SocketRow* socket = socketRow(r.symbol)) {
    socket_ = std::make_unique<Socket>(*this, *socket);
    addFrameScript(socket->frame, [this] { socket_->build(); });
  }
  addFrameScript(2, [this] {
    stop();
    if (!solved()) NumberFun();
  });
}

void SocketStageLock::open() {
  // The result is shown by the parent, which plays on from its frame 3; if the parent is not a
  // movie clip, nothing happens.
  if (auto* holder = dynamic_cast<rt::MovieClip*>(parent())) holder->gotoAndPlay(3);
}

}  // namespace game
