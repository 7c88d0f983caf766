// Symbol1_661, the floor board: five stones on a 5 x 5 board, each with a
// budget of steps. A stone with steps left is selected, then moved into an
// empty neighbour, spending one step; markers show where it may go. Solved
// when every stone is spent on the carved X and the carving was seen
// (`hint9`); then the zoom container three levels up returns to the room.
#pragma once

#include "game/puzzles/board_clip.h"

namespace game {

class MoveBudgetBoard : public BoardClip {
 public:
  MoveBudgetBoard(rt::Runtime& runtime, const rt::Symbol& symbol);
  const char* className() const override { return "Symbol1_661"; }
  void fun1(int cell) override;

 private:
  void onMoveFun1() override;
  std::pair<int, int> framesAfter(int firstFrame, int secondFrame) const override;
  void exchange(int first, int firstFrame, int second, int secondFrame) override;
  void onGoal() override;
  void hideMarkers() const;
};

}  // namespace game
