#include "game/ui/presentation/final_sequence.h"

#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/container.h"
#include "runtime/runtime.h"
#include "runtime/tween.h"

namespace game {
namespace {
constexpr int kGateWrapperLevels = 3;  // the gate's look, the zoom container, the zoom wrapper
constexpr int kHandleId = 68;
// The room controls over the picture: the clock and its ad-break line, the
// help and settings buttons, the (now empty) bar.
constexpr const char* kHud[] = {"tmt", "adbreak", "txt1", "walk_btn", "mute_btn", "pannals"};
constexpr double kHudFadeMs = 600;
}  // namespace

Symbol185_872::Symbol185_872(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] { frame1(); });
  addFrameScript(kStartFrame, [this] { start(); });
  addFrameScript(kInputOnFrame, [this] {
    if (Ads* root = Ads::of(*this)) root->EnabledFunc();
  });
  addFrameScript(kEndFrame, [this] {
    stop();
    if (Ads* root = Ads::of(*this)) root->goRoom("finalpages");
  });
}

void Symbol185_872::frame1() {
  stop();
  // Comes before the early returns below, so the handle matches its taken flag on each path.
  setUpHandle();
  Ads* root = Ads::of(*this);
  if (MyVar::val1_hit) {
    // Only a save from before this build can hold it here: the score is what is left to show.
    if (root) root->goRoom("finalpages");
    return;
  }
  if (!MyVar::vall_hit) return;
  // Set before playing, so a later run of frame 1 takes the branch above and does not start the
  // sequence twice.
  MyVar::val1_hit = true;
  if (root) root->DisabledFunc();
  gotoAndPlay(kStartFrame);
}

void Symbol185_872::setUpHandle() {
  rt::DisplayObject* val = childByName("val");
  if (!val) return;
  val->setTabEnabled(false);
  if (MyVar::val_taken) {
    val->setVisible(false);
    val->setButtonMode(false);
    return;
  }
  val->setButtonMode(true);
  val->on(rt::EventType::PointerDown, this, &Symbol185_872::takeHandle);
}

void Symbol185_872::takeHandle(rt::PointerEvent&) {
  rt::DisplayObject* val = childByName("val");
  if (!val) return;
  MyVar::val_taken = true;
  val->off(rt::EventType::PointerDown, this, &Symbol185_872::takeHandle);
  val->setButtonMode(false);
  if (Ads* root = Ads::of(*this)) {
    root->inventory.eff(*val);
    root->inventory.subtakeInv(kHandleId);
  } else {
    val->setVisible(false);
  }
}

void Symbol185_872::start() {
  Ads* root = Ads::of(*this);
  if (!root) return;
  root->inventory.allremovedfuns();
  root->DisabledFunc();
  rt::Container* wrapper = parent();
  for (int level = 1; wrapper && level < kGateWrapperLevels; ++level) wrapper = wrapper->parent();
  if (wrapper)
    if (rt::DisplayObject* back = wrapper->childByName("Down_btn")) back->setVisible(false);
  fadeHud(*root);
}

void Symbol185_872::fadeHud(Ads& root) {
  // The escape fills the screen: the room controls fade out and, gone, take no taps.
  for (const char* name : kHud) {
    rt::DisplayObject* o = root.childByName(name);
    if (!o) continue;
    o->setMouseEnabled(false);
    if (auto* c = dynamic_cast<rt::Container*>(o)) c->setMouseChildren(false);
    runtime().tweens().start(*o, {.alpha = 0}, kHudFadeMs, rt::Ease::QuadOut, [h = o->handle()] {
      if (rt::DisplayObject* gone = h.get()) gone->setVisible(false);
    });
  }
}

}  // namespace game
