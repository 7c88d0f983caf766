/*
 * Plays a board where a first tap picks a stone and a second tap names its destination. fun1 marks
 * the empty neighbours and starts the slide, framesAfter decides what both cells show afterwards,
 * and the goal leads to frame 2, whose script hands control back to the zoom container.
 */
#include "game/puzzles/move_budget_board.h"

#include <string>

#include "game/puzzles/input_hold.h"
#include "game/shell/zoom_container.h"

namespace game {
namespace {
constexpr int kZoomContainerLevels = 3;  // the art holder, the area, the zoom container
std::string markerName(int n) { return "r" + std::to_string(n); }
// Frames that still hold steps lie strictly between these two, so neither a spent stone nor an
// empty place can be selected.
bool hasSteps(int frame) { return frame > kSpentStone && frame < kEmptyPlace; }
}  // namespace

MoveBudgetBoard::MoveBudgetBoard(rt::Runtime& runtime, const rt::Symbol& symbol)
    : BoardClip(runtime, symbol, moveBudgetBoard()) {
  addFrameScript(1, [this] { setUp(); });
  addFrameScript(2, [this] {
    stop();
    if (auto* zoom = dynamic_cast<ZoomContainer*>(ancestor(kZoomContainerLevels))) zoom->endFun();
  });
}

void MoveBudgetBoard::onMoveFun1() { hideMarkers(); }

void MoveBudgetBoard::hideMarkers() const {
  for (int n = 1; n <= row().cells; ++n) show(markerName(n), false);
}

void MoveBudgetBoard::fun1(int n) {
  if (moving()) return;
  if (!selected_) {
    if (!hasSteps(cellFrame(n))) return;
    select(n);
    for (int next : row().neighbours[size_t(n - 1)])
      if (cellFrame(next) == kEmptyPlace) show(markerName(next), true);
    return;
  }
  if (neighbours(selected_, n) && cellFrame(n) == kEmptyPlace) {
    startMove(selected_, n, kSlideMs, kSlideMs);
    return;
  }
  checkFun();
  hideMarkers();
  cancel();
}

std::pair<int, int> MoveBudgetBoard::framesAfter(int firstFrame, int secondFrame) const {
  // The stone lands one frame lower. From kSpentStone + 1 it arrives as kSpentStone, and hasSteps
  // then refuses it.
  return {secondFrame, firstFrame - 1};  // one step spent
}

void MoveBudgetBoard::exchange(int first, int firstFrame, int second, int secondFrame) {
  hideMarkers();
  BoardClip::exchange(first, firstFrame, second, secondFrame);
}

void MoveBudgetBoard::onGoal() {
  holdInput(*this, row().handOverMs, [this] { gotoAndStop(2); });
}

}  // namespace game
