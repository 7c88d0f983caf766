// The state clips that keep their frame and only show or hide children by
// the flags (display copies of the desk's notes, the twin locks, the coat
// rack's hook, the glass panel's light, the exit panel's placed pieces), and
// the clue marker that records that its picture was seen. One class and a
// table (state_clip_classes.cpp).
#pragma once

#include <array>

#include "game/hotspots/hotspot_clip.h"

namespace game {

struct VisibilityRule {
  const char* child = nullptr;
  const char* flag = nullptr;
  bool shownWhenSet = false;  // otherwise the child is hidden once the flag is set
  bool handOffWhenHidden = false;
};

struct VisibilityRow {
  const char* symbol;
  std::array<VisibilityRule, 4> rules;
  const char* clue = nullptr;  // set each time the frame is shown
};

class VisibilityClip : public HotspotClip {
 public:
  VisibilityClip(rt::Runtime& runtime, const rt::Symbol& symbol, const VisibilityRow& row);
  const char* className() const override { return row_.symbol; }

 private:
  void apply();

  VisibilityRow row_;
};

}  // namespace game
