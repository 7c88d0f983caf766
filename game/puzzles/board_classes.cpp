/*
 * Ties each board class to the symbol named in its own table row, so the registry can build it by
 * symbol.
 */
#include "game/puzzles/board_classes.h"

#include "game/puzzles/move_budget_board.h"
#include "game/puzzles/ring_board.h"
#include "game/puzzles/swap_board.h"

namespace game {

void registerBoardClasses(rt::ClassRegistry& registry) {
  registry.bind<MoveBudgetBoard>(moveBudgetBoard().symbol);
  registry.bind<SwapBoard>(swapBoard().symbol);
  registry.bind<RingBoard>(ringBoard().symbol);
}

}  // namespace game
