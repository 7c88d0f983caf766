/*
 * A script on frame 1 goes through the row's rules and sets the visibility of the named children
 * from flags, without moving the playhead.
 */
#include "game/hotspots/visibility_clip.h"

#include "game/state/my_var.h"

namespace game {

VisibilityClip::VisibilityClip(rt::Runtime& runtime, const rt::Symbol& symbol, const VisibilityRow& row)
    : HotspotClip(runtime, symbol), row_(row) {
  addFrameScript(1, [this] { apply(); });
}

void VisibilityClip::apply() {
  if (row_.clue) MyVar::setFlag(row_.clue, true);
  for (const VisibilityRule& rule : row_.rules) {
    // A row with fewer than four rules leaves the rest with a null `child`.
    if (!rule.child) continue;
    rt::DisplayObject* child = childByName(rule.child);
    if (!child) continue;
    const bool set = MyVar::flag(rule.flag);
    const bool shown = rule.shownWhenSet ? set : !set;
    child->setVisible(shown);
    if (!shown && rule.handOffWhenHidden) child->setButtonMode(false);
  }
}

}  // namespace game
