// The three boards through a player's taps on a small board of the real
// classes: the move-budget board's steps, markers and cancel, the swap and
// ring boards' moves, each solved by a recorded sequence and refused without
// its clue, and each handing over to the clip around it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/puzzles/board_clip.h"
#include "game/puzzles/board_tables.h"
#include "game/state/my_var.h"
#include "tests/game/hotspot_game.h"

namespace {

using testing_support::HotspotGame;
using testing_support::SpotChild;

// A cell symbol with one drawn frame per content.
std::string cellSymbol(const std::string& name, int frames) {
  return R"({"name": ")" + name + R"(", "frames": )" + std::to_string(frames) +
         R"(, "layers": [{"placements": [{"rect": [0, 0, 40, 40], "fill": "#888"}]}]})";
}

std::string boardArt(const game::BoardRow& row, int frames, bool markers) {
  std::vector<SpotChild> children;
  for (int n = 1; n <= row.cells; ++n) children.push_back({"m" + std::to_string(n), 1, 1, "Cell"});
  if (markers)
    for (int n = 1; n <= row.cells; ++n) children.push_back({"r" + std::to_string(n), 1, 1, "Part"});
  return testing_support::spotArt(row.symbol, frames, {}, children) + ", " + cellSymbol("Cell", row.cellFrames);
}

class Board : public ::testing::Test {
 protected:
  void SetUp() override { game::MyVar::startValues(); }
  void TearDown() override { game::MyVar::startValues(); }

  void open(const game::BoardRow& row, int frames = 1, bool markers = false) {
    play = std::make_unique<HotspotGame>(row.symbol, boardArt(row, frames, markers));
  }
  game::BoardClip& board() { return dynamic_cast<game::BoardClip&>(play->spot()); }
  int frame(int n) { return board().cellFrame(n); }
  std::vector<int> layout() {
    std::vector<int> frames;
    for (int n = 1; n <= board().row().cells; ++n) frames.push_back(frame(n));
    return frames;
  }
  bool glowing(int n) { return !board().cell(n)->filters().empty(); }
  bool marked(int n) { return play->part("r" + std::to_string(n))->visible(); }
  void tap(int n) { play->tap("m" + std::to_string(n)); }
  void wait(double ms) { play->runtime().advanceBy(ms); }
  // A move of the square boards: two taps and the slide.
  void move(std::pair<int, int> m) {
    tap(m.first);
    tap(m.second);
    wait(400);
  }
  rt::MovieClip& holder() { return *play->wrapper()->child<rt::MovieClip>("dor"); }
  bool inputOn() { return play->root().inputOn(); }

