/*
 * Waits for its first frame to hook up the click, then passes each click to the root's sound
 * settings, which own the slide.
 */
#include "game/ui/menu_close.h"

#include "game/shell/ads.h"

namespace game {

sytrhujcopy3_927::sytrhujcopy3_927(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] {
    setButtonMode(true);
    on(rt::EventType::Click, this, &sytrhujcopy3_927::onClick);
  });
}

void sytrhujcopy3_927::onClick(rt::PointerEvent&) {
  if (Ads* root = Ads::of(*this)) root->sound.menuTween();
}

}  // namespace game
