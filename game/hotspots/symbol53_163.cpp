#include "game/hotspots/symbol53_163.h"

#include "game/state/my_var.h"

namespace game {
namespace {
constexpr int kWrapperLevels = 3;  // area, zoom container, zoom wrapper
}

Symbol53_163::Symbol53_163(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  auto zoomBack = [this](bool on) {
    if (rt::DisplayObject* back = zoomBackButton(kWrapperLevels)) back->setVisible(on);
  };
  addFrameScript(1, [this, zoomBack] {
    stop();
    if (MyVar::robert) return gotoAndStop("a4");
    arm("w2", [this, zoomBack] {
      zoomBack(false);
      gotoAndPlay(2);
    });
  });
  // The close-up: its lock plays this clip from frame 3 when solved.
  addFrameScript(2, [this, zoomBack] {
    stop();
    arm("Down_btn", [this, zoomBack] {
      zoomBack(true);
      gotoAndStop(1);
    });
  });
  addFrameScript(3, [zoomBack] { zoomBack(true); });
  addFrameScript(5, [this] { inputOn(); });  // the lock turned it off
  addFrameScript(6, [this] {
    stop();
    if (MyVar::vall_hit) return gotoAndStop("a3");
    armUse("w3", 68, MyVar::vall_hit, [this] { gotoAndPlay("a5"); });
  });
  addFrameScript(32, [this] { inputOn(); });
  addFrameScript(33, [this] { stop(); });
}

}  // namespace game
