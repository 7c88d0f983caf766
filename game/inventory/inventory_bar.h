// The inventory bar on the root clip: adding items with their flight into
// slot 0, selecting with a caption, stack counts, consuming, the layout of
// the order list (Ads::array) over the slot anchors.
#pragma once

#include "runtime/display_object.h"
#include "runtime/handle.h"

namespace game {

class Ads;

class InventoryBar {
 public:
  explicit InventoryBar(Ads& root);

  // What the rest of the game calls (the room set-up, scene clips, the ending).
  void subtakeInv(int id);
  void prev();
  void StarVis();
  void inventrys();
  void same_obj_funs();
  void allremovedfuns();
  // Places icon "md" + array[k] at slot anchor "nn" + k for every held item.
  void layoutIcons();
  // The selection test every hotspot uses: icon "md" + id shows frame 2.
  bool selected(int id) const;
  // resetvaribl's part: nothing selected, 82 icons.
  void reset();

  int ans = 0;     // id of the icon tapped last, 0 if none
  int total = 82;  // number of item icons
  rt::Handle<rt::DisplayObject> anothermov;      // the icon tapped last
  rt::Handle<rt::DisplayObject> dummymovieclip;  // the flying picture, once an icon was tapped

 private:
  Ads& root_;
};

}  // namespace game
