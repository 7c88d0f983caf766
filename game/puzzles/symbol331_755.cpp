#include "game/puzzles/symbol331_755.h"

#include <algorithm>
#include <cstring>

#include "game/progress/clip_steps.h"
#include "game/puzzles/input_hold.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"

namespace game {
namespace {
constexpr double kBlinkMs = 500;
constexpr double kHandOverMs = 600;
// Pad: 1 normal, 2 lit. Targets: 2 normal, 1 lit.
constexpr int kPadNormal = 1, kPadLit = 2;
constexpr int kTargetNormal = 2, kTargetLit = 1;
}  // namespace

const std::vector<progress::Step>& Symbol331_755::steps() {
  using K = progress::Kind;
  // The marks in order, from the pad; each blink ends before the next stroke.
  std::vector<std::string> strokes;
  for (const Mark& m : kMarks) {
    strokes.push_back(std::string("drag m1 ") + m.target);
    strokes.push_back("wait " + std::to_string(int(&m == &kMarks.back() ? kHandOverMs : kBlinkMs)));
  }
  static const std::vector<progress::Step> rows = {
      {.kind = K::Use, .clip = kSymbol, .target = "w2", .item = 38, .sets = {"screwdriver_hit"}, .consumes = {38}},
      {.kind = K::Drag, .clip = kSymbol, .needs = {"hint6"}, .sets = {"done1"}, .moves = strokes},
  };
  return rows;
}

Symbol331_755::Symbol331_755(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] { clickfun2(); });
  addFrameScript(2, [this] { setUpBoard(); });
}

void Symbol331_755::clickfun2() {
  stop();
  const progress::Step& spanner = steps()[0];
  if (progress::hitFlag(spanner)) {
    gotoAndStop(2);
    return;
  }
  arm(spanner.target, [this] { w2_fun11(); });
}

void Symbol331_755::w2_fun11() {
  const progress::Step& spanner = steps()[0];
  if (!holding(spanner.item)) return refuseHeld();
  progress::hitFlag(spanner) = true;
  consume();
  gotoAndPlay(2);  // frame 2 stops at once
}

void Symbol331_755::setUpBoard() {
  stop();
  show("mm", MyVar::hint6);
  if (rt::MovieClip* pad = part("m1")) pad->gotoAndStop(kPadNormal);
  for (const char* target : kPartners)
    if (rt::MovieClip* t = part(target)) t->gotoAndStop(kTargetNormal);
  touches_ = 0;
  locked_ = false;
  marks_ = {};
  MoveFun1();
}

void Symbol331_755::MoveFun1() {
  rt::MovieClip* pad = part("m1");
  if (!pad) return;
  pad->setButtonMode(true);
  pad->setTabEnabled(false);
  pad->on(rt::EventType::PointerDown, this, &Symbol331_755::fun1);
  // From the keyboard: Enter on the pad picks the ball up, Enter on a target drops it there.
  std::vector<rt::Handle<rt::DisplayObject>> targets;
  for (const char* name : kPartners)
    if (rt::DisplayObject* t = childByName(name)) targets.push_back(t->handle());
  runtime().keyboard().offerDrag(*pad, std::move(targets));
}

// Listens on the stage, not on the pad, so moves and the release still arrive once the pointer has
// left `m1`. following_ tells destroy() whether there are listeners to take off.
void Symbol331_755::follow(bool on) {
  following_ = on;
  rt::Stage& stage = runtime().stage();
  if (on) {
    stage.on(rt::EventType::PointerMove, this, &Symbol331_755::ms_mov);
    stage.on(rt::EventType::PointerUp, this, &Symbol331_755::ms_up);
  } else {
    stage.off(rt::EventType::PointerMove, this, &Symbol331_755::ms_mov);
    stage.off(rt::EventType::PointerUp, this, &Symbol331_755::ms_up);
  }
}

void Symbol331_755::fun1(rt::PointerEvent&) {
  // A press starts a new drag even when the last one's release never came
  // (it went to another window): that drag is over.
  locked_ = false;
  rt::DisplayObject* ball = childByName("ball");
  rt::DisplayObject* pad = childByName("m1");
  if (ball && pad) ball->setPosition(pad->x(), pad->y());
  follow(true);
}

void Symbol331_755::ms_mov(rt::PointerEvent& e) {
  rt::DisplayObject* ball = childByName("ball");
  if (!ball) return;
  // The event carries stage coordinates, while the ball's position is relative to this clip.
  rt::Point p = globalToLocal(e.stagePoint);
  ball->setPosition(p.x, p.y);
  // After a hit the ball still moves but tests nothing more until a release or a new press, so one
  // drag adds at most one touch.
  if (locked_) return;
  for (size_t i = 0; i < kPartners.size(); ++i) {
    rt::DisplayObject* target = childByName(kPartners[i]);
    if (!target || !ball->hitTestObject(*target)) continue;
    ++touches_;
    locked_ = true;
    touch(int(i));
    return;
  }
}

void Symbol331_755::ms_up(rt::PointerEvent&) {
  locked_ = false;
  follow(false);
}

void Symbol331_755::touch(int partner) {
  const char* name = kPartners[size_t(partner)];
  rt::MovieClip* target = part(name);
  if (target && target->currentFrame() == kTargetNormal) {
    // m2 has two entries, so the count decides which one it sets: m2, m5, m3, m2 as touches 1 to 4
    // fill marks_[0] to marks_[3]. An m4 among those four uses up a count and leaves a mark unset.
    for (size_t m = 0; m < kMarks.size(); ++m)
      if (std::strcmp(kMarks[m].target, name) == 0 && kMarks[m].count == touches_) marks_[m] = true;
    if (rt::MovieClip* pad = part("m1")) pad->gotoAndStop(kPadLit);
    target->gotoAndStop(kTargetLit);
    runtime().clearTimeout(blinkTimer_);
    blinkTimer_ = holdInput(*this, kBlinkMs, [this, name] {
      blinkTimer_ = 0;
      if (rt::MovieClip* p = part("m1")) p->gotoAndStop(kPadNormal);
      if (rt::MovieClip* t = part(name)) t->gotoAndStop(kTargetNormal);
    });
  }
  checkfun();
}

void Symbol331_755::checkfun() {
  if (touches_ < 4) return;
  bool allMarks = std::all_of(marks_.begin(), marks_.end(), [](bool m) { return m; });
  if (!allMarks || !MyVar::hint6) return startAgain(allMarks ? Refusal::NotYet : Refusal::WrongItem);
  follow(false);
  progress::hitFlag(steps()[1]) = true;
  if (Ads* r = root()) r->sound.playSound(sounds::kSolved);
  holdInput(*this, kHandOverMs, [this] {
    if (auto* holder = dynamic_cast<rt::MovieClip*>(parent())) holder->gotoAndStop(3);
  });
}

void Symbol331_755::startAgain(Refusal why) {
  // Four touches that are not the answer can never become it: the board says
  // so and starts afresh, the ball back on the pad, once the last blink is over.
  follow(false);
  touches_ = 0;
  marks_ = {};
  if (rt::DisplayObject* ball = childByName("ball"))
    if (rt::DisplayObject* pad = childByName("m1")) ball->setPosition(pad->x(), pad->y());
  refuse(why);
}

void Symbol331_755::destroy() {
  // The stage outlives the board: leave no listener of ours on it.
  if (following_) follow(false);
  HotspotClip::destroy();
}

}  // namespace game
