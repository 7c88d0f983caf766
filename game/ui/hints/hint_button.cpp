/*
 * Wires the child face on frame 1 and turns its click into a jump of the root's panel, with the
 * target page taken from the row given at construction.
 */
#include "game/ui/hints/hint_button.h"

#include "game/shell/ads.h"
#include "runtime/log.h"

namespace game {

// The row is kept by reference, so it must outlive the button; rows of kHintPages do.
HintButton::HintButton(rt::Runtime& runtime, const rt::Symbol& symbol, const HintPageRow& row)
    : MovieClip(runtime, symbol), row_(row) {
  addFrameScript(1, [this] { frame1(); });
}

void HintButton::frame1() {
  stop();
  rt::DisplayObject* face = childByName("mc");
  if (!face) {
    rt::debugLine(std::string("hints: ") + row_.symbol + " has no mc");
    return;
  }
  face->setButtonMode(true);
  face->setTabEnabled(false);
  face->on(rt::EventType::Click, this, &HintButton::onClick);
}

void HintButton::onClick(rt::PointerEvent&) {
  Ads* root = Ads::of(*this);
  if (!root) return;
  // For example, the row of Symbol507copy49_149 sends the panel to frame 22.
  if (rt::MovieClip* panel = root->clip("panel1")) panel->gotoAndStop(row_.page);
}

}  // namespace game
