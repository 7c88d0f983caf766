/*
 * Keeps the lock rows in one static table, built on first use, and answers lookups from it. The
 * lock clips hold references into the table and lockRow hands out pointers to its rows, so it must
 * not change once built.
 */
#include "game/puzzles/lock_tables.h"

#include <algorithm>

#include "game/state/my_var.h"

namespace game {
namespace {

// Twenty cells, five of them set: d1 5, d4 7, d13 8, d15 3, d17 10.
std::vector<int> cellSolution() {
  // The fifteen cells not listed below must still be on frame 1, so they are tested as part of the
  // solution too.
  std::vector<int> frames(20, 1);
  for (auto [cell, frame] : {std::pair{1, 5}, {4, 7}, {13, 8}, {15, 3}, {17, 10}}) frames[size_t(cell - 1)] = frame;
  return frames;
}

const std::vector<LockRow>& rows() {
  using K = LockKind;
  // Solutions are frames, not digits: {6, 9, 8} on Symbol142_847 reads 5, 8, 7.
  static const std::vector<LockRow> table = {
      {"Symbol142_847", K::CloseUp, 4, {6, 9, 8}, {"hint7", "allclick"}, "num587", 3, 5, 6, false},
      {"Symbol54_597", K::CloseUp, 3, {8, 5, 6, 3}, {"click7"}, "rip", 3, 9, 10, false},
      {"Symbol96_613", K::CloseUp, 3, cellSolution(), {"greenpot_hit"}, "num46", 3, 8, 9, true},
      {"Symbol88_709", K::Area, 0, {4, 2, 5, 6}, {"torch_hit"}, "num3145", 0, 0, 0, false},
      {"Symbol89_716", K::Area, 0, {10, 4, 7, 6}, {"hint5"}, "colordone", 0, 0, 0, false, "hint5"},
      {"Symbol170_172", K::SocketStage, 0, {7, 10}, {"cloth_hit"}, "robert", 0, 0, 0, false},
      {"Symbol215_546", K::SocketStage, 0, {4, 4, 4, 4}, {"kari_hit"}, "crowdone", 0, 0, 0, false},
  };
  return table;
}

}  // namespace

bool LockRow::ready() const {
  // An empty `needs` counts as ready.
  return std::all_of(needs.begin(), needs.end(), [](const char* f) { return MyVar::flag(f); });
}

int LockRow::rewardFrame() const {
  switch (kind) {
    case LockKind::CloseUp: return endFrame;
    case LockKind::Area: return kAreaRewardFrame;
    case LockKind::SocketStage: return 0;
  }
  // Reached only by a value outside the enumerators.
  return 0;
}

std::span<const LockRow> lockRows() { return rows(); }

const LockRow* lockRow(const std::string& symbol) {
  for (const LockRow& row : rows())
    if (symbol == row.symbol) return &row;
  return nullptr;
}

std::string wheelName(int n) { return "d" + std::to_string(n); }

}  // namespace game