  std::unique_ptr<HotspotGame> play;
};

// Every stone spends its whole budget on the X: 4 + 5 + 3 + 1 + 6 moves.
const std::vector<std::pair<int, int>> kFloorSolution = {
    {7, 2}, {2, 1}, {1, 2}, {2, 7}, {8, 3}, {3, 2}, {2, 3}, {3, 4}, {4, 9}, {10, 15},
    {15, 14}, {14, 13}, {18, 17}, {25, 20}, {20, 15}, {15, 10}, {10, 15}, {15, 14}, {14, 19}};

TEST_F(Board, FloorBoardSolvedInNineteenMovesHandsOverAfter400ms) {
  open(game::moveBudgetBoard(), 2, true);
  game::MyVar::hint9 = true;
  ASSERT_EQ(kFloorSolution.size(), 19u);
  for (size_t i = 0; i + 1 < kFloorSolution.size(); ++i) move(kFloorSolution[i]);
  EXPECT_FALSE(game::MyVar::puzzle);
  move(kFloorSolution.back());
  EXPECT_EQ(layout(), game::moveBudgetBoard().goal);
  EXPECT_TRUE(game::MyVar::puzzle);
  EXPECT_FALSE(inputOn());
  wait(399);
  EXPECT_EQ(play->spot().currentFrame(), 1);
  wait(1);
  EXPECT_EQ(play->spot().currentFrame(), 2);
  EXPECT_TRUE(inputOn());
}

TEST_F(Board, FloorBoardGoalWithoutTheCarvingSeenStaysOpenAndStartsOverWhenBuiltAgain) {
  open(game::moveBudgetBoard(), 2, true);
  for (auto m : kFloorSolution) move(m);
  EXPECT_EQ(layout(), game::moveBudgetBoard().goal);
  EXPECT_FALSE(game::MyVar::puzzle);
  wait(1000);
  EXPECT_EQ(play->spot().currentFrame(), 1);
  EXPECT_TRUE(inputOn());
  play->revisit();
  EXPECT_EQ(layout(), game::moveBudgetBoard().start);
}

TEST_F(Board, FloorBoardSlideTakes400msWithInputOffThenSpendsAStep) {
  open(game::moveBudgetBoard(), 2, true);
  rt::Point home{board().cell(18)->x(), board().cell(18)->y()};
  tap(18);  // the one-step stone
  EXPECT_EQ(board().selected(), 18);
  EXPECT_TRUE(glowing(18));
  for (int n : {13, 17, 19, 23}) EXPECT_TRUE(marked(n)) << n;
  EXPECT_FALSE(marked(12));
  tap(23);
  EXPECT_FALSE(inputOn());
  EXPECT_TRUE(glowing(23));
  wait(399);
  EXPECT_EQ(frame(18), 2);
  EXPECT_NE(board().cell(18)->x(), home.x);  // on its way
  wait(1);
  EXPECT_EQ(frame(18), game::kEmptyPlace);
  EXPECT_EQ(frame(23), game::kSpentStone);
  EXPECT_EQ(board().cell(18)->x(), home.x);
  EXPECT_FALSE(glowing(18) || glowing(23) || marked(23) || marked(13));
  EXPECT_TRUE(inputOn());
  // Spent and empty places do not take a selection.
  for (int n : {23, 18, 1}) {
    tap(n);
    EXPECT_EQ(board().selected(), 0) << n;
  }
}

TEST_F(Board, FloorBoardCancelHidesMarkersAtOnceAndTheGlow50msLater) {
  open(game::moveBudgetBoard(), 2, true);
  tap(7);
  ASSERT_TRUE(marked(2));
  tap(8);  // a neighbour, but not empty: a cancel
  EXPECT_EQ(board().selected(), 0);
  EXPECT_FALSE(marked(2));
  EXPECT_TRUE(glowing(7));
  wait(49);
  EXPECT_TRUE(glowing(7));
  tap(2);  // nothing is selected any more: no move
  EXPECT_EQ(frame(2), game::kEmptyPlace);
  EXPECT_TRUE(inputOn());
  wait(1);
  EXPECT_FALSE(glowing(7));
}

TEST_F(Board, FloorBoardReselectionInsideTheGlowDelayKeepsItsGlow) {
  open(game::moveBudgetBoard(), 2, true);
  tap(7);
  tap(7);  // the selected stone itself: a cancel
  wait(20);
  tap(7);
  wait(100);
  EXPECT_EQ(board().selected(), 7);
  EXPECT_TRUE(glowing(7));
}

// Tokens 1..5 to the corners and the centre.
const std::vector<std::pair<int, int>> kSwapSolution = {{1, 2}, {2, 5}, {5, 8}, {8, 9}, {7, 8}, {5, 8}};

TEST_F(Board, SwapBoardSolvedHandsOverToTheSocketsHolderAfter300ms) {
  open(game::swapBoard());
  game::MyVar::hint8 = true;
  for (auto m : kSwapSolution) move(m);
  EXPECT_EQ(layout(), game::swapBoard().goal);
  EXPECT_TRUE(game::MyVar::chessdone);
  EXPECT_FALSE(play->offered("m1"));
  EXPECT_FALSE(inputOn());
  wait(299);
  EXPECT_EQ(holder().currentFrame(), 1);
  wait(1);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(holder().currentFrame(), 3);
  EXPECT_TRUE(holder().isPlaying());
}

TEST_F(Board, SwapBoardWithoutTheMosaicSeenStaysPlayable) {
  open(game::swapBoard());
  for (auto m : kSwapSolution) move(m);
  EXPECT_EQ(layout(), game::swapBoard().goal);
  EXPECT_FALSE(game::MyVar::chessdone);
  EXPECT_EQ(holder().currentFrame(), 1);
  move({1, 2});
  EXPECT_EQ(frame(2), 1);
}

TEST_F(Board, SwapBoardMovesATokenIntoASelectedEmptyPlaceAndCancelsOnAFarCell) {
  open(game::swapBoard());
  tap(4);  // empty
  EXPECT_EQ(board().selected(), 4);
  EXPECT_TRUE(glowing(4));
  tap(1);
  wait(400);
  EXPECT_EQ(frame(4), 5);
  EXPECT_EQ(frame(1), 6);
  tap(2);
  tap(9);  // not next to m2
  EXPECT_EQ(board().selected(), 0);
  wait(50);
  EXPECT_FALSE(glowing(2));
  EXPECT_EQ(layout(), (std::vector<int>{6, 1, 2, 5, 6, 6, 3, 6, 4}));
}

// The taps of a ring solution: each moves a token into the empty place.
const std::vector<int> kRingSolution = {1, 2, 7, 3, 4, 5, 7, 3, 4, 7, 6, 1, 2, 3, 7};

TEST_F(Board, RingBoardSolvedTakesNoteThreeAndOpensTheDoorAtOnce) {
  open(game::ringBoard());
  game::MyVar::hint3 = true;
  play->give(70);
  for (size_t i = 0; i < kRingSolution.size(); ++i) {
    tap(kRingSolution[i]);
    EXPECT_TRUE(glowing(kRingSolution[i]));
    EXPECT_FALSE(inputOn());
    wait(400);
    if (i + 1 < kRingSolution.size()) {
      EXPECT_FALSE(glowing(kRingSolution[i]));
    }
  }
  EXPECT_TRUE(game::MyVar::swap);
  EXPECT_FALSE(play->held(70));
  EXPECT_EQ(holder().currentFrame(), 2);
  EXPECT_FALSE(holder().isPlaying());
  EXPECT_TRUE(inputOn());
}

TEST_F(Board, RingBoardWithoutTheNoteReadKeepsTheLayoutAndTheNote) {
  open(game::ringBoard());
  play->give(70);
  for (int n : kRingSolution) {
    tap(n);
    wait(400);
  }
  EXPECT_EQ(layout(), game::ringBoard().goal);
  EXPECT_FALSE(game::MyVar::swap);
  EXPECT_TRUE(play->held(70));
  EXPECT_EQ(holder().currentFrame(), 1);
}

TEST_F(Board, RingBoardTokenMovesOnlyNextToTheEmptyPlace) {
  open(game::ringBoard());
  rt::Point from{board().cell(3)->x(), board().cell(3)->y()};
  tap(3);  // its neighbours m2, m4 and the hub: the hub is empty
  EXPECT_FALSE(glowing(7));
  wait(1);  // the empty place jumps at once
  EXPECT_EQ(board().cell(7)->x(), from.x);
  wait(399);
  EXPECT_EQ(frame(7), 6);
  EXPECT_EQ(frame(3), game::kEmptyRingPlace);
  tap(1);  // m2, m6 and the hub all hold tokens now
  EXPECT_TRUE(inputOn());
  EXPECT_FALSE(glowing(1));
  tap(7);  // the hub reaches every place on the ring
  wait(400);
  EXPECT_EQ(frame(3), 6);
  EXPECT_EQ(frame(7), game::kEmptyRingPlace);
  tap(7);  // the empty place itself does nothing
  EXPECT_TRUE(inputOn());
}

// A save in the slide of the winning move keeps the solve: it is recorded when the move is
// accepted, hand-over items with it, and the slide still ends on the hand-over.
TEST_F(Board, EachBoardRecordsItsSolveWhenTheWinningMoveIsAccepted) {
  struct Case {
    const game::BoardRow& row;
    std::vector<std::vector<int>> taps;  // per move
    bool* clue;
    int frames;
  };
  auto pairs = [](const std::vector<std::pair<int, int>>& moves) {
    std::vector<std::vector<int>> taps;
    for (auto [a, b] : moves) taps.push_back({a, b});
    return taps;
  };
  std::vector<std::vector<int>> ring;
  for (int n : kRingSolution) ring.push_back({n});
  const std::vector<Case> cases = {
      {game::moveBudgetBoard(), pairs(kFloorSolution), &game::MyVar::hint9, 2},
      {game::swapBoard(), pairs(kSwapSolution), &game::MyVar::hint8, 1},
      {game::ringBoard(), ring, &game::MyVar::hint3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.symbol);
    game::MyVar::startValues();
    open(c.row, c.frames, c.frames == 2);
    *c.clue = true;
    play->give(70);
    for (const std::vector<int>& m : c.taps) {
      EXPECT_FALSE(*c.row.solved);
      for (int n : m) tap(n);
      if (&m != &c.taps.back()) wait(400);
    }
    EXPECT_TRUE(*c.row.solved) << "before the slide";
    EXPECT_TRUE(board().moving());
    EXPECT_EQ(play->held(70), &c.row != &game::ringBoard()) << "the ring's note goes with its solve";
    wait(400);
    EXPECT_EQ(layout(), c.row.goal);
    EXPECT_TRUE(*c.row.solved);
  }
}

}  // namespace
