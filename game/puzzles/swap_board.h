// The token box's 3 x 3 board (symbol swapBoard), the stage that follows the
// yellow socket inside Symbol319_809: any cell is selected, then any
// neighbour, and the two trade contents. Solved when the five tokens lie in
// order on the corners and the centre and the mosaic was seen (`hint8`);
// then the clip holding the socket (two levels up) plays on from frame 3.
#pragma once

#include "game/puzzles/board_clip.h"

namespace game {

class SwapBoard : public BoardClip {
 public:
  SwapBoard(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "swapBoard"; }
  void fun1(int cell) override;

 private:
  void onGoal() override;
};

}  // namespace game
