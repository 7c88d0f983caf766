// The inventory bar clip `pannals`. Responsibilities:
//  - scroll its `content` vertically under a drag, the way a phone's list
//    does, from slot 0 at the top down to the last held slot;
//  - tell a tap from a drag: a press that moves less than kTapSlop pixels
//    stays a tap on whatever lies under it;
//  - clip the content to its window (the child `view`), so that a slot
//    scrolled half out of it shows, and takes taps, with its visible half.
#pragma once

#include <limits>
#include <optional>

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
  // How far one arrow key scrolls: from one slot anchor to the next.
  double slotPitch() const;
  // Keeps the content's clip on the window wherever the content has moved.
  void refresh();

 private:
  // The window in the bar's own space; none when the art draws no `view`.
  std::optional<rt::Rect> window() const;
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
