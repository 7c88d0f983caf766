/*
 * Runs a board whose cells never really change places: a move slides two cells, puts them back
 * home and changes their frames instead. setUp lays out the start frames and arms the taps; a
 * subclass's fun1 decides what a tap means and can call select, cancel or startMove. startMove
 * ends in endFun, which calls checkFun, and that leads to onGoal.
 */
#include "game/puzzles/board_clip.h"

#include <algorithm>
#include <string>

#include "game/shell/ads.h"
#include "runtime/runtime.h"

namespace game {
namespace {
constexpr double kGlowOffMs = 50;
std::string cellName(int n) { return "m" + std::to_string(n); }
}  // namespace

BoardClip::BoardClip(rt::Runtime& runtime, const rt::Symbol& symbol, const BoardRow& row)
    : HotspotClip(runtime, symbol), row_(row) {}

rt::MovieClip* BoardClip::cell(int n) const { return part(cellName(n)); }

int BoardClip::cellFrame(int n) const {
  rt::MovieClip* c = cell(n);
  return c ? c->currentFrame() : 0;
}

void BoardClip::setUp() {
  stop();
  selected_ = 0;
  // With moving_ false, endFun ignores a slide from before the rebuild that completes late.
  moving_ = false;
  slidesDone_ = 0;
  clearPendingGlow();
  for (int n = 1; n <= row_.cells; ++n)
    if (rt::MovieClip* c = cell(n)) c->gotoAndStop(row_.start[size_t(n - 1)]);
  MoveFun1();
}

// Homes are read from where the cells stand now, so this must run while they are at rest; during a
// slide it would keep positions halfway along.
void BoardClip::MoveFun1() {
  homes_.assign(size_t(row_.cells), {});
  for (int n = 1; n <= row_.cells; ++n) {
    rt::MovieClip* c = cell(n);
    if (!c) continue;
    homes_[size_t(n - 1)] = {c->x(), c->y()};
    arm(cellName(n), [this, n] { fun1(n); });
  }
  onMoveFun1();
}

bool BoardClip::neighbours(int a, int b) const {
  if (a < 1 || a > row_.cells) return false;
  const std::vector<int>& next = row_.neighbours[size_t(a - 1)];
  return std::find(next.begin(), next.end(), b) != next.end();
}

void BoardClip::glow(int n, bool on) {
  if (rt::MovieClip* c = cell(n)) c->setFilters(on ? std::vector<rt::Filter>{row_.glow.filter()} : std::vector<rt::Filter>{});
}

// Takes the glow off at once instead of waiting for the timer. select and startMove call it before
// they light a cell, so at most one glow is waiting to come off.
void BoardClip::clearPendingGlow() {
  if (!glowOffTimer_) return;
  runtime().clearTimeout(glowOffTimer_);
  glowOffTimer_ = 0;
  glow(glowOffCell_, false);
  glowOffCell_ = 0;
}

void BoardClip::select(int n) {
  // A glow still due to come off goes now, so it cannot take the new one with it.
  clearPendingGlow();
  selected_ = n;
  glow(n, true);
}

void BoardClip::startMove(int first, int second, double firstMs, double secondMs, bool glowBoth) {
  clearPendingGlow();
  rt::MovieClip* a = cell(first);
  rt::MovieClip* b = cell(second);
  // This return comes before inputOff, so a missing cell cannot leave input off with no slide to
  // turn it on again.
  if (!a || !b) return;
  glow(first, true);
  if (glowBoth) glow(second, true);
  inputOff();
  if (Ads* r = root()) r->sound.playSound(sounds::kSlide);
  moving_ = true;
  moveFirst_ = first;
  moveSecond_ = second;
  // The frames are kept now because endFun needs both as they were when the move began.
  firstFrame_ = a->currentFrame();
  secondFrame_ = b->currentFrame();
  slidesDone_ = 0;
  // What slides is drawn over the empty place it passes.
  setChildIndex(firstFrame_ == row_.emptyFrame ? b : a, numChildren() - 1);
  rt::Point to = homes_[size_t(second - 1)], from = homes_[size_t(first - 1)];
  // The slides can outlast the board, so their completion goes through a handle and does nothing
  // once the board is gone.
  rt::Handle<BoardClip> self = handle<BoardClip>();
  auto done = [self] {
    if (BoardClip* board = self.get()) board->endFun();
  };
  runtime().tweens().start(*a, {.x = to.x, .y = to.y}, firstMs, rt::Ease::QuadOut, done);
  runtime().tweens().start(*b, {.x = from.x, .y = from.y}, secondMs, rt::Ease::QuadOut, done);
}

void BoardClip::endFun() {
  // The two slides may take different times, so completions are counted: the first only raises
  // slidesDone_ to 1, the second finishes the move.
  if (!moving_ || ++slidesDone_ < 2) return;
  moving_ = false;
  for (int n : {moveFirst_, moveSecond_}) {
    if (rt::MovieClip* c = cell(n)) c->setPosition(homes_[size_t(n - 1)].x, homes_[size_t(n - 1)].y);
    glow(n, false);
  }
  // If cell 1 showed frame 3 and cell 2 frame 8, the default exchange leaves 8 in cell 1 and 3 in
  // cell 2. Cell numbers stay with their places, so the neighbour and goal tables still hold.
  exchange(moveFirst_, firstFrame_, moveSecond_, secondFrame_);
  selected_ = 0;
  inputOn();
  checkFun();
}

void BoardClip::exchange(int first, int firstFrame, int second, int secondFrame) {
  if (rt::MovieClip* a = cell(first)) a->gotoAndStop(secondFrame);
  if (rt::MovieClip* b = cell(second)) b->gotoAndStop(firstFrame);
}

void BoardClip::cancel() {
  int was = selected_;
  // The selection ends at once and only the glow lingers, so a tap within the 50 ms already finds
  // nothing selected.
  selected_ = 0;
  if (!was) return;
  glowOffCell_ = was;
  rt::Handle<BoardClip> self = handle<BoardClip>();
  glowOffTimer_ = runtime().setTimeout(kGlowOffMs, [self] {
    BoardClip* board = self.get();
    if (!board) return;
    board->glowOffTimer_ = 0;
    board->glow(board->glowOffCell_, false);
    board->glowOffCell_ = 0;
  });
}

void BoardClip::checkFun() {
  for (int n = 1; n <= row_.cells; ++n)
    if (cellFrame(n) != row_.goal[size_t(n - 1)]) return;
  // The goal reached before its clue was seen: the board shakes and stays as it is.
  if (!*row_.precondition) return refuse(Refusal::NotYet);
  if (Ads* r = root()) r->sound.playSound(sounds::kSolved);
  onGoal();
}

void BoardClip::removeHandlers() {
  for (int n = 1; n <= row_.cells; ++n) disarm(cellName(n));
}

}  // namespace game
