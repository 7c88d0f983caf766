/*
 * Keeps the held items in the root clip's order list and shows them as icons over slot anchors;
 * selection is read from the icon that shows frame 2. Adding puts the id in the list at once,
 * flies a picture and finishes in landed(). A tap goes from iconClicked() to
 * pannalscontentclicks(), which records the item that coomonremo() later consumes. Changes to the
 * list are followed by layoutIcons(), which brings the clips back in line with it. Clips are
 * looked up by name and may be null, so the methods check before using them.
 */
#include "game/inventory/inventory_bar.h"

#include <algorithm>

#include "game/inventory/scrolling_bar.h"
#include "game/inventory/still_clip.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "game/ui/reduce_motion.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace game {
namespace {

constexpr double kFlightMs = 400;
// Shorter than the flight, so the content is back at y 0 before the picture reaches slot 0.
constexpr double kContentBackMs = 200;

// "md12" -> 12; 0 for anything else.
int idFromName(const std::string& name) {
  if (name.size() < 3 || name.compare(0, 2, "md") != 0) return 0;
  int id = 0;
  for (size_t i = 2; i < name.size(); ++i) {
    // The size test comes before the next digit is added, so a long name cannot overflow id. For
    // "md8212", id goes 8, 82, 821, and the last digit then finds 821 above 82 and returns 0.
    if (name[i] < '0' || name[i] > '9' || id > items::kCount) return 0;
    id = id * 10 + (name[i] - '0');
  }
  // Catches what the loop lets through, such as "md0" and "md83".
  return items::valid(id) ? id : 0;
}

}  // namespace

InventoryBar::InventoryBar(Ads& root) : root_(root) {}

// --- the bar's clips ---

rt::MovieClip* InventoryBar::bar() const { return root_.clip("pannals"); }

rt::Container* InventoryBar::content() const {
  rt::MovieClip* b = bar();
  return b ? b->child<rt::Container>("content") : nullptr;
}

rt::MovieClip* InventoryBar::icon(int id) const {
  rt::Container* c = content();
  return c && items::valid(id) ? c->child<rt::MovieClip>(items::iconName(id)) : nullptr;
}

rt::MovieClip* InventoryBar::slot(int k) const {
  rt::Container* c = content();
  return c && k >= 0 ? c->child<rt::MovieClip>(items::slotName(k)) : nullptr;
}

rt::MovieClip* InventoryBar::captions() const { return root_.clip("ntxt"); }
rt::MovieClip* InventoryBar::picture() const { return root_.clip("called"); }
// Null when there is no bar or when it is not a ScrollingBar; callers then leave the scrolling
// steps out.
ScrollingBar* InventoryBar::scroller() const { return dynamic_cast<ScrollingBar*>(bar()); }

// --- layout and states ---

void InventoryBar::layoutIcons() {
  const std::vector<int>& order = root_.array;
  for (size_t k = 0; k < order.size(); ++k) {
    // A held id without an icon leaves its slot empty; the ids after it do not move up.
    rt::MovieClip* ic = icon(order[k]);
    if (!ic) continue;
    if (rt::MovieClip* anchor = slot(int(k))) {
      ic->setY(anchor->y());
      ic->setX(anchor->x());
    } else {
      ic->setX(items::kFlightX);  // no anchor for this slot: out of view, still held
    }
  }
  if (ScrollingBar* s = scroller()) s->setHeld(int(order.size()));
}

// Frame 1 is the unselected look. Adding an item also drops the icons' filters, while a tap or
// prev() leaves them in place.
void InventoryBar::allIconsNormal(bool dropFilters) {
  for (int id = 1; id <= total; ++id) {
    rt::MovieClip* ic = icon(id);
    if (!ic) continue;
    ic->gotoAndStop(1);
    if (dropFilters) ic->setFilters({});
  }
}

// Reaches only as many anchors as there are held items. It therefore has to run before an id
// leaves the list, or a lit last slot would stay lit.
void InventoryBar::slotsNormal() {
  for (size_t k = 0; k < root_.array.size(); ++k)
    if (rt::MovieClip* s = slot(int(k))) s->gotoAndStop(1);
}

bool InventoryBar::selected(int id) const {
  rt::MovieClip* ic = icon(id);
  return ic && ic->currentFrame() == 2;
}

// Asks the icons rather than `ans`, because `ans` still holds the last tapped id after prev() has
// deselected it.
int InventoryBar::selectedId() const {
  for (int id = 1; id <= total; ++id)
    if (selected(id)) return id;
  return 0;
}

void InventoryBar::removeWalk(std::vector<int>& order, int id) { std::erase(order, id); }

// --- adding ---

