// A zoom container: the clip that owns the areas m1 ... mN of one place,
// zooms an area on a tap and returns from it. Responsibilities:
//  - the build (frame 1): MoveFuns1, then clipFuns1, which either restores a
//    zoom kept in the zoom index or offers every area that is not done;
//  - zooming an area (m<i>_fun1, then after 10 ms tween_fun, setFun and the
//    area's frame 2) and returning (endFun);
//  - the chrome of a zoom: the room's arrows (outer containers) or the outer
//    back button (inner containers), and its wrapper's back button.
// Its places and their done-conditions are rows of zoom_table.cpp. What it
// keeps about each area lives only as long as the container.
#pragma once

#include <string>
#include <vector>

#include "game/shell/zoom_table.h"
#include "runtime/movie_clip.h"
#include "runtime/scheduler.h"

namespace game {

class ZoomWrapper;

class ZoomContainer : public rt::MovieClip {
 public:
  ZoomContainer(rt::Runtime& runtime, const rt::Symbol& symbol, const ZoomContainerRow& row);
  const char* className() const override { return row_.symbol.c_str(); }
  const ZoomContainerRow& row() const { return row_; }

  void MoveFuns1();
  // Restores the zoom the index holds, or offers the areas. Clips inside the
  // place call it again when an area becomes available.
  void clipFuns1();
  // The tap handler of area `number` (m<number>_fun1).
  void zoomArea(int number);
  void tween_fun();
  void setFun();
  // Back to the room view; the back button and solved area puzzles call it.
  void endFun();

  // Whether area `number` (from 1) is done; false for areas the table lacks.
  bool isDone(int number) const;
  // Whether area `number` has its tap handler (it is offered to the player).
  bool offered(int number) const;
  // A tap has chosen an area and the zoom has not shown yet.
  bool zooming() const { return zoomTimer_ != 0; }

  // The zoom index this container uses: TopCount or TopCount1.
  int& zoomIndex() const;

 private:
  struct Area {
    rt::Handle<rt::MovieClip> clip;
    int number = 0;
    bool selected = false;
    int index = 0;  // among this container's children at build time
    bool offered = false;
  };
  void build();
  void offer(Area& area);
  void withdraw(Area& area);
  Area* area(int number);
  const Area* area(int number) const;
  ZoomWrapper* ownWrapper() const;
  // The wrapper of the zoomed outer area an inner container lies in.
  ZoomWrapper* outerWrapper() const;
  void showArrows(bool roomArrows);
  void leaveByDoorway(rt::PointerEvent&);

  const ZoomContainerRow& row_;
  std::vector<Area> areas_;
  rt::Scheduler::Id zoomTimer_ = 0;
  bool collecting_ = false;  // MoveFuns1 is under way
};

}  // namespace game
