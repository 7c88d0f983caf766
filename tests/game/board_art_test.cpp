// The boards' art contract, read from the code's own tables: every cell,
// marker and part the board classes use is where they expect it, the cells
// stand as the neighbour tables assume, a finger can hit them, and a straight
// drag from the pad touches the one target it aims at.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/puzzles/board_tables.h"
#include "game/puzzles/symbol331_755.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "tests/support/game_art.h"
#include "tests/support/plain_art_test.h"

namespace {

// Measures the puzzle boards as they are really laid out and compares them with the tables the
// board classes play by. The fixture creates a board from the art library, stops it on a frame and
// takes bounds in the board's own coordinates, so the numbers do not depend on where the board
// sits in the game. Checks on frame spans, mouse settings and drawing styles read the symbol data
// instead. This constant is the smallest width or spacing accepted for something a finger must
// hit.
constexpr double kFinger = 40;

// The boards as plain clips of the game's art, to measure what they draw.
class BoardArt : public testing_support::PlainArtTest {
 protected:
  // Gives an empty pointer if the symbol is unknown or is not a clip. Stopping on the frame puts
  // that frame's children in place, so they can be looked up by name and measured.
  std::shared_ptr<rt::MovieClip> make(const std::string& symbol, int frame = 1) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(runtime->library().create(symbol));
    if (clip) clip->gotoAndStop(frame);
    return clip;
  }
  // The middle of the drawn bounds, not the object's own origin, which may lie anywhere in the
  // art. Bounds at 10,20 of size 40 by 60 give 30,50.
  static rt::Point centre(const rt::DisplayObject& o, const rt::DisplayObject& space) {
    rt::Rect b = o.bounds(&space);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
};

TEST_F(BoardArt, EachBoardHasItsCellsWithTheFramesItsTablesUse) {
  for (const game::BoardRow* row : game::boardRows()) {
    auto board = make(row->symbol);
    ASSERT_TRUE(board) << row->symbol;
    // The three sizes are fatal checks because the loop below indexes each table with n - 1; cells
    // and neighbours are numbered from 1.
    ASSERT_EQ(row->start.size(), size_t(row->cells));
    ASSERT_EQ(row->goal.size(), size_t(row->cells));
    ASSERT_EQ(row->neighbours.size(), size_t(row->cells));
    for (int n = 1; n <= row->cells; ++n) {
      std::string name = row->symbol + std::string(".m") + std::to_string(n);
      auto* cell = board->child<rt::MovieClip>("m" + std::to_string(n));
      ASSERT_NE(cell, nullptr) << name;
      EXPECT_EQ(cell->totalFrames(), row->cellFrames) << name;
      for (int f : {row->start[size_t(n - 1)], row->goal[size_t(n - 1)], row->emptyFrame})
        EXPECT_TRUE(f >= 1 && f <= row->cellFrames) << name;
      rt::Rect b = cell->bounds(board.get());
      // The shorter side decides, so a long thin cell fails even when its area is large.
      EXPECT_GE(std::min(b.width, b.height), kFinger) << name;
      // Neighbours must be mutual: if m3 lists m4, then m4 must list m3, or a move could be made
      // one way and not back.
      for (int next : row->neighbours[size_t(n - 1)]) {
        const auto& back = row->neighbours[size_t(next - 1)];
        EXPECT_NE(std::find(back.begin(), back.end(), n), back.end()) << name << " and m" << next;
      }
    }
  }
}

TEST_F(BoardArt, SquareBoardsStandRowByRowFromTheTopLeft) {
  for (const game::BoardRow* row : {&game::moveBudgetBoard(), &game::swapBoard()}) {
    auto board = make(row->symbol);
    // The side comes from the cell count, so 16 cells give a side of 4.
    int side = int(std::lround(std::sqrt(row->cells)));
    auto at = [&](int n) { return centre(*board->childByName("m" + std::to_string(n)), *board); };
    for (int n = 1; n <= row->cells; ++n) {
      // Row and column count from 0. With a side of 4, m7 has r = 1 and c = 2, so it must line up
      // with m3 at the head of its column and m5 at the start of its row.
      int r = (n - 1) / side, c = (n - 1) % side;
      rt::Point p = at(n), first = at(1);
      EXPECT_NEAR(p.x, at(c + 1).x, 0.5) << row->symbol << " m" << n << ": its column";
      EXPECT_NEAR(p.y, at(r * side + 1).y, 0.5) << row->symbol << " m" << n << ": its row";
      // The first column has no left neighbour: the cell numbered one lower ends the row above.
      if (c) {
        EXPECT_GT(p.x, at(n - 1).x + kFinger) << row->symbol << " m" << n;
      }
      if (r) {
        EXPECT_GT(p.y, at(n - side).y + kFinger) << row->symbol << " m" << n;
      }
      EXPECT_TRUE(p.x >= first.x && p.y >= first.y);
    }
  }
}

TEST_F(BoardArt, RingRunsClockwiseFromTheTopRoundTheHub) {
  auto board = make(game::ringBoard().symbol);
  // The hub is m7, and m1 to m6 form the ring round it.
  rt::Point hub = centre(*board->childByName("m7"), *board);
  double last = -1;
  for (int n = 1; n <= 6; ++n) {
    // The angle is measured from straight up, with y growing downwards. A cell directly to the
    // right gives 90 degrees; one up and to the left at -60 becomes 300, the place of m6.
    rt::Point p = centre(*board->childByName("m" + std::to_string(n)), *board);
    // Clockwise on screen from straight up: 0, 60, ... degrees.
    double a = std::fmod(std::atan2(p.x - hub.x, hub.y - p.y) * 180 / std::numbers::pi + 360, 360);
    EXPECT_NEAR(a, 60 * (n - 1), 5) << "m" << n;
    // Starting from -1 lets m1 pass at 0 degrees; after that each cell must lie further round than
    // the one before.
    EXPECT_GT(a, last);
    last = a;
  }
}

TEST_F(BoardArt, FloorBoardMarkersLieOnTheirCellsAndLetTapsThrough) {
  const rt::Symbol& symbol = testing_support::symbolNamed("Symbol1_661");
  EXPECT_GE(symbol.frames, 2);  // frame 2 hands back to the zoom container
  auto board = make("Symbol1_661");
  for (int n = 1; n <= 25; ++n) {
    std::string r = "r" + std::to_string(n), m = "m" + std::to_string(n);
    const rt::Placement* marker = testing_support::placementNamed(symbol, r, 1);
    ASSERT_NE(marker, nullptr) << r;
    // A marker shares its cell's spot, so if it took the mouse, it could catch the tap meant for
    // the cell.
    EXPECT_EQ(marker->mouseEnabled, false) << r;
    rt::Point p = centre(*board->childByName(r), *board), c = centre(*board->childByName(m), *board);
    EXPECT_NEAR(p.x, c.x, 1) << r;
    EXPECT_NEAR(p.y, c.y, 1) << r;
  }
}

// The board raises a sliding cell over the others, and it stays raised: an
// empty place must then draw nothing that could hide the move marker beneath.
TEST_F(BoardArt, AnEmptyFloorBoardCellDrawsNothingOverItsMarker) {
  const rt::Symbol& board = testing_support::symbolNamed("Symbol1_661");
  const rt::Placement* cell = testing_support::placementNamed(board, "m1", 1);
  ASSERT_NE(cell, nullptr);
  const rt::Symbol& stone = testing_support::symbolNamed(cell->symbol);
  int drawn = 0;
  for (const rt::Layer& layer : stone.layers)
    for (const rt::Placement& p : layer.placements) {
      // Looks only at shapes drawn on the empty frame; shapes of the other frames and nested clips
      // are passed over.
      if (!p.covers(game::kEmptyPlace) || !p.primitive) continue;
      ++drawn;
      EXPECT_FALSE(p.primitive->stroke) << "an empty cell draws an outline";
      EXPECT_TRUE(!p.primitive->fill || p.primitive->fill->a == 0) << "an empty cell draws a fill";
    }
  EXPECT_GT(drawn, 0) << "an empty cell keeps a clear pad that takes the tap";
}

TEST_F(BoardArt, DragBoardPartsAndAStraightDragTouchesOnlyItsTarget) {
  const rt::Symbol& symbol = testing_support::symbolNamed("Symbol331_755");
  EXPECT_EQ(symbol.frames, 2);
  // `w2` belongs to frame 1 and must be gone on frame 2, where the dragging takes place.
  EXPECT_NE(testing_support::placementNamed(symbol, "w2", 1), nullptr);
  EXPECT_EQ(testing_support::placementNamed(symbol, "w2", 2), nullptr);
  for (const char* name : {"ball", "mm"}) {
    const rt::Placement* p = testing_support::placementNamed(symbol, name, 2);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_EQ(p->mouseEnabled, false) << name << " must let a press through to the pad";
  }
  auto board = make("Symbol331_755", 2);
  auto* pad = board->child<rt::MovieClip>("m1");
  auto* ball = board->child<rt::MovieClip>("ball");
  ASSERT_TRUE(pad && ball);
  EXPECT_EQ(pad->totalFrames(), 2);
  rt::Point from = centre(*pad, *board);
  EXPECT_GE(pad->bounds(board.get()).width, kFinger);
  // Unit steps with y growing downwards, so m2 lies above the pad and m4 below it.
  const std::map<std::string, rt::Point> directions = {{"m2", {0, -1}}, {"m3", {1, 0}}, {"m4", {0, 1}}, {"m5", {-1, 0}}};
  for (const auto& [target, dir] : directions) {
    auto* t = board->child<rt::MovieClip>(target);
    ASSERT_NE(t, nullptr) << target;
    EXPECT_EQ(t->totalFrames(), 2);
    rt::Point to = centre(*t, *board);
    // The cross product with a unit direction is the sideways distance from the line. For m3 with
    // the pad at 100,100, a target at 200,100.5 gives -0.5 and passes, while 200,102 gives -2 and
    // fails.
    EXPECT_NEAR((to.x - from.x) * dir.y - (to.y - from.y) * dir.x, 0, 1) << target << " is off its line";
    // The dot product is the distance along the direction, so a target opposite the expected side
    // comes out negative.
    EXPECT_GT((to.x - from.x) * dir.x + (to.y - from.y) * dir.y, 0) << target << " is on the wrong side";
    // The ball travels from the pad to the target; the first overlap in test order must be this target.
    std::string first;
    // Moves the ball in hundredths of the way, both ends included, and stops at the first overlap.
    // For a target 200 units away each step is 2 units.
    for (int i = 0; i <= 100 && first.empty(); ++i) {
      ball->setPosition(from.x + (to.x - from.x) * i / 100, from.y + (to.y - from.y) * i / 100);
      // If the ball overlaps two partners in the same step, the one earlier in kPartners wins, so
      // the order of that list matters.
      for (const char* partner : game::Symbol331_755::kPartners)
        if (ball->hitTestObject(*board->childByName(partner))) {
          first = partner;
          break;
        }
    }
    // An empty name here means the ball reached the target's centre without touching any partner.
    EXPECT_EQ(first, target);
  }
}

}  // namespace
