/*
 * Makes the clip its own click target when frame 1 runs; the click then works through the root
 * clip, and does nothing if there is no root.
 */
#include "game/ui/hints/hint_back_button.h"

#include "game/shell/ads.h"

namespace game {

Symbol3copy2_471::Symbol3copy2_471(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] {
    setButtonMode(true);
    setTabEnabled(false);
    on(rt::EventType::Click, this, &Symbol3copy2_471::onClick);
  });
}

void Symbol3copy2_471::onClick(rt::PointerEvent&) {
  Ads* root = Ads::of(*this);
  if (!root) return;
  // Comes before the panel lookup, so the selection is dropped even when no panel is found.
  root->inventory.prev();
  if (rt::MovieClip* panel = root->clip("panel1")) panel->gotoAndStop(1);
}

}  // namespace game
