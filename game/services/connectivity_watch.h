// The connectivity watch: once play has begun the game does not run offline.
// Responsibilities:
//  - the check (isConnectionOn) over the platform's interface list: online
//    when any listed interface is active; no list keeps the last result;
//  - offline during play: MyVar::monVal at once (clocks, music and ads hold),
//    and 2000 ms later all sound stops and the notice `popUp` shows, unless
//    the device came back in the meantime;
//  - back online: the notice goes, and in the rooms the banner and the music
//    come back (banner_new, soundFun_new).
// Only network-change events and the recheck clip run the check.
#pragma once

#include "runtime/scheduler.h"

namespace game {

class Ads;

class ConnectivityWatch {
 public:
  static constexpr double kNoticeDelayMs = 2000;

  explicit ConnectivityWatch(Ads& root);
  ~ConnectivityWatch();
  ConnectivityWatch(const ConnectivityWatch&) = delete;
  ConnectivityWatch& operator=(const ConnectivityWatch&) = delete;

  // The start-up frame's part: a first check, then the change events.
  void start();
  void isConnectionOn();
  void onNetwork_ChangeHandler() { isConnectionOn(); }
  void banner_new();

  void registerOperations();

  bool hasWifi = false;

 private:
  bool playBegun() const;
  void noticeDue();

  Ads& root_;
  rt::Scheduler::Id noticeTimer_ = 0;
};

}  // namespace game
