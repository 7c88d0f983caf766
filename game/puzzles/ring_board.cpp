#include "game/puzzles/ring_board.h"

#include "game/inventory/combination_hooks.h"
#include "game/shell/ads.h"

namespace game {
namespace {
constexpr int kHolderLevels = 2;  // the socket, then the clip that holds it
}

RingBoard::RingBoard(rt::Runtime& runtime, const rt::Symbol& symbol) : BoardClip(runtime, symbol, ringBoard()) {
  addFrameScript(1, [this] { setUp(); });
}

void RingBoard::onMoveFun1() {
  for (int n = 1; n <= row().cells; ++n)
    if (rt::MovieClip* c = cell(n)) {
      c->setVisible(true);
      c->gotoAndStop(row().start[size_t(n - 1)]);
    }
}

void RingBoard::fun1(int n) {
  if (moving() || cellFrame(n) == kEmptyRingPlace) return;
  for (int next : row().neighbours[size_t(n - 1)])
    if (cellFrame(next) == kEmptyRingPlace) {
      // The token slides; the empty place jumps to where it was.
      startMove(n, next, kSlideMs, 0, false);
      return;
    }
}

void RingBoard::recordSolve() {
  BoardClip::recordSolve();
  if (Ads* r = root()) combine(*r, Hook::unlockfun);  // the note has served its purpose
}

void RingBoard::onGoal() {
  auto keep = shared_from_this();  // the hand-over takes the board off the display
  removeHandlers();
  if (auto* holder = dynamic_cast<rt::MovieClip*>(ancestor(kHolderLevels))) holder->gotoAndStop(2);
}

}  // namespace game