void InventoryBar::subtakeInv(int id) {
  // Rejected before DisabledFunc(), since landed(), which turns input back on, would not run for
  // it.
  if (!items::valid(id)) {
    rt::debugLine("subtakeInv: there is no item " + std::to_string(id) + "; the bar stays as it is");
    return;
  }
  root_.DisabledFunc();
  root_.sound.playSound("object");
  root_.array.insert(root_.array.begin(), id);
  allIconsNormal(true);
  slotsNormal();
  // The add deselects everything; the caption of the item that was selected goes too.
  if (rt::MovieClip* c = captions()) c->gotoAndStop(1);
  // Puts the new icon in slot 0 and moves the others along. The icon is then sent to kFlightX
  // below, so that it does not show next to its own flying picture; this layout must come first or
  // it would undo that.
  layoutIcons();

  rt::MovieClip* pic = picture();
  if (pic) {
    pic->setAlpha(1);
    pic->setVisible(true);
    // The flight starts where the player tapped the object.
    rt::Point tap = root_.runtime().stage().pointer();
    // The pointer is in stage coordinates, while the clip's position counts in its parent's.
    rt::Point from = pic->parent() ? pic->parent()->globalToLocal(tap) : tap;
    pic->setPosition(from.x, from.y);
    pic->gotoAndStop(id);
  }
  if (rt::MovieClip* ic = icon(id)) ic->setX(items::kFlightX);
  root_.DisabledFunc();

  rt::Tweens& tweens = root_.runtime().tweens();
  if (rt::Container* c = content()) {
    rt::TweenTo back;
    back.y = 0;
    tweens.start(*c, back, kContentBackMs);
  }
  if (!pic) {
    landed();  // nothing to fly: the icon shows at once
    return;
  }
  rt::TweenTo slot0;
  if (motion::reduced(root_.runtime())) {
    // No flight: the picture fades in at the slot, and lands when a flight would.
    pic->setPosition(items::kSlot0X, items::kSlot0Y);
    pic->setAlpha(0);
    slot0.alpha = 1;
  } else {
    slot0.x = items::kSlot0X;
    slot0.y = items::kSlot0Y;
  }
  // Both the flight and the fade end in landed(), which enables input again. The callback holds a
  // bare `this`, so the bar must outlive the tween.
  tweens.start(*pic, slot0, kFlightMs, rt::Ease::QuadOut, [this] { landed(); });
}

void InventoryBar::landed() {
  rt::MovieClip* pic = picture();
  root_.EnabledFunc();
  if (pic) {
    pic->setScaleX(1);
    pic->setScaleY(1);
  }
  same_obj_funs();
  // Brings the new icon from kFlightX to its slot before the picture is parked, so the item does
  // not vanish in between.
  layoutIcons();
  root_.EnabledFunc();
  if (pic) pic->setX(items::kPictureParkX);
  same_obj_funs();
}

// Adds nothing to the order list and flies no picture: `id` is only range-checked. It plays the
// sound, deselects and redraws the counts, so a stack's counter must be raised before the call for
// the new number to show.
void InventoryBar::subtakeInv1(int id) {
  if (!items::valid(id)) {
    rt::debugLine("subtakeInv1: there is no item " + std::to_string(id) + "; the bar stays as it is");
    return;
  }
  root_.DisabledFunc();
  root_.sound.playSound("object");
  allIconsNormal(true);
  slotsNormal();
  if (rt::MovieClip* c = captions()) c->gotoAndStop(1);
  same_obj_funs();
  layoutIcons();
  root_.EnabledFunc();
}

void InventoryBar::addfun() {
  // Each insert goes to the front, so the list then starts 29, 28, 27, 26, 25.
  for (int id = 25; id <= 29; ++id) root_.array.insert(root_.array.begin(), id);
  layoutIcons();
  root_.EnabledFunc();
}

void InventoryBar::addfun1() {
  root_.array.insert(root_.array.begin(), 47);
  layoutIcons();
  root_.EnabledFunc();
}

// Input is still off on return; a later step, such as the landing of an added item, has to enable
// it.
void InventoryBar::eff(rt::DisplayObject& clip) {
  root_.DisabledFunc();
  clip.setVisible(false);
}

// --- selecting ---

void InventoryBar::iconClicked(rt::PointerEvent& event) {
  // A press that became a drag scrolled the bar; it selects nothing.
  if (ScrollingBar* s = scroller(); s && s->dragged()) return;
  pannalscontentclicks(event);
}

void InventoryBar::pannalscontentclicks(rt::PointerEvent& event) {
  if (auto* ic = dynamic_cast<rt::MovieClip*>(event.currentTarget)) pannalscontentclicks(*ic);
}

