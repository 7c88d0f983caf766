// The seven number locks as data: their kind, wheels and solution frames,
// the flags they need and set, and their openings. The items they give are
// pick-up rows (pick_up_setup.cpp) on their reward frames. The lock classes
// play the rules; the art contract test reads these rows too.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace game {

enum class LockKind {
  CloseUp,      // a closed view that opens into a close-up with the wheels
  Area,         // a zoom area whose zoomed look holds the wheels
  SocketStage,  // the wheels after a socket: the parent clip opens
};

struct LockRow {
  const char* symbol;
  LockKind kind;
  int wrapperLevels;                 // close-up locks: the zoom wrapper this many parents up
  std::vector<int> solution;         // [wheel - 1]: the frame it must show
  std::vector<const char*> needs;    // flags that must all be set
  const char* solved;
  int inputOffFrame, inputOnFrame, endFrame;  // close-up locks: the opening
  bool clearsClue;                   // cluefun on solving: item 78 leaves the bar
  const char* clueShownBy = nullptr; // area locks: the flag that shows the clue clip `mm`

  int wheels() const { return int(solution.size()); }
  // The frame that offers the rewards (0: the lock gives none itself).
  int rewardFrame() const;
  bool ready() const;                // every flag in `needs` set
};

// Digit wheels: frame k shows the digit k - 1.
inline constexpr int kWheelFrames = 10;
inline constexpr double kOpeningDelayMs = 500;
// Area locks: small look 1, zoomed look 2, hand-back 3, solved small look 4.
inline constexpr int kAreaRewardFrame = 4;

std::span<const LockRow> lockRows();
// The row of `symbol`, nullptr when it is no lock.
const LockRow* lockRow(const std::string& symbol);
std::string wheelName(int n);

}  // namespace game
