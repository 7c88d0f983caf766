// "What now?": the hint list's button for a hint that knows where the player
// is, and the hint panel's page that shows it, one tier more each tap (the
// room, the place, what to do, the full answer). Each tier shown counts as a
// hint used; the count is saved with the game ("hintsUsed").
#pragma once

#include "game/progress/hint.h"
#include "runtime/movie_clip.h"

namespace game {

class Ads;

// The page (frame "whatnow" of panel1): the field `tiers` shows the tier
// reached, `step` which it is ("2 of 4"), the button `more` the next.
class WhatNowPage : public rt::MovieClip {
 public:
  WhatNowPage(rt::Runtime& runtime, const rt::Symbol& symbol);
  void show(const progress::Hint& hint);
  // One tier more; false when the full answer already shows.
  bool more();

 private:
  void onMore(rt::PointerEvent&);
  void render();

  progress::Hint hint_;
  int shown_ = 0;
};

class WhatNowButton : public rt::MovieClip {
 public:
  WhatNowButton(rt::Runtime& runtime, const rt::Symbol& symbol);

 private:
  void onClick(rt::PointerEvent&);
};

// Opens the graded hint for the game as it stands, or, while it is open,
// shows its next tier.
void whatNow(Ads& root);
// The hints used so far in this game.
int hintsUsed();

}  // namespace game
