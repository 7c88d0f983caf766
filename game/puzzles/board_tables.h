// The three boards as data: their cells, neighbour tables, start and goal
// layouts (a frame per cell), glows, the flag each needs and the flag each
// sets. The classes in this folder play the rules; these rows hold the
// constants, and the art contract test reads them too.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/filters.h"

namespace game {

struct BoardGlow {
  uint32_t color = 0;
  double blur = 0;
  double strength = 0;
  // Medium quality: two blur passes.
  rt::GlowFilter filter() const;
};

struct BoardRow {
  const char* symbol;
  int cells;
  int cellFrames;                           // frames of a cell clip
  int emptyFrame;                           // the frame of a place with nothing on it
  std::vector<std::vector<int>> neighbours; // [cell - 1]: the cells next to it
  std::vector<int> start;                   // [cell - 1]: its frame when the board is built
  std::vector<int> goal;                    // [cell - 1]: its frame in the solved layout
  BoardGlow glow;
  bool* precondition;                       // the clue flag the goal needs
  bool* solved;                             // set on the goal
  double handOverMs;                        // from the goal to the hand-over
};

// Cells numbered row by row from the top left; the ones above, left, right
// and below, in that order.
std::vector<std::vector<int>> gridNeighbours(int columns, int rows);

const BoardRow& moveBudgetBoard();  // Symbol1_661, 5 x 5 stones with step budgets
const BoardRow& swapBoard();        // swapBoard, 3 x 3 tokens that trade places
const BoardRow& ringBoard();        // ringBoard, six tokens round a hub
std::span<const BoardRow* const> boardRows();

// Move-budget cells: 1 a spent stone, 2..7 a stone with frame - 1 steps left, 8 empty.
inline constexpr int kSpentStone = 1;
inline constexpr int kEmptyPlace = 8;
// Ring cells: 1 empty, 2..7 the tokens.
inline constexpr int kEmptyRingPlace = 1;

}  // namespace game
