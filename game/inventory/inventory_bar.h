// The inventory bar on the root clip. Responsibilities:
//  - the order list (Ads::array) laid out over the slot anchors, newest first;
//  - adding an item with the flight of its picture into slot 0, input off
//    until it lands; the stack count of item 5; consuming the selected item;
//  - selecting by a tap on an icon, with its caption and its slot lit;
//  - the skull board icon, the end-of-play unbinding.
// The close-up panel plugs its opening rule and its close button in through
// the two hooks below.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/inventory/item_ids.h"
#include "runtime/display_object.h"
#include "runtime/event.h"
#include "runtime/geometry.h"
#include "runtime/handle.h"

namespace rt {
class MovieClip;
class Container;
}  // namespace rt

namespace game {

class Ads;
class ScrollingBar;

class InventoryBar {
 public:
  explicit InventoryBar(Ads& root);
  InventoryBar(const InventoryBar&) = delete;
  InventoryBar& operator=(const InventoryBar&) = delete;

  // The operations and fields the driver reaches by name. Ads calls it from
  // its constructor's body, once its tables exist.
  void registerOperations();

  // What the rest of the game calls (the room set-up, scene clips, the ending).
  void subtakeInv(int id);
  void subtakeInv1(int id);
  void prev();
  void coomonremo();
  void eff(rt::DisplayObject& clip);
  void StarVis();
  void inventrys();
  void same_obj_funs();
  void icon_text();
  void icon_hitted_text() { icon_text(); }
  void icon_used_fun();
  // One unit of the stacked item 5 used up in place of coomonremo: its icon
  // deselected, IconCount down by one, the held items' slot anchors and the
  // caption cleared, then the new count shown, or at zero the icon gone.
  void spendUnitOf5();
  void addfun();
  void addfun1();
  void allremovedfuns();
  // A tap on an icon: select it (the event's current target is the icon).
  void pannalscontentclicks(rt::PointerEvent& event);
  void pannalscontentclicks(rt::MovieClip& icon);
  // Places icon "md" + array[k] at slot anchor "nn" + k for every held item.
  void layoutIcons();
  // The selection test every hotspot uses: icon "md" + id shows frame 2.
  bool selected(int id) const;
  // The selected item's id, 0 when none.
  int selectedId() const;
  // What a combination hook does with its item: deselect, icon out of view,
  // id out of the order list (the walk of coomonremo), lay out.
  void takeOut(int id);
  // The walk of coomonremo: every entry equal to `id` leaves the order list,
  // neighbours too; the others keep their order.
  static void removeWalk(std::vector<int>& order, int id);
  // resetvaribl's part: nothing selected, 82 icons.
  void reset();

  // The bar's clips on this frame (nullptr outside the rooms).
  rt::MovieClip* bar() const;
  rt::Container* content() const;
  rt::MovieClip* icon(int id) const;
  rt::MovieClip* slot(int k) const;
  rt::MovieClip* captions() const;
  rt::MovieClip* picture() const;

  // Hooks of the close-up panel: its opening rule, run at the end of a tap on
  // an icon with the tapped id; and the binding of its close button, run by inventrys.
  std::function<void(int id)> closeUpRule;
  std::function<void()> bindCloseButton;

  int ans = 0;     // id of the icon tapped last, 0 if none
  int total = 82;  // number of item icons
  rt::Handle<rt::DisplayObject> anothermov;      // the icon tapped last
  rt::Handle<rt::DisplayObject> dummymovieclip;  // the flying picture, once an icon was tapped

 private:
  void iconClicked(rt::PointerEvent& event);
  void allIconsNormal(bool dropFilters);
  void slotsNormal();
  void landed();
  ScrollingBar* scroller() const;

  Ads& root_;
};

}  // namespace game
