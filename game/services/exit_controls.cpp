/*
 * Hooks the two leaving controls to their clicks once each clip's first frame runs, and switches
 * input on for the promotion clip. One exit calls the application directly; the other goes through
 * the root, whose nExitFun saves first.
 */
#include "game/services/exit_controls.h"

#include "game/shell/ads.h"
#include "runtime/runtime.h"

namespace game {

Symbol1copy41_39::Symbol1copy41_39(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] {
    // The child is looked up in the frame script, and a clip without it gets no handler.
    if (rt::DisplayObject* ok = childByName("okBtn")) {
      ok->setButtonMode(true);
      ok->on(rt::EventType::Click, this, &Symbol1copy41_39::ok);
    }
  });
}

void Symbol1copy41_39::ok(rt::PointerEvent&) { runtime().application().exit(); }

Symbol224_496::Symbol224_496(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] {
    if (rt::DisplayObject* dm = childByName("dm")) {
      dm->setVisible(true);
      dm->setButtonMode(true);
      dm->on(rt::EventType::Click, this, &Symbol224_496::saveAndExit);
    }
  });
}

void Symbol224_496::saveAndExit(rt::PointerEvent&) {
  if (Ads* root = Ads::of(*this)) root->nExitFun();
}

gamepromo_85::gamepromo_85(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] {
    setMouseEnabled(true);
    setMouseChildren(true);
  });
}

}  // namespace game
