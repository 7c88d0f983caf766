// Symbol331_755, the drag board behind the screwed panel. Responsibilities:
//  - the closed stage (frame 1): the spanner (38) on `w2` opens it;
//  - the board (frame 2): a drag starts on the pad `m1`; the ball follows
//    the pointer over the whole stage until it is let go, wherever that is;
//  - the first target a drag touches counts (overlaps tested in the order
//    m2, m4, m5, m3), blinks, and may set its order mark;
//  - the goal: four touches, the four marks, the wall diagram seen (`hint6`);
//    then `done1` and, 600 ms later, the parent's frame 3. Four touches that
//    miss it start the board afresh, with a shake and a sound ("not yet"
//    when only the diagram is missing), so a stray touch never leaves it dead.
// The touch count, the lock and the marks live as long as the board.
#pragma once

#include <array>
#include <vector>

#include "game/hotspots/hotspot_clip.h"
#include "runtime/scheduler.h"

namespace game::progress {
struct Step;
}

namespace game {

class Symbol331_755 : public HotspotClip {
 public:
  Symbol331_755(rt::Runtime& runtime, const rt::Symbol& symbol);
  static constexpr const char* kSymbol = "Symbol331_755";
  // Its steps in the progress model, in the order they play.
  static const std::vector<progress::Step>& steps();
  const char* className() const override { return kSymbol; }
  void destroy() override;

  // The pad's partners in the order their overlap is tested.
  static constexpr std::array<const char*, 4> kPartners = {"m2", "m4", "m5", "m3"};
  struct Mark {
    const char* target;
    int count;  // the touch count at which this target sets the mark
  };
  static constexpr std::array<Mark, 4> kMarks = {{{"m2", 1}, {"m5", 2}, {"m3", 3}, {"m2", 4}}};

  void clickfun2();
  void w2_fun11();
  void MoveFun1();
  void fun1(rt::PointerEvent&);
  void ms_mov(rt::PointerEvent&);
  void ms_up(rt::PointerEvent&);
  void hitFun1() { touch(0); }
  void hitFun2() { touch(1); }
  void hitFun3() { touch(2); }
  void hitFun4() { touch(3); }
  void checkfun();

  int touches() const { return touches_; }
  bool dragging() const { return following_; }

 private:
  void setUpBoard();
  void touch(int partner);
  void follow(bool on);
  void startAgain(Refusal why);

  int touches_ = 0;
  bool locked_ = false;
  bool following_ = false;
  std::array<bool, 4> marks_{};
  rt::Scheduler::Id blinkTimer_ = 0;
};

}  // namespace game
