// LockClip: what the number locks share. Responsibilities:
//  - the wheels d1..dN made tappable (NumberFun); a tap moves the wheel one
//    frame on, never past its last (FunCall), then the solution test runs
//    (NumberFunDone) against the row's frames and flags;
//  - the solving: input off, cluefun where the row says, the wheels
//    disarmed, the solved flag set, and after 500 ms the opening of the kind;
//  - the reward frame: its pick-ups (items not yet taken) offered.
// Wheel positions live only in the wheels of this build: a lock built again
// starts on frame 1 everywhere.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/hotspots/hotspot_clip.h"
#include "game/puzzles/lock_tables.h"
#include "game/puzzles/socket.h"

namespace game {

class LockClip : public HotspotClip {
 public:
  LockClip(rt::Runtime& runtime, const rt::Symbol& symbol, const LockRow& row);
  const char* className() const override { return row_.symbol; }
  const LockRow& row() const { return row_; }
  rt::MovieClip* wheel(int n) const { return part(wheelName(n)); }

  void NumberFun();
  void FunCall(int n);
  void NumberFunDone();

 protected:
  bool solved() const;
  // A solved lock rests on its solved look, "a3"; true when it did.
  bool restSolved();
  // The opening of the kind, 500 ms after the solving.
  virtual void open() = 0;
  std::vector<std::string> wheelNames() const;
  // The script of the frame that offers the rewards.
  void offerRewards();

 private:
  const LockRow& row_;
};

// Closed view (1) with `w2`, close-up (2) with the wheels and `Down_btn`,
// the opening from 3, the end frame "a3" with the rewards.
class CloseUpLock : public LockClip {
 public:
  CloseUpLock(rt::Runtime& runtime, const rt::Symbol& symbol, const LockRow& row);
  void clickfun2();
  void w2_fun11();
  void Down_btn_fun();

 protected:
  void open() override;

 private:
  void showZoomBack(bool on) const;
};

// Small look (1), zoomed look with the wheels (2), hand-back (3), solved
// small look with the rewards (4).
class AreaLock : public LockClip {
 public:
  AreaLock(rt::Runtime& runtime, const rt::Symbol& symbol, const LockRow& row);

 protected:
  void open() override;
};

// The socket (1), the wheels (2); the parent clip plays the opening.
class SocketStageLock : public LockClip {
 public:
  SocketStageLock(rt::Runtime& runtime, const rt::Symbol& symbol, const LockRow& row);

 protected:
  void open() override;

 private:
  std::unique_ptr<Socket> socket_;  // of the socket's row
};

}  // namespace game