void InventoryBar::pannalscontentclicks(rt::MovieClip& tapped) {
  // Clips not named "md1" to "md82" give 0 and the tap is ignored.
  int id = idFromName(tapped.name());
  if (!id) return;
  ans = id;
  // Kept as a handle, and coomonremo() checks what it gets back before touching the icon.
  anothermov = tapped.handle();
  tapped.setAlpha(1);
  if (rt::MovieClip* pic = picture()) {
    auto* picItem = dynamic_cast<ItemClip*>(pic);
    auto* iconItem = dynamic_cast<ItemClip*>(&tapped);
    if (picItem) picItem->id = iconItem ? iconItem->id : id;
    pic->gotoAndStop(ans);  // it stays parked out of view
    dummymovieclip = pic->handle();
  }
  allIconsNormal(false);
  slotsNormal();
  // Has to follow allIconsNormal(), which would otherwise put the tapped icon back to frame 1 and
  // lose the selection.
  tapped.gotoAndStop(2);
  const std::vector<int>& order = root_.array;
  // The lit anchor is the item's place in the list, not its id: with 12, 5, 47 held, a tap on 5
  // lights "nn1".
  if (auto it = std::find(order.begin(), order.end(), id); it != order.end())
    if (rt::MovieClip* s = slot(int(it - order.begin()))) s->gotoAndStop(2);
  // Caption frame 1 is the one shown when nothing is selected, so captions sit one frame past
  // their id: item 12 uses frame 13.
  if (rt::MovieClip* c = captions()) c->gotoAndStop(id + 1);
  same_obj_funs();
  // Runs last because opening a close-up sets the caption back to frame 1; earlier, the caption
  // step above would bring it back. The hook is tested first, as calling an empty std::function
  // throws.
  if (closeUpRule) closeUpRule(id);
}

// Clears only what is shown. `ans` and `anothermov` keep the last tapped item, so coomonremo() can
// still consume it after a deselect.
void InventoryBar::prev() {
  if (rt::MovieClip* c = captions()) c->gotoAndStop(1);
  allIconsNormal(false);
  slotsNormal();
}

// --- consuming ---

void InventoryBar::coomonremo() {
  auto* used = dynamic_cast<rt::MovieClip*>(anothermov.get());
  if (used) used->gotoAndStop(1);
  // Done while the used id is still in the list: with three items held and the third slot lit, the
  // call inside prev() would reach only two slots.
  slotsNormal();
  removeWalk(root_.array, ans);
  prev();
  if (used) {
    // The id has left the list, so layoutIcons() will not pull this icon back into the bar.
    used->setX(items::kUsedX);
    used->setY(items::kUsedY);
  }
  layoutIcons();
}

// prev() comes first so that the slot of the last held item is still reached. For an id that is
// not held the list stays as it is.
void InventoryBar::takeOut(int id) {
  prev();
  if (rt::MovieClip* ic = icon(id)) {
    ic->setX(items::kUsedX);
    ic->setY(items::kUsedY);
  }
  removeWalk(root_.array, id);
  layoutIcons();
}

void InventoryBar::icon_used_fun() { takeOut(5); }

void InventoryBar::spendUnitOf5() {
  if (rt::MovieClip* ic = icon(5)) ic->gotoAndStop(1);
  MyVar::IconCount -= 1;
  // Every held item's anchor, however many: the bar has more than the 22 the art must have.
  slotsNormal();
  if (rt::MovieClip* c = captions()) c->gotoAndStop("end");
  // From 3 units the count drops to 2 and is redrawn; from 1 it drops to 0 and item 5 leaves the
  // bar through takeOut().
  if (MyVar::IconCount >= 1)
    icon_hitted_text();
  else
    icon_used_fun();
}

// --- counts and the skull board ---

void InventoryBar::same_obj_funs() {
  // Writes each counter from the table into its icon's text; icons missing from this frame, or
  // without a `gtxt`, are skipped.
  for (const items::StackIcon& s : items::kStackIcons)
    if (rt::MovieClip* ic = icon(s.id))
      if (auto* text = ic->child<rt::TextField>("gtxt")) text->setText(Ads::formatCount(*s.count));
}

void InventoryBar::icon_text() {
  if (rt::MovieClip* ic = icon(5))
    if (auto* text = ic->child<rt::TextField>("gtxt")) text->setText(Ads::formatCount(MyVar::IconCount));
}

void InventoryBar::StarVis() {
  rt::MovieClip* board = icon(82);
  if (!board) return;
  // Head "d1" follows flag skull1_hit and so on to 5, so heads not yet placed are hidden as well
  // as placed ones shown.
  for (int k = 1; k <= 5; ++k)
    if (rt::DisplayObject* head = board->childByName("d" + std::to_string(k)))
      head->setVisible(MyVar::flag("skull" + std::to_string(k) + "_hit"));
}

