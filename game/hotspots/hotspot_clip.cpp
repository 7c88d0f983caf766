/*
 * Gives scene clips their shared tools for taps, held items and refusals. A tap handler set
 * through `arm` runs the clip's own action, and `armUse` builds on it to check the selected item
 * before anything changes. Inventory, input and sound are reached through the root, and most
 * lookups here tolerate a missing root or child by doing nothing.
 */
#include "game/hotspots/hotspot_clip.h"

#include "game/shell/ads.h"
#include "game/shell/zoom_container.h"

namespace game {

Ads* HotspotClip::root() const { return Ads::of(*this); }

void HotspotClip::arm(const std::string& name, std::function<void()> onClick) {
  rt::DisplayObject* target = childByName(name);
  if (!target) return;
  target->setButtonMode(true);
  target->setTabEnabled(false);
  rt::Handle<HotspotClip> self = handle<HotspotClip>();
  // The pair of clip and "arm:" name is the listener's key, which `disarm` must repeat exactly to
  // detach it. The handle lets a click that arrives after the clip is gone fall through.
  target->addEventListener(rt::EventType::Click, {this, "arm:" + name}, [self, onClick](rt::PointerEvent&) {
    if (self.get()) onClick();
  });
}

void HotspotClip::disarm(const std::string& name) {
  rt::DisplayObject* target = childByName(name);
  if (!target) return;
  target->removeEventListener(rt::EventType::Click, {this, "arm:" + name});
  target->setButtonMode(false);
}

// `hit` and `precondition` are kept by address until the tap, so both must outlive the handler.
// The item is checked before the precondition, so a wrong item is refused as wrong even when the
// spot is not ready. Input stays off after `animate`, and the clip has to call `inputOn` later.
void HotspotClip::armUse(const std::string& target, int item, bool& hit, std::function<void()> animate,
                         const bool* precondition) {
  arm(target, [this, item, &hit, animate = std::move(animate), precondition] {
    if (!holding(item)) return refuseHeld();
    if (precondition && !*precondition) return refuse(Refusal::NotYet);
    hit = true;
    consume();
    inputOff();
    animate();
  });
}

void HotspotClip::armTap(const std::string& target, bool& tapped, std::function<void()> then) {
  arm(target, [&tapped, then = std::move(then)] {
    tapped = true;
    then();
  });
}

bool HotspotClip::holding(int id) const {
  Ads* r = root();
  return r && r->inventory.selected(id);
}

bool HotspotClip::holdingAny() const {
  Ads* r = root();
  return r && r->inventory.selectedId() != 0;
}

void HotspotClip::refuse(Refusal why, const std::vector<std::string>& parts) {
  Ads* r = root();
  if (!r) return;
  refusalSound(*r, why);
  bool shook = false;
  for (const std::string& name : parts)
    if (rt::DisplayObject* part = childByName(name); part && part->visible()) {
      shake(*part);
      shook = true;
    }
  // A zoom area's look fills the view: moving it would uncover the room beneath.
  if (!shook && !dynamic_cast<ZoomContainer*>(parent())) shake(*this);
}

void HotspotClip::refuseHeld(const std::vector<std::string>& parts) {
  if (holdingAny()) refuse(Refusal::WrongItem, parts);
}

void HotspotClip::consume() {
  if (Ads* r = root()) r->inventory.coomonremo();
}

void HotspotClip::inputOff() {
  if (Ads* r = root()) r->DisabledFunc();
}

void HotspotClip::inputOn() {
  if (Ads* r = root()) r->EnabledFunc();
}

void HotspotClip::show(const std::string& name, bool on) const {
  if (rt::DisplayObject* o = childByName(name)) o->setVisible(on);
}

// Counting starts at the parent: `ancestor(1)` is the parent, and `ancestor(3)` climbs two further
// steps.
rt::Container* HotspotClip::ancestor(int levels) const {
  rt::Container* c = parent();
  for (int i = 1; c && i < levels; ++i) c = c->parent();
  return c;
}

rt::DisplayObject* HotspotClip::zoomBackButton(int levels) const {
  rt::Container* wrapper = ancestor(levels);
  return wrapper ? wrapper->childByName("Down_btn") : nullptr;
}

void HotspotClip::handBack() {
  if (auto* container = dynamic_cast<ZoomContainer*>(parent())) container->endFun();
}

}  // namespace game
