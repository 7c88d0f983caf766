// A zoom wrapper: holds one zoom container as its child `dor` and the zoom
// back button `Down_btn`. Symbol10_549 wraps the outer containers (one per
// room), Symbol79_747 the inner ones. One wrapper symbol serves several
// places, so the art names the container in the placement's params
// ({"dor": "Symbol26_123"}); the wrapper builds it at the end of its own
// build, so the back button is hidden before a restored zoom shows it again.
// (A container the art places as the child `dor` itself works as well.)
//
// Clips inside a zoomed place reach their wrapper and its back button by
// role with the functions below, however deep the art nests them.
#pragma once

#include <string>

#include "game/shell/zoom_table.h"
#include "runtime/movie_clip.h"

namespace game {

class ZoomContainer;

class ZoomWrapper : public rt::MovieClip {
 public:
  ZoomWrapper(rt::Runtime& runtime, const rt::Symbol& symbol, const rt::Placement* placement, ZoomLevel level);
  const char* className() const override { return level_ == ZoomLevel::Outer ? "Symbol10_549" : "Symbol79_747"; }
  ZoomLevel level() const { return level_; }

  ZoomContainer* dor() const;
  rt::MovieClip* backButton() const;
  // The back button's tap: zoom index to 0, back button away, the container returns.
  void dfun(rt::PointerEvent&);

 private:
  void build();

  ZoomLevel level_;
  std::string dorSymbol_;
};

// The nearest wrapper above `from` (nullptr when it lies in none).
ZoomWrapper* enclosingZoomWrapper(const rt::DisplayObject& from);
// The nearest zoom container above `from`.
ZoomContainer* enclosingZoomContainer(const rt::DisplayObject& from);
// The back button of the zoomed place `from` lies in; a sub-close-up hides it
// while it is open and shows it again when it closes.
rt::MovieClip* zoomBackButton(const rt::DisplayObject& from);
void showZoomBackButton(const rt::DisplayObject& from, bool on);

}  // namespace game
