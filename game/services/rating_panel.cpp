/*
 * Runs the panel's buttons: frame 1 records each button's scale and hooks its press, and press
 * animates back to that record.
 */
#include "game/services/rating_panel.h"

#include "game/shell/ads.h"
#include "runtime/runtime.h"

namespace game {

morebg_7_35::morebg_7_35(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] { frame1(); });
}

void morebg_7_35::frame1() {
  Ads* root = Ads::of(*this);
  // rateBtn gets two pointer-down handlers: this one for the ratings page, and press below for the
  // animation.
  if (rt::DisplayObject* rate = childByName("rateBtn"); rate && root) root->rating.bindRateButton(*rate);
  for (const char* name : {"yes", "rateBtn", "no"}) {
    rt::DisplayObject* button = childByName(name);
    if (!button) continue;
    rest_[button] = {button->scaleX(), button->scaleY()};
    button->setFilters({});
    button->on(rt::EventType::PointerDown, this, &morebg_7_35::press);
  }
}

void morebg_7_35::press(rt::PointerEvent& e) {
  auto it = rest_.find(e.currentTarget);
  if (it == rest_.end()) return;
  rt::DisplayObject& button = *e.currentTarget;
  // The drop starts from the recorded scale, not the current one: with a rest scale of 1.0 each
  // press starts at 0.7, so quick taps cannot shrink the button step by step.
  button.setScaleX(it->second.x - kPress);
  button.setScaleY(it->second.y - kPress);
  rt::TweenTo to;
  to.scaleX = it->second.x;
  to.scaleY = it->second.y;
  runtime().tweens().start(button, to, kSpringMs, rt::Ease::BackOut);
}

}  // namespace game
