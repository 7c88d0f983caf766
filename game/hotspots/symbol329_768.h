// The cover over the gear socket's small look (frame 1 of Symbol81_767). A
// plain tap on `w2` slides it away (2..5) and sets `click15`, which the
// machine's zoom container waits for before it offers the socket's area; the
// open look (5, "a3") asks the container, two levels up, to offer its areas
// again, and shows the gears placed so far (`d1`..`d4` by `wheel1_hit`..`wheel4_hit`).
#pragma once

#include <vector>

#include "game/hotspots/hotspot_clip.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol329_768 : public HotspotClip {
 public:
  static constexpr int kOpenFrame = 5;
  static constexpr int kContainerLevels = 2;  // Symbol81_767, then Symbol327_748

  Symbol329_768(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol329_768";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }

 private:
  void open();
};

}  // namespace game
