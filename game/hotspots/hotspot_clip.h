// HotspotClip: what every scene clip of the rooms shares. It keeps no state
// of its own; its frame scripts rebuild its look from MyVar. Responsibilities:
//  - arming a tappable child (hand cursor, out of keyboard focus, a click
//    handler) and disarming it;
//  - reading the player's choice the one way the game allows (the icon shows
//    its frame 2) and consuming it;
//  - the game's input switch, and the clips a fixed number of levels up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/ui/feedback.h"
#include "runtime/movie_clip.h"

namespace game {

class Ads;

class HotspotClip : public rt::MovieClip {
 public:
  using rt::MovieClip::MovieClip;

  // Hand cursor on, out of keyboard focus, `onClick` on click (once, however
  // often armed). Public for the rules objects a clip holds (its socket).
  void arm(const std::string& name, std::function<void()> onClick);
  // The click handler of `name` detached, hand cursor off.
  void disarm(const std::string& name);
  // Whether any item is selected.
  bool holdingAny() const;
  // A tap refused: its sound and a shake of the visible children `parts`, or,
  // when none shows, of this clip (unless it is a zoom area, whose zoomed
  // look fills the view).
  void refuse(Refusal why, const std::vector<std::string>& parts = {});
  // The answer to a tap whose item does not go here: the wrong item's refusal
  // when one is held, nothing with an empty hand.
  void refuseHeld(const std::vector<std::string>& parts = {});

 protected:
  Ads* root() const;
  rt::MovieClip* part(const std::string& name) const { return child<rt::MovieClip>(name); }

  // A use of `item` at `target`: with the item selected (and `precondition`
  // set, when one is given) `hit` is set, the item consumed, input turned off
  // and `animate` run. Another item is refused as wrong, the right one before
  // its precondition as not yet; an empty hand does nothing.
  void armUse(const std::string& target, int item, bool& hit, std::function<void()> animate,
              const bool* precondition = nullptr);
  // A plain tap at `target`: `tapped` is set, then `then` runs.
  void armTap(const std::string& target, bool& tapped, std::function<void()> then);

  // Whether item `id`'s icon is the selected one.
  bool holding(int id) const;
  // The selected item leaves the bar.
  void consume();
  void inputOff();
  void inputOn();
  // Shows or hides a child, if the frame has it.
  void show(const std::string& name, bool on) const;

  // The clip `levels` parents up (nullptr when the chain is shorter).
  rt::Container* ancestor(int levels) const;
  // The zoom back button `Down_btn` of the wrapper `levels` up.
  rt::DisplayObject* zoomBackButton(int levels) const;
  // An area hands back to its zoom container (endFun): the room view
  // returns and every area, this one too, goes back to frame 1.
  void handBack();
};

}  // namespace game
