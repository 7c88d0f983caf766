// BoardClip: what the three boards share. Responsibilities:
//  - the build: every cell to its start frame, its home position kept,
//    its tap handler armed (MoveFun1);
//  - the selection glow, and taking it off 50 ms after a cancel;
//  - a move: both cells slide towards each other's places, input off, and
//    when both slides are over (endFun) they go home and their contents
//    change by frame;
//  - the goal test (checkFun) against the row's goal and clue flag; a move
//    that will reach the goal records the solve when it is accepted, before
//    its slide, so a save during the slide keeps it (as a hit flag is set
//    before its animation).
// The board's own rules (what a tap does, what a move leaves behind, the
// hand-over) are its subclass's. Nothing here outlives the board: a board
// built again starts from its start layout.
#pragma once

#include <utility>
#include <vector>

#include "game/hotspots/hotspot_clip.h"
#include "game/puzzles/board_tables.h"
#include "runtime/geometry.h"
#include "runtime/scheduler.h"

namespace game {

class BoardClip : public HotspotClip {
 public:
  BoardClip(rt::Runtime& runtime, const rt::Symbol& symbol, const BoardRow& row);
  const BoardRow& row() const { return row_; }

  void MoveFun1();
  // A cell's tap handler.
  virtual void fun1(int cell) = 0;
  // A slide's completion; the second of a move finishes it.
  void endFun();
  // The goal test; on the goal, the hand-over.
  void checkFun();

  int selected() const { return selected_; }
  bool moving() const { return moving_; }
  rt::MovieClip* cell(int n) const;
  int cellFrame(int n) const;

 protected:
  // The frame script of the board's frame.
  void setUp();
  virtual void onMoveFun1() {}
  static constexpr double kSlideMs = 400;
  // Frames of the two cells once a move is over, from their frames at its
  // start: by default they trade contents.
  virtual std::pair<int, int> framesAfter(int firstFrame, int secondFrame) const { return {secondFrame, firstFrame}; }
  virtual void exchange(int first, int firstFrame, int second, int secondFrame);
  // What the solve leaves that a save must keep: the row's flag, and whatever else the
  // board's hand-over changes in the game's state. Runs once per build of the board.
  virtual void recordSolve() { *row_.solved = true; }
  // The hand-over, once the goal shows.
  virtual void onGoal() = 0;

  bool neighbours(int a, int b) const;
  void glow(int n, bool on);
  void select(int n);
  // Slides `first` to `second`'s place over `firstMs` and `second` to
  // `first`'s over `secondMs`, input off until both are done; `first`
  // glows, and `second` too when `glowBoth`.
  void startMove(int first, int second, double firstMs, double secondMs, bool glowBoth = true);
  // Nothing selected; the glow comes off 50 ms later.
  void cancel();
  void removeHandlers();

  int selected_ = 0;

 private:
  void clearPendingGlow();
  bool goalWith(int first, int firstFrame, int second, int secondFrame) const;
  void solve();

  const BoardRow& row_;
  std::vector<rt::Point> homes_;
  bool moving_ = false;
  int moveFirst_ = 0, moveSecond_ = 0;
  int firstFrame_ = 0, secondFrame_ = 0;
  int slidesDone_ = 0;
  bool solveRecorded_ = false;
  int glowOffCell_ = 0;
  rt::Scheduler::Id glowOffTimer_ = 0;
};

}  // namespace game
