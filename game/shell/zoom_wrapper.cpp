/*
 * Builds a zoom container from the symbol named in the placement, and returns from a zoom when the
 * back button is tapped. The constructor only notes that symbol's name; frame 1 hooks the button
 * and then makes the container. A tap clears the zoom index of this wrapper's level before the
 * container's endFun runs. The lookups at the end walk up the parents, so a clip at any depth can
 * reach its wrapper, container or back button.
 */
#include "game/shell/zoom_wrapper.h"

#include <nlohmann/json.hpp>

#include "game/shell/ads.h"
#include "game/shell/zoom_container.h"
#include "game/state/my_var.h"
#include "game/ui/feedback.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace game {

ZoomWrapper::ZoomWrapper(rt::Runtime& runtime, const rt::Symbol& symbol, const rt::Placement* placement, ZoomLevel level)
    : MovieClip(runtime, symbol), level_(level) {
  // Without a text under "dor" the name stays empty, and build leaves a container placed by the
  // art as it is.
  if (placement && placement->params().contains("dor") && placement->params()["dor"].is_string())
    dorSymbol_ = placement->params()["dor"].get<std::string>();
  addFrameScript(1, [this] { build(); });
}

void ZoomWrapper::build() {
  stop();
  if (rt::MovieClip* back = backButton()) {
    back->setVisible(false);
    back->setTabEnabled(false);
    back->setButtonMode(true);
    back->on(rt::EventType::Click, this, &ZoomWrapper::dfun);
  }
  // The container's build comes after the wrapper's, so a restored zoom ends
  // with the back button shown.
  if (dorSymbol_.empty() || childByName("dor")) return;
  std::shared_ptr<rt::DisplayObject> made = runtime().library().create(dorSymbol_);
  // The static_cast below is unchecked, so a symbol of another class is dropped here and the
  // wrapper gets no child from it.
  if (!dynamic_cast<ZoomContainer*>(made.get())) {
    rt::debugLine(symbol().name + ": \"" + dorSymbol_ + "\" is not a zoom container");
    return;
  }
  // dor() finds the container by this name, and a repeated build that finds it makes no second
  // one.
  made->setName("dor");
  addChildAt(made, 0);
  static_cast<ZoomContainer*>(made.get())->runPendingScripts();
}

ZoomContainer* ZoomWrapper::dor() const { return child<ZoomContainer>("dor"); }

rt::MovieClip* ZoomWrapper::backButton() const { return child<rt::MovieClip>("Down_btn"); }

void ZoomWrapper::dfun(rt::PointerEvent&) {
  if (Ads* root = Ads::of(*this)) root->sound.playSound(sounds::kZoomOut);
  if (level_ == ZoomLevel::Outer) {
    MyVar::TopCount = 0;
  } else {
    // Only the inner index is cleared: TopCount keeps its value, so the outer area stays zoomed
    // and its wrapper's back button is needed again.
    MyVar::TopCount1 = 0;
    if (ZoomWrapper* outer = enclosingZoomWrapper(*this))
      if (rt::MovieClip* b = outer->backButton()) b->setVisible(true);
  }
  if (rt::MovieClip* back = backButton()) {
    back->setVisible(false);
    back->gotoAndStop(1);
  }
  if (ZoomContainer* c = dor()) c->endFun();
}

// The search starts at the parent, so a wrapper passed in never finds itself; dfun relies on this
// to get from the inner wrapper to the outer one.
ZoomWrapper* enclosingZoomWrapper(const rt::DisplayObject& from) {
  for (rt::Container* p = from.parent(); p; p = p->parent())
    if (auto* w = dynamic_cast<ZoomWrapper*>(p)) return w;
  return nullptr;
}

ZoomContainer* enclosingZoomContainer(const rt::DisplayObject& from) {
  for (rt::Container* p = from.parent(); p; p = p->parent())
    if (auto* c = dynamic_cast<ZoomContainer*>(p)) return c;
  return nullptr;
}

rt::MovieClip* zoomBackButton(const rt::DisplayObject& from) {
  ZoomWrapper* w = enclosingZoomWrapper(from);
  return w ? w->backButton() : nullptr;
}

void showZoomBackButton(const rt::DisplayObject& from, bool on) {
  if (rt::MovieClip* b = zoomBackButton(from)) b->setVisible(on);
}

}  // namespace game
