// The seven number locks as data: their kind, wheels and solution frames,
// the flags they need and set, their openings and the items they give. The
// lock classes play the rules; the art contract test reads these rows too.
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

struct LockReward {
  const char* name;  // the child clip; its taken flag is name + "_taken"
  int item;
};

struct LockRow {
  const char* symbol;
  LockKind kind;
  int wrapperLevels;                 // close-up locks: the zoom wrapper this many parents up
  std::vector<int> solution;         // [wheel - 1]: the frame it must show
  std::vector<const char*> needs;    // flags that must all be set
  const char* solved;
  int inputOffFrame, inputOnFrame, endFrame;  // close-up locks: the opening
  std::vector<LockReward> rewards;
  bool clearsClue;                   // cluefun on solving: item 78 leaves the bar
  const char* clueShownBy = nullptr; // area locks: the flag that shows the clue clip `mm`

  int wheels() const { return int(solution.size()); }
  bool ready() const;                // every flag in `needs` set
};

// Digit wheels: frame k shows the digit k - 1.
inline constexpr int kWheelFrames = 10;
inline constexpr double kOpeningDelayMs = 500;

std::span<const LockRow> lockRows();
// The row of `symbol`, nullptr when it is no lock.
const LockRow* lockRow(const std::string& symbol);
std::string wheelName(int n);

}  // namespace game
