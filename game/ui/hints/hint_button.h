// A hint button of the hint list: one class for all 38 button symbols, told
// apart by their row of kHintPages. Its child `mc` is the tappable face; a
// click sends the hint panel `panel1` to the row's page and stops there. The
// click leaves the selected item and the input switch as they are.
#pragma once

#include "game/ui/hints/hint_pages.h"
#include "runtime/movie_clip.h"

namespace game {

class HintButton : public rt::MovieClip {
 public:
  HintButton(rt::Runtime& runtime, const rt::Symbol& symbol, const HintPageRow& row);
  int page() const { return row_.page; }

 private:
  void frame1();
  void onClick(rt::PointerEvent&);

  const HintPageRow& row_;
};

}  // namespace game
