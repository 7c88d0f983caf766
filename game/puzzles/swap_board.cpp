#include "game/puzzles/swap_board.h"

#include "game/puzzles/input_hold.h"

namespace game {
namespace {
constexpr int kSwapHolderLevels = 2;  // the socket, then the clip that holds it
}

SwapBoard::SwapBoard(rt::Runtime& runtime, const rt::Symbol& symbol) : BoardClip(runtime, symbol, swapBoard()) {
  addFrameScript(1, [this] { setUp(); });
}

void SwapBoard::fun1(int n) {
  if (moving()) return;
  if (!selected_) {
    select(n);  // an empty place too: a token next to it then moves in
    return;
  }
  if (neighbours(selected_, n)) {
    startMove(selected_, n, kSlideMs, kSlideMs);
    return;
  }
  checkFun();
  cancel();
}

void SwapBoard::onGoal() {
  removeHandlers();
  holdInput(*this, row().handOverMs, [this] {
    if (auto* holder = dynamic_cast<rt::MovieClip*>(ancestor(kSwapHolderLevels))) holder->gotoAndPlay(3);
  });
}

}  // namespace game
