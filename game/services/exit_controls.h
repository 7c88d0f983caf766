// The game's ways out and the promotion holder:
//  - Symbol1copy41_39, the exit notice: its `okBtn` ends the application at
//    once and saves nothing (it stands on the title, where nothing is unsaved);
//  - Symbol224_496, the save-and-exit control: its `dm` saves the game when
//    play has begun in this run, then ends the application (nExitFun);
//  - gamepromo_85, the promotion clip: input on for itself and its children.
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class Symbol1copy41_39 : public rt::MovieClip {
 public:
  Symbol1copy41_39(rt::Runtime& runtime, const rt::Symbol& symbol);

 private:
  void ok(rt::PointerEvent&);
};

class Symbol224_496 : public rt::MovieClip {
 public:
  Symbol224_496(rt::Runtime& runtime, const rt::Symbol& symbol);

 private:
  void saveAndExit(rt::PointerEvent&);
};

class gamepromo_85 : public rt::MovieClip {
 public:
  gamepromo_85(rt::Runtime& runtime, const rt::Symbol& symbol);
};

}  // namespace game
