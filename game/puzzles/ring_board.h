// The round door's ring board (symbol ringBoard), the stage that follows the
// button socket inside Symbol77_639: six places in a ring round a hub, one of
// the seven empty. A tapped token next to the empty place slides into it.
// Solved when the tokens run 1 to 6 clockwise from the top with the hub
// empty and note 3 was read (`hint3`): the note leaves the bar and the clip
// holding the socket (two levels up) shows the open door.
#pragma once

#include "game/puzzles/board_clip.h"

namespace game {

class RingBoard : public BoardClip {
 public:
  RingBoard(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "ringBoard"; }
  void fun1(int cell) override;

 private:
  void onMoveFun1() override;
  void recordSolve() override;
  void onGoal() override;
};

}  // namespace game
