#include "game/hotspots/symbol53_163.h"

#include "game/progress/clip_steps.h"
#include "game/state/my_var.h"

namespace game {
namespace {
constexpr int kWrapperLevels = 3;  // area, zoom container, zoom wrapper
}

const std::vector<progress::Step>& Symbol53_163::steps() {
  using K = progress::Kind;
  static const std::vector<progress::Step> rows = {
      // Frame 6 comes after the exit panel's lock (it sets "robert").
      {.kind = K::Use, .clip = kSymbol, .target = "w3", .item = 68, .frame = 6, .needs = {"robert"},
       .sets = {"vall_hit"}, .consumes = {68}},
  };
  return rows;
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
    const progress::Step& valve = steps()[0];
    if (progress::hitFlag(valve)) return gotoAndStop("a3");
    armUse(valve.target, valve.item, progress::hitFlag(valve), [this] { gotoAndPlay("a5"); });
  });
  addFrameScript(32, [this] { inputOn(); });
  addFrameScript(33, [this] { stop(); });
}

}  // namespace game
