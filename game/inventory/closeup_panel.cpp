/*
 * Opens and shuts the close-up panel by moving the `panel` clip between two places and changing
 * its frame. registerOperations() has to run first: it plugs openFor() into the inventory bar's
 * tap and gives the driver a name for close(). Opening and closing both decide from the panel's
 * current frame; no separate open flag is kept.
 */
#include "game/inventory/closeup_panel.h"

#include "game/inventory/closeup_frames.h"
#include "game/inventory/combination_hooks.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {
namespace {

// Looks the five flags up by name, skull1_hit to skull5_hit.
bool anyHeadPlaced() {
  for (int k = 1; k <= 5; ++k)
    if (MyVar::flag("skull" + std::to_string(k) + "_hit")) return true;
  return false;
}

}  // namespace

CloseUpPanel::CloseUpPanel(Ads& root) : root_(root) {}

rt::MovieClip* CloseUpPanel::panel() const { return root_.clip("panel"); }

void CloseUpPanel::registerOperations() {
  root_.inventory.closeUpRule = [this](int item) { openFor(item); };
  root_.inventory.bindCloseButton = [this] { bindCloseButton(); };
  root_.operations["btncloserfuns"] = [this](const std::vector<int>&) { close(); };
  registerCombinationHooks(root_);
}

void CloseUpPanel::bindCloseButton() {
  if (rt::MovieClip* p = panel())
    if (rt::DisplayObject* btn = p->childByName("btn")) {
      btn->setButtonMode(true);
      btn->on(rt::EventType::PointerDown, this, &CloseUpPanel::btncloserfuns);
    }
}

void CloseUpPanel::show(int frame) {
  rt::MovieClip* p = panel();
  if (!p) return;
  p->setPosition(closeup::kOpenX, closeup::kOpenY);
  p->gotoAndStop(frame);
  // The panel's title names what it shows; the caption would say it twice.
  if (rt::MovieClip* caption = root_.clip("ntxt")) caption->gotoAndStop(1);
}

void CloseUpPanel::openFor(int item) {
  rt::MovieClip* p = panel();
  if (!p) return;
  int shown = p->currentFrame();
  if (int frame = closeup::frameOf(item)) {
    // An open close-up of another item stays: the tap only selected the item,
    // so that it can be used on what the panel shows.
    if (shown == closeup::kClosed || shown == frame) show(frame);
    return;
  }
  // Heads have no row in kItemFrames, so frameOf(42), for example, gives 0 and the tap falls
  // through to here.
  if (item >= closeup::kFirstHead && item <= closeup::kLastHead && !anyHeadPlaced() && shown == closeup::kClosed)
    show(closeup::kSkullBoard);
}

void CloseUpPanel::btncloserfuns(rt::PointerEvent&) { close(); }

void CloseUpPanel::close() {
  rt::MovieClip* p = panel();
  // The frame is tested before the panel goes back to kClosed, which would hide that the board was
  // open. Without a panel clip the selection is still cleared below.
  if (p && p->currentFrame() == closeup::kSkullBoard) skullBoardRule();
  root_.inventory.prev();
  if (!p) return;
  p->setPosition(closeup::kClosedX, closeup::kClosedY);
  p->gotoAndStop(closeup::kClosed);
}

void CloseUpPanel::skullBoardRule() {
  if (anyHeadPlaced() && !MyVar::anyskull_hit) {
    // This flag lets the block run once; later calls skip it, so 82 is not added again.
    MyVar::anyskull_hit = true;
    root_.inventory.subtakeInv(82);
  }
  if (MyVar::anyskull_hit) root_.inventory.StarVis();
}

}  // namespace game
