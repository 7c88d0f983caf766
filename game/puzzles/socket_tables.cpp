#include "game/puzzles/socket_tables.h"

#include <algorithm>

#include "game/puzzles/board_tables.h"
#include "game/state/my_var.h"

namespace game {
namespace {

// The button socket's cells are the ring board's, on its start layout.
std::vector<PieceFrame> ringStart() {
  std::vector<PieceFrame> cells;
  const BoardRow& ring = ringBoard();
  for (int n = 1; n <= ring.cells; ++n) cells.push_back({"m" + std::to_string(n), ring.start[size_t(n - 1)]});
  return cells;
}

const std::vector<SocketRow>& socketTable() {
  using H = Hook;
  static const std::vector<SocketRow> table = {
      // The skull board of the close-up panel: five heads, then the skulls (62).
      {"Symbol165_239", "w2", 1, {},
       {{40, "skull1_hit", "d1"}, {41, "skull2_hit", "d2"}, {42, "skull3_hit", "d3"}, {43, "skull4_hit", "d4"},
        {44, "skull5_hit", "d5"}},
       "skull1s_hit", {}, {2}, {0, "a3"}, {}, 0, false, true},
      // The gear socket behind the cover; its frame 1 sends a complete one to frame 4.
      {"Symbol81_767", "w3", 2, {"click13"},
       {{72, "wheel1_hit", "d1"}, {49, "wheel2_hit", "d2"}, {55, "wheel3_hit", "d3"}, {51, "wheel4_hit", "d4"}},
       "wheel_hit", {H::letterfun}, {3, nullptr, true}, {}},
      // The hand cabinet: five wooden hands on the left, three stone ones on the right.
      {"Symbol83_779", "w3", 36, {"hint1", "hint2"},
       {{25, "hand1_hit", "d1"}, {26, "hand2_hit", "d2"}, {27, "hand3_hit", "d3"}, {28, "hand4_hit", "d4"},
        {29, "hand5_hit", "d5"}, {35, "hand6_hit", "d6"}, {36, "hand7_hit", "d7"}, {37, "hand8_hit", "d8"}},
       "hand_hit", {H::hand1fun, H::hand2fun}, {0, "a5", true}, {0, "a5"}},
      // The exit panel's four chess pieces, then its 6-9 lock.
      {"Symbol170_172", "w2", 1, {},
       {{6, "piece1_hit", "d1"}, {8, "piece2_hit", "d2"}, {9, "piece3_hit", "d3"}, {11, "piece4_hit", "d4"}},
       "piece_hit", {}, {2, nullptr, true}, {2, nullptr, true}},
      // The strongbox: two stone shapes, both item 5, then its 3-3-3-3 lock.
      {"Symbol215_546", "pp", 1, {}, {{5, "shape1_hit", "d1"}, {5, "shape2_hit", "d2"}},
       "shape_hit", {}, {2, nullptr, true}, {2, nullptr, true}, {}, 0, true},
      // The token box: three yellow tokens join the two in place, then the swap board.
      {"Symbol319_809", "w2", 1, {},
       {{73, "yellow1_hit", "d1", 5}, {74, "yellow2_hit", "d2", 1}, {75, "yellow3_hit", "d3", 2}},
       "yellow_hit", {}, {2, nullptr, true}, {2, nullptr, true}, {{"d4", 3}, {"d5", 4}}, 6},
      // The round door: two buttons complete the ring, then the ring board.
      {"Symbol77_639", "w2", 1, {}, {{32, "button1_hit", "m5", 3}, {33, "button2_hit", "m2", 7}},
       "button_hit", {}, {2, nullptr, true}, {2, nullptr, true}, ringStart()},
  };
  return table;
}

bool allSet(const std::vector<const char*>& flags) {
  return std::all_of(flags.begin(), flags.end(), [](const char* f) { return MyVar::flag(f); });
}

}  // namespace

bool SocketRow::ready() const { return allSet(needs); }

bool SocketRow::complete() const {
  return std::all_of(slots.begin(), slots.end(), [](const SocketSlot& s) { return MyVar::flag(s.flag); });
}

std::span<const SocketRow> socketRows() { return socketTable(); }

const SocketRow* socketRow(const std::string& symbol) {
  for (const SocketRow& row : socketTable())
    if (symbol == row.symbol) return &row;
  return nullptr;
}

}  // namespace game
