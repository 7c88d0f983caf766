// Which frame of the close-up panel shows which item, and the clue frames
// that mark their clue as seen. The art draws the frames (art/symbols/panel.json).
#pragma once

#include <array>

#include "game/state/my_var.h"

namespace game::closeup {

inline constexpr int kClosed = 1;      // frame 1: the panel is shut and out of view
inline constexpr int kLastFrame = 15;  // frames 2..15 are close-ups
inline constexpr int kSkullBoard = 6;  // opened by the first head, later by the board itself

// Items whose icon opens a close-up, with the frame it opens. The heads 40-44
// open the skull board only while no head is placed (see CloseUpPanel::openFor).
struct ItemFrame {
  int item;
  int frame;
};
inline constexpr std::array<ItemFrame, 14> kItemFrames = {{
    {53, 2},  {69, 3},  {78, 4},  {58, 5},  {82, 6},  {19, 7},  {30, 8},
    {31, 9},  {81, 10}, {80, 11}, {64, 12}, {15, 13}, {70, 14}, {79, 15},
}};
inline constexpr int kFirstHead = 40, kLastHead = 44;

// Frames that hold a clue note: showing one marks its clue as seen.
struct ClueFrame {
  int frame;
  bool* seen;
};
inline const std::array<ClueFrame, 4> kClueFrames = {{
    {8, &MyVar::hint1},
    {9, &MyVar::hint2},
    {14, &MyVar::hint3},
    {15, &MyVar::hint4},
}};

// The panel's two places: open over the room, shut out of view.
inline constexpr double kOpenX = 0, kOpenY = 0;
inline constexpr double kClosedX = 1000, kClosedY = 0;

// The panel frame `item` opens, 0 when it has no close-up of its own.
inline int frameOf(int item) {
  for (const ItemFrame& row : kItemFrames)
    if (row.item == item) return row.frame;
  return 0;
}

}  // namespace game::closeup
