/*
 * Keeps one container on the stage: show() takes down the earlier one before adding the new, and
 * hide() does nothing when none is held.
 */
#include "platform/desktop/stage_overlay.h"

#include "runtime/runtime.h"
#include "runtime/stage.h"

namespace plat {

void StageOverlay::show(rt::Runtime& runtime, std::shared_ptr<rt::Container> made) {
  hide();
  shown_ = std::move(made);
  runtime.stage().addChild(shown_);
}

void StageOverlay::hide() {
  if (!shown_) return;
  // A destroyed container is only let go; its parent is not touched.
  if (!shown_->destroyed())
    if (rt::Container* parent = shown_->parent()) parent->removeChild(shown_.get());
  shown_.reset();
}

}  // namespace plat
