#include "game/hotspots/symbol66_686.h"

#include "game/progress/clip_steps.h"
#include "game/state/my_var.h"

namespace game {

const std::vector<progress::Step>& Symbol66_686::steps() {
  using K = progress::Kind;
  static const std::vector<progress::Step> rows = {
      {.kind = K::Use, .clip = kSymbol, .target = "w2", .item = 67, .sets = {"cloth_hit"}, .consumes = {67}},
      // The valve handle fitted in the Hall ("vall_hit") is tested on every entry here.
      {.kind = K::Look, .clip = kSymbol, .frame = 58, .needs = {"cloth_hit", "vall_hit"}, .sets = {"reach"},
       .words = "step.mirror"},
  };
  return rows;
}

Symbol66_686::Symbol66_686(rt::Runtime& runtime, const rt::Symbol& symbol) : HotspotClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    const progress::Step& cloth = steps()[0];
    if (progress::hitFlag(cloth)) return gotoAndStop("a3");
    armUse(cloth.target, cloth.item, progress::hitFlag(cloth), [this] { gotoAndPlay(2); });
  });
  addFrameScript(57, [this] { inputOn(); });
  // Tested on every entry: once the valve is in, each visit replays the clouding.
  addFrameScript(58, [this] {
    stop();
    if (!MyVar::vall_hit) return;
    progress::hitFlag(steps()[1]) = true;
    gotoAndPlay("a4");
  });
  addFrameScript(59, [this] { inputOff(); });
  addFrameScript(76, [this] { inputOn(); });
  addFrameScript(77, [this] { stop(); });
}

}  // namespace game
