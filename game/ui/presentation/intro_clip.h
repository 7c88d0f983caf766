// Symbol1copy173_27: the intro on the first frame of the main timeline.
// Responsibilities:
//  - hold its first look for five seconds, asking for an interstitial;
//  - show that interstitial near the end, if one has loaded;
//  - hand the main timeline over to the title page when it ends.
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class Symbol1copy173_27 : public rt::MovieClip {
 public:
  static constexpr double kHoldMs = 5000;
  static constexpr int kAdFrame = 245;
  static constexpr int kLastFrame = 250;

  Symbol1copy173_27(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol1copy173_27"; }

 private:
  void frame1();
  void adFrame();
  void lastFrame();
};

}  // namespace game
