#include "game/hotspots/symbol63copy_725.h"

#include "game/hotspots/pick_up_setup.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {

Symbol63copy_725::Symbol63copy_725(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    show("mm1", false);
    if (MyVar::eduki1_hit) return gotoAndStop("a3");
    arm("w2", [this] {
      if (!holding(47)) return wrongTap();
      MyVar::eduki1_hit = true;
      disarm("w2");
      consume();
      inputOff();
      gotoAndPlay(2);
    });
  });
  addFrameScript(15, [this] { inputOn(); });
  addFrameScript(16, [this] {
    stop();
    setUpPickUps(*this, 16);  // the first head; once taken the clip goes on to "a4"
  });
  addFrameScript(17, [this] {
    stop();
    show("mm1", false);
    if (MyVar::eduki2_hit) return gotoAndStop("a5");
    arm("w3", [this] {
      if (!holding(47)) return wrongTap();
      disarm("w3");
      MyVar::eduki2_hit = true;
      consume();
      inputOff();
      gotoAndPlay("a4");  // already on "a4": it plays on
    });
  });
  addFrameScript(33, [this] { inputOn(); });
  addFrameScript(34, [this] {
    stop();
    setUpPickUps(*this, 34);
  });
}

void Symbol63copy_725::wrongTap() {
  if (holdingAny())
    if (Ads* r = root()) refusalSound(*r, Refusal::WrongItem);
  if (rt::MovieClip* answer = part("mm1")) {
    answer->setVisible(true);
    answer->gotoAndPlay(2);
  }
}

}  // namespace game
