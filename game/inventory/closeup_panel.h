// The close-up panel `panel` on the root clip. Responsibilities:
//  - the opening rule at the end of a tap on an icon: an item with a
//    close-up opens its frame, unless another close-up is open; a head opens
//    the skull board only while no head is placed on it;
//  - the close button `btn`: the skull board rule, deselect, shut;
//  - the skull board rule itself (also run by the room set-up): the first
//    head placed turns the board into item 82, whose icon shows the heads.
// The panel's frames and its clue frames are in closeup_frames.h.
#pragma once

#include "runtime/event.h"

namespace rt {
class MovieClip;
}

namespace game {

class Ads;

class CloseUpPanel {
 public:
  explicit CloseUpPanel(Ads& root);
  CloseUpPanel(const CloseUpPanel&) = delete;
  CloseUpPanel& operator=(const CloseUpPanel&) = delete;

  // Plugs the rule and the close button into the bar; registers the driver's
  // names (btncloserfuns and the combination hooks).
  void registerOperations();

  // The opening rule for a tapped (and now selected) item.
  void openFor(int item);
  // The close button's pointer-down.
  void btncloserfuns(rt::PointerEvent& event);
  void close();
  // Any head placed and the board not yet an item: it becomes item 82. Then,
  // once the board is an item, its icon shows the heads in place.
  void skullBoardRule();

  // The panel clip on this frame (nullptr outside the rooms).
  rt::MovieClip* panel() const;

 private:
  void show(int frame);
  void bindCloseButton();

  Ads& root_;
};

}  // namespace game
