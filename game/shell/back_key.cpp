// The device's back key. Inside the rooms it goes back one level, as that
// level's own back or close button would: a hint page, the hint list (the
// walkthrough offer), the settings overlay, the close-up panel, then the zoom
// tree, where the one back button on show belongs to the innermost level (a
// close-up inside a zoom hides the zoom's own while it is open). Elsewhere,
// and in a room view, it keeps its older meaning.
#include <vector>

#include "game/shell/ads.h"
#include "game/shell/zoom_wrapper.h"
#include "game/ui/hints/hint_back_button.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"

namespace game {
namespace {

// Shown here and in every ancestor.
bool shown(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible()) return false;
  return true;
}

// Depth first, in drawing order: every shown object under `node` that `match` accepts.
template <class Match>
void collect(rt::DisplayObject& node, const Match& match, std::vector<rt::DisplayObject*>& out) {
  if (!node.visible()) return;
  if (match(node)) out.push_back(&node);
  if (auto* c = dynamic_cast<rt::Container*>(&node))
    for (int i = 0; i < c->numChildren(); ++i)
      if (rt::DisplayObject* child = c->childAt(i)) collect(*child, match, out);
}

// The topmost shown object under `node` that `match` accepts.
template <class Match>
rt::DisplayObject* topmost(rt::DisplayObject* node, const Match& match) {
  if (!node || !shown(*node)) return nullptr;
  std::vector<rt::DisplayObject*> found;
  collect(*node, match, found);
  return found.empty() ? nullptr : found.back();
}

// A finger's tap in the middle of `button`, when a tap there would reach it
// (nothing lies over it and the game takes taps).
void press(rt::Stage& stage, rt::DisplayObject& button) {
  rt::Rect b = button.bounds();
  rt::Point p{b.x + b.width / 2, b.y + b.height / 2};
  if (p.x < 0 || p.y < 0 || p.x >= stage.stageWidth() || p.y >= stage.stageHeight()) return;
  for (const rt::DisplayObject* t = stage.tapTarget(p); t; t = t->parent())
    if (t == &button) {
      stage.pointerDown(p);
      stage.pointerUp(p);
      return;
    }
}

}  // namespace

rt::DisplayObject* Ads::backButton() const {
  if (currentFrame() < 4 || currentFrame() > 9) return nullptr;
  auto named = [](const char* name) { return [name](const rt::DisplayObject& o) { return o.name() == name; }; };
  if (rt::MovieClip* pages = clip("panel1"); pages && pages->currentFrame() != 1)
    if (rt::DisplayObject* back =
            topmost(pages, [](const rt::DisplayObject& o) { return dynamic_cast<const Symbol3copy2_471*>(&o) != nullptr; }))
      return back;
  for (const char* overlay : {"watch_vid", "mute_bg"})
    if (rt::DisplayObject* o = childByName(overlay); o && o->visible())
      return topmost(o, named(overlay == std::string("watch_vid") ? "vidNo_Btn" : "cls"));
  if (rt::MovieClip* p = closeUp.panel(); p && p->currentFrame() != 1) return topmost(p, named("btn"));
  for (int i = 0; i < numChildren(); ++i)
    if (auto* wrapper = dynamic_cast<ZoomWrapper*>(childAt(i)))
      if (rt::DisplayObject* back = topmost(wrapper, named("Down_btn"))) return back;
  return nullptr;
}

void Ads::handleKeys() {
  if (rt::DisplayObject* back = backButton()) {
    // A level is open: the key is its back button, and does nothing more (not
    // even while an animation holds the game's input).
    press(runtime().stage(), *back);
    return;
  }
  if (runtime().application().architecture() != "ARM") return;
  // The back key leaves the game; make sure leaving saves (binding twice has no effect).
  runtime().application().addListener(rt::AppEvent::Deactivate, rt::memberKey(this, &Ads::handleDeactivate),
                                      [this] { handleDeactivate(); }, handle());
}

}  // namespace game
