/*
 * Moves a playhead through a symbol's frames and keeps the children and scripts in step with it.
 * tick() and the go-to methods meet in enterFrame(), which updates the children, runs the frame's
 * script and then the first scripts of the new child clips. Frame 1 is split: the constructor
 * builds its children, and runPendingScripts() runs its script later. Any script may stop, move or
 * destroy the clip, so state is checked again after scripts run, and children are held by handles
 * that read as empty once they die.
 */
#include "runtime/movie_clip.h"

#include <algorithm>

#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt {

MovieClip::MovieClip(Runtime& runtime, const Symbol& symbol) : Container(runtime), symbol_(&symbol) {
  // No script can run yet: a derived constructor binds its scripts only after this one returns.
  bornWithMe_ = syncChildren(1);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
  if (frame < 1 || frame > totalFrames()) {
    debugLine("frame script for frame " + std::to_string(frame) + " of " + symbol_->name + ", which has " +
              std::to_string(totalFrames()) + " frames: ignored");
    return;
  }
  scripts_[frame] = std::move(script);
}

void MovieClip::addFrameScript(const std::string& label, std::function<void()> script) {
  if (auto f = resolve(label)) addFrameScript(*f, std::move(script));
}

void MovieClip::play() { playing_ = true; }
void MovieClip::stop() { playing_ = false; }
void MovieClip::gotoAndPlay(int frame) { gotoFrame(frame, true); }
void MovieClip::gotoAndStop(int frame) { gotoFrame(frame, false); }

std::optional<int> MovieClip::resolve(const std::string& label) const {
  auto f = symbol_->frameOf(label);
  if (!f) debugLine("no frame labelled \"" + label + "\" in " + symbol_->name + ": go-to ignored");
  return f;
}

void MovieClip::gotoAndPlay(const std::string& label) {
  if (auto f = resolve(label)) gotoFrame(*f, true);
}
void MovieClip::gotoAndStop(const std::string& label) {
  if (auto f = resolve(label)) gotoFrame(*f, false);
}


void MovieClip::gotoFrame(int frame, bool play) {
  if (destroyed()) return;
  // A clip always shows its first frame, script included, before it leaves it.
  runPendingScripts();
  if (destroyed()) return;
  // Set after the pending scripts, so a stop() in frame 1's script does not override this go-to,
  // and before enterFrame(), so the new frame's script can still stop the clip.
  playing_ = play;
  // With 10 frames, 0 becomes 1 and 15 becomes 10.
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == frame_) return;
  enterFrame(frame);
}

void MovieClip::tick() {
  // Without the single-frame test, such a clip would wrap to frame 1 and rerun its script on every
  // tick.
  if (!playing_ || destroyed() || totalFrames() == 1) return;
  runPendingScripts();
  if (destroyed() || !playing_) return;
  enterFrame(frame_ == totalFrames() ? 1 : frame_ + 1);
}

void MovieClip::enterFrame(int frame) {
  auto keep = weak_from_this().lock();  // a script may remove this clip from the tree
  // Set before any script runs, so currentFrame() is right inside it and a nested go-to compares
  // against the new frame.
  frame_ = frame;
  // Only what the new frame adds, removes or moves changes the picture.
  std::vector<Handle<DisplayObject>> created = syncChildren(frame);
  runScript(frame);
  for (const Handle<DisplayObject>& h : created)
    if (auto* clip = dynamic_cast<MovieClip*>(h.get())) clip->runPendingScripts();
}

void MovieClip::runPendingScripts() {
  if (!pending_ || destroyed()) return;
  // Cleared first, because a go-to in frame 1's script calls this method again.
  pending_ = false;
  auto keep = weak_from_this().lock();
  runScript(1);
  // Moved to a local, so a child's script that destroys this clip does not clear the list during
  // the loop.
  std::vector<Handle<DisplayObject>> born = std::move(bornWithMe_);
  bornWithMe_.clear();
  for (const Handle<DisplayObject>& h : born)
    if (auto* clip = dynamic_cast<MovieClip*>(h.get())) clip->runPendingScripts();
}

void MovieClip::runScript(int frame) {
  if (destroyed()) return;
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) return;
  std::function<void()> script = it->second;  // the script may rebind itself
  script();
}

std::vector<Handle<DisplayObject>> MovieClip::syncChildren(int frame) {
  // Leave: children whose span ends here go, and are destroyed.
  for (auto it = timelineChildren_.begin(); it != timelineChildren_.end();) {
    const DisplayItem* item = it->first;
    // Both ends count: a span of 3 to 7 keeps its child at frame 7 and loses it at frame 8.
    if (frame >= item->firstFrame() && frame <= item->lastFrame()) {
      ++it;
      continue;
    }
    // A child that code has moved to another parent is only forgotten here, not destroyed.
    if (DisplayObject* o = it->second.get(); o && o->parent() == this) {
      std::shared_ptr<DisplayObject> gone = removeChild(o);
      gone->destroy();
    }
    it = timelineChildren_.erase(it);
  }

  // Enter: new spans make new children; running spans keep theirs.
  std::vector<Handle<DisplayObject>> created;
  for (const DisplayItem& item : symbol_->items) {
    if (frame < item.firstFrame() || frame > item.lastFrame()) continue;
    auto found = timelineChildren_.find(&item);
    // An empty handle means the child died within its span, so a new one is made below.
    if (found != timelineChildren_.end() && found->second) {
      DisplayObject* o = found->second.get();
      // Code that has taken over a child's transform, as scripted() reports, keeps it; the
      // timeline no longer moves that child.
      if (item.placement && item.placement->animated() && !o->scripted() && o->parent() == this) {
        Transform t = item.placement->at(frame);
        o->applyTimelineTransform(t.x, t.y, t.scaleX, t.scaleY, t.rotation, t.alpha);
      }
      continue;
    }
    std::shared_ptr<DisplayObject> child = runtime().library().instantiate(item);
    // Nothing is recorded for a failed item, so it is tried again at each frame entered within the
    // span.
    if (!child) continue;
    if (const Placement* p = item.placement) {
      Transform t = p->at(frame);
      child->applyTimelineTransform(t.x, t.y, t.scaleX, t.scaleY, t.rotation, t.alpha);
      child->setName(p->name);
      child->setVisible(p->visible);
      if (p->mouseEnabled) child->setMouseEnabled(*p->mouseEnabled);
      if (p->buttonMode) child->setButtonMode(*p->buttonMode);
      if (p->mouseChildren) {
        if (auto* c = dynamic_cast<Container*>(child.get())) c->setMouseChildren(*p->mouseChildren);
      }
    }
    child->timelineItem_ = &item;
    // Taken now, because the insert below moves the pointer away.
    Handle<DisplayObject> h = child->handle();
    insertTimelineChild(std::move(child), item.z);
    timelineChildren_[&item] = h;
    created.push_back(h);
  }
  return created;
}

void MovieClip::destroy() {
  if (destroyed()) return;
  Container::destroy();
  timelineChildren_.clear();
  // A runPendingScripts() still waiting on its own script then finds no children to run.
  bornWithMe_.clear();
}

}  // namespace rt
