// The fuse box in the Storeroom: plain `w2` opens its door (`click12`), then
// plain `cc` throws the main switch (`click13`), which the gear machine's
// socket waits for. Each tap is remembered, so a later visit shows the box
// as it was left.
#pragma once

#include "game/hotspots/hotspot_clip.h"

namespace game {

class Symbol166_246 : public HotspotClip {
 public:
  static constexpr int kOpenFrame = 2, kSwitchedFrame = 3;

  Symbol166_246(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol166_246"; }

 private:
  void closed();
  void open();
};

}  // namespace game
