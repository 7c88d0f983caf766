// The inventory bar clip `pannals`. Responsibilities:
//  - scroll its `content` vertically under a drag, the way a phone's list
//    does, from slot 0 at the top down to the last held slot;
//  - tell a tap from a drag: a press that moves less than kTapSlop pixels
//    stays a tap on whatever lies under it;
//  - hide the slots and icons that lie outside its window (the child
//    `view`), since nothing else clips the content.
#pragma once

#include <limits>

#include "runtime/movie_clip.h"

namespace game {

class ScrollingBar : public rt::MovieClip {
 public:
  static constexpr double kTapSlop = 6;

  ScrollingBar(rt::Runtime& runtime, const rt::Symbol& symbol);
  void destroy() override;

  rt::Container* content() const;
  // The layout's count of held items: scrolling ends at the last held slot.
  void setHeld(int count);
  // Whether the press under way, or the one that just ended, became a drag.
  bool dragged() const { return dragged_; }
  // Moves the content, kept between lowestScroll() and 0.
  void scrollTo(double y);
  // The most negative content position: the last held slot at the window's bottom.
  double lowestScroll() const;
  // Shows what lies wholly inside the window and hides the rest.
  void refresh();

 private:
  struct Window {
    double top, bottom;
  };
  Window window() const;
  void onDown(rt::PointerEvent& e);
  void onMove(rt::PointerEvent& e);
  void onUp(rt::PointerEvent& e);
  void follow(rt::Point p);
  void endPress();
  void onFrame();

  int held_ = 0;
  bool pressing_ = false;
  bool dragged_ = false;
  rt::Point press_;
  double pressScroll_ = 0;
  double shownAt_ = std::numeric_limits<double>::quiet_NaN();  // content y at the last refresh
};

}  // namespace game
