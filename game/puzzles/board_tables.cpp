/*
 * Builds the constant rows that the boards play from, each as a function-local static made on its
 * first call and kept for the rest of the run, so references and pointers to a row stay valid. The
 * two grid boards derive their neighbour lists from their size, while the ring writes its lists
 * out by hand. Cells count from 1 in the data but the vectors index from 0, hence the - 1 wherever
 * a cell number is used as an index.
 */
#include "game/puzzles/board_tables.h"

#include <array>

#include "game/state/my_var.h"

namespace game {

rt::GlowFilter BoardGlow::filter() const {
  rt::GlowFilter f;
  f.color = rt::Color::fromRgb(color, 1.0);
  f.blurX = f.blurY = blur;
  f.strength = strength;
  f.quality = 2;
  return f;
}

std::vector<std::vector<int>> gridNeighbours(int columns, int rows) {
  std::vector<std::vector<int>> table(size_t(columns * rows));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      std::vector<int>& n = table[size_t(r * columns + c)];
      // The stored numbers are 1-based: in a 5 x 5 grid r = 1, c = 1 fills table[6], for cell 7,
      // with 2, 6, 8, 12. The edge tests below keep rows from wrapping, so cell 5 lists 4 and 10
      // but not 6.
      int cell = r * columns + c + 1;
      if (r > 0) n.push_back(cell - columns);
      if (c > 0) n.push_back(cell - 1);
      if (c < columns - 1) n.push_back(cell + 1);
      if (r < rows - 1) n.push_back(cell + columns);
    }
  return table;
}

namespace {
constexpr BoardGlow kYellowGlow{0xFFFF00, 4, 3};
constexpr BoardGlow kWhiteGlow{0xFFFFFF, 7, 2};

std::vector<int> emptyExcept(int cells, int empty, std::initializer_list<std::pair<int, int>> placed) {
  std::vector<int> frames(size_t(cells), empty);
  // Cell numbers must lie in 1..cells, as the write is unchecked; {7, 5} sets frames[6] to 5.
  for (auto [cell, frame] : placed) frames[size_t(cell - 1)] = frame;
  return frames;
}
}  // namespace

const BoardRow& moveBudgetBoard() {
  // Five stones with 4, 5, 3, 1 and 6 steps: every solution takes 19 moves.
  static const BoardRow row{"Symbol1_661", 25, 8, kEmptyPlace, gridNeighbours(5, 5),
                            emptyExcept(25, kEmptyPlace, {{7, 5}, {8, 6}, {10, 4}, {18, 2}, {25, 7}}),
                            emptyExcept(25, kEmptyPlace, {{7, 1}, {9, 1}, {13, 1}, {17, 1}, {19, 1}}),
                            kYellowGlow, &MyVar::hint9, &MyVar::puzzle, 400};
  return row;
}

const BoardRow& swapBoard() {
  static const BoardRow row{"swapBoard", 9, 6, 6, gridNeighbours(3, 3),
                            {5, 1, 2, 6, 6, 6, 3, 6, 4},
                            {1, 6, 2, 6, 3, 6, 4, 6, 5},
                            kYellowGlow, &MyVar::hint8, &MyVar::chessdone, 300};
  return row;
}

const BoardRow& ringBoard() {
  // m1 at the top, clockwise to m6; m7 the hub, next to all of them.
  static const BoardRow row{"ringBoard", 7, 7, kEmptyRingPlace,
                            {{2, 6, 7}, {1, 3, 7}, {2, 4, 7}, {3, 5, 7}, {4, 6, 7}, {1, 5, 7}, {1, 2, 3, 4, 5, 6}},
                            {2, 7, 6, 5, 3, 4, 1},
                            {2, 3, 4, 5, 6, 7, 1},
                            kWhiteGlow, &MyVar::hint3, &MyVar::swap, 0};
  return row;
}

std::span<const BoardRow* const> boardRows() {
  static const std::array<const BoardRow*, 3> rows = {&moveBudgetBoard(), &swapBoard(), &ringBoard()};
  return rows;
}

}  // namespace game