// --- binding ---

void InventoryBar::inventrys() {
  for (int id = 1; id <= total; ++id) {
    rt::MovieClip* ic = icon(id);
    if (!ic) continue;
    ic->setTabEnabled(false);
    // pannalscontentclicks() copies this id to the flying picture when both clips are ItemClips.
    if (auto* item = dynamic_cast<ItemClip*>(ic)) item->id = id;
    ic->setButtonMode(true);
    // Selection comes with the tap's release, so that a drag can scroll the bar instead.
    ic->on(rt::EventType::Click, this, &InventoryBar::iconClicked);
  }
  // The flying picture waits out of view, wherever the art put it, unless it is flying now.
  if (rt::MovieClip* pic = picture(); pic && !root_.runtime().tweens().running(pic)) pic->setX(items::kPictureParkX);
  if (bindCloseButton) bindCloseButton();
}

void InventoryBar::allremovedfuns() {
  root_.gid.stop();
  root_.tInt.stop();
  // The closing sequence has begun: a save from now on would reopen a finished house.
  root_.once = false;
  for (int id = 1; id <= total; ++id) {
    rt::MovieClip* ic = icon(id);
    if (!ic) continue;
    ic->setButtonMode(false);
    // Event, target and method match the binding in inventrys(), so icons can no longer be
    // selected by a tap.
    ic->off(rt::EventType::Click, this, &InventoryBar::iconClicked);
  }
  // The room frames bind the arrows on click; both kinds go, whichever is bound.
  auto unbind = [this](const char* name, void (Ads::*handler)(rt::PointerEvent&)) {
    if (rt::MovieClip* arrow = root_.clip(name)) {
      arrow->off(rt::EventType::PointerDown, &root_, handler);
      arrow->off(rt::EventType::Click, &root_, handler);
    }
  };
  unbind("Right_btn", &Ads::Right_btnFun);
  unbind("Left_btn", &Ads::Left_btnFun);
  unbind("Down_btn", &Ads::Down_btnFun);
}

// Leaves the order list and the icons alone; it only forgets the last tap and restores the icon
// total.
void InventoryBar::reset() {
  ans = 0;
  total = items::kCount;
  anothermov.reset();
  dummymovieclip.reset();
}

// --- the driver's names ---

void InventoryBar::registerOperations() {
  auto none = [this](const char* name, void (InventoryBar::*fn)()) {
    root_.operations[name] = [this, fn](const std::vector<int>&) { (this->*fn)(); };
  };
  auto withId = [this](const char* name, void (InventoryBar::*fn)(int)) {
    // Operations that need an id refuse any other number of arguments and only log it. The
    // captured name is a bare pointer, so pass a string literal here.
    root_.operations[name] = [this, fn, name](const std::vector<int>& args) {
      if (args.size() != 1) {
        rt::debugLine(std::string(name) + " takes one item id; nothing done");
        return;
      }
      (this->*fn)(args[0]);
    };
  };
  withId("subtakeInv", &InventoryBar::subtakeInv);
  withId("subtakeInv1", &InventoryBar::subtakeInv1);
  none("prev", &InventoryBar::prev);
  none("coomonremo", &InventoryBar::coomonremo);
  none("StarVis", &InventoryBar::StarVis);
  none("inventrys", &InventoryBar::inventrys);
  none("same_obj_funs", &InventoryBar::same_obj_funs);
  none("icon_text", &InventoryBar::icon_text);
  none("icon_hitted_text", &InventoryBar::icon_hitted_text);
  none("icon_used_fun", &InventoryBar::icon_used_fun);
  none("addfun", &InventoryBar::addfun);
  none("addfun1", &InventoryBar::addfun1);
  none("allremovedfuns", &InventoryBar::allremovedfuns);
  none("layoutIcons", &InventoryBar::layoutIcons);

  // The clip behind a handle may be gone, or none was tapped yet; both read as "none".
  auto nameOf = [](const rt::Handle<rt::DisplayObject>& h) {
    const rt::DisplayObject* o = h.get();
    return o ? o->name() : std::string("none");
  };
  // Fields are functions, so the driver reads the value at the time it asks, not the one at
  // registration.
  root_.fields["ans"] = [this] { return ans; };
  root_.fields["total"] = [this] { return total; };
  root_.fields["anothermov"] = [this, nameOf] { return nameOf(anothermov); };
  root_.fields["dummymovieclip"] = [this, nameOf] { return nameOf(dummymovieclip); };
}

}  // namespace game
