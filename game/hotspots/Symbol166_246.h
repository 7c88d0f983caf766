// The fuse box in the Storeroom: plain `w2` opens its door (`click12`), then
// plain `cc` throws the main switch (`click13`), which the gear machine's
// socket waits for. Each tap is remembered, so a later visit shows the box
// as it was left.
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol166_246 : public HotspotClip {
 public:
  static constexpr int kOpenFrame = 2, kSwitchedFrame = 3;

  Symbol166_246(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol166_246";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }

 private:
  void closed();
  void open();
};

}  // namespace game
