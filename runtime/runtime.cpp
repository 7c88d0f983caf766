/*
 * Runs a game on one scheduler queue, in which the frame tick is a task that queues its own
 * successor. An advance brings the tweens to each task's time before that task runs, then to the
 * final time, and closes the damage epoch. Within an epoch, noteChanging records an object's old
 * place and finishChanges adds its new one; reading damage() or generation() closes the epoch as
 * well. Language switches go through the catalog, then to every live object registered with
 * followLanguage.
 */
#include "runtime/runtime.h"

#include <algorithm>

#include "runtime/languages.h"
#include "runtime/log.h"
#include "runtime/movie_clip.h"
#include "runtime/text_layout.h"

namespace rt {

std::string hostArchitecture() {
#if defined(__aarch64__) || defined(__arm__) || defined(_M_ARM) || defined(_M_ARM64)
  return "ARM";
#elif defined(__x86_64__) || defined(_M_X64)
  return "x64";
#else
  return "x86";
#endif
}

Runtime::Runtime(std::unique_ptr<ArtLibrary> art, const ClassRegistry& classes, Services services)
    : services_(services) {
  // The accessors dereference these pointers, so a missing service gets a member of this object in
  // its place. Graphics and pictures stay null, and their callers must check.
  if (!services_.sound) services_.sound = &nullSound_;
  if (!services_.stores) services_.stores = &memoryStores_;
  if (!services_.network) services_.network = &nullNetwork_;
  if (!services_.browser) services_.browser = &nullBrowser_;
  if (!services_.ads) services_.ads = &nullAds_;
  if (!services_.videoAds) services_.videoAds = &nullVideoAds_;
  if (!services_.rating) services_.rating = &nullRating_;
  // Reads the texts before the next line moves `art` away; the stage in turn needs library_, which
  // stageInfo() reads.
  catalog_ = Catalog(art->texts);
  library_ = std::make_unique<Library>(*this, std::move(art), classes);
  stage_ = std::make_shared<Stage>(*this, stageInfo().width, stageInfo().height);
  damage_ = DamageRegion({0, 0, double(stageInfo().width), double(stageInfo().height)});
  damage_.addStage();  // nothing is drawn yet
}

Runtime::~Runtime() {
  // Tear the tree down while the clock and services still exist.
  if (stage_) stage_->destroy();
  // Left to member destruction, the tree would outlive catalog_, keyboard_ and the damage fields,
  // which are declared after it and so die first.
  root_.reset();
  stage_.reset();
}

bool Runtime::setLanguage(const std::string& code) {
  // True here means only that the language is on its way. The wanted code is stored before the
  // fetcher is called, so a fetcher that answers at once still switches.
  if (fetchLanguage_ && !catalog_.hasLanguage(code) && findLanguage(code)) {
    wantedLanguage_ = code;
    if (languagesAsked_.insert(code).second) fetchLanguage_(code);
    return true;
  }
  // A language already at hand cancels a pending wish: a table arriving later is added but not
  // shown.
  wantedLanguage_.clear();
  const uint64_t before = catalog_.generation();
  const bool known = catalog_.setLanguage(code);
  if (catalog_.generation() == before) return known;
  setTextLanguage(catalog_.language());  // the face of Han text follows the language
  // Loops over a copy, because a retranslate() that calls followLanguage would change translated_
  // under the loop.
  for (const Handle<DisplayObject>& h : std::vector<Handle<DisplayObject>>(translated_))
    if (DisplayObject* o = h.get()) o->retranslate();
  return known;
}

void Runtime::languageFetched(const std::string& code, std::optional<TextTable> table) {
  if (!table) {
    debugLine("language " + code + ": not fetched; " + catalog_.language() + " stays");
    languagesAsked_.erase(code);
    if (wantedLanguage_ == code) wantedLanguage_.clear();
    return;
  }
  catalog_.addLanguage(code, std::move(*table));
  if (wantedLanguage_ == code) setLanguage(code);
}

void Runtime::followLanguage(DisplayObject& o) {
  // Sweeps dead handles only after the list has outgrown its last live size: first at 64 entries,
  // then, if 40 survive, at 2 * 40 + 64 = 144.
  if (translated_.size() >= 2 * translatedPruned_ + 64) {
    std::erase_if(translated_, [](const Handle<DisplayObject>& h) { return !h; });
    translatedPruned_ = translated_.size();
  }
  translated_.push_back(o.handle());
}

MovieClip* Runtime::start() {
  if (started_) return root_.get();
  started_ = true;
  std::shared_ptr<DisplayObject> made = library_->create(library_->art().root);
  root_ = std::dynamic_pointer_cast<MovieClip>(made);
  if (!root_) {
    debugLine("root symbol \"" + library_->art().root + "\" is not a clip");
    return nullptr;
  }
  // Queued before the first frame runs, so a timer that frame sets for the same microsecond comes
  // after tick 1.
  scheduleTick();
  stage_->addChild(root_);  // runs the root's first frame
  return root_.get();
}

void Runtime::scheduleTick() {
  // Tick k falls at k / fps seconds, so ticks never drift.
  tickTask_ = scheduler_.atMicros(tickTime(ticks_ + 1), [this] { tick(); });
}

int64_t Runtime::quietUntilMicros() const {
  // Any task delivered since the tick may have started something, so it ends the idle state.
  // Excluding id 0 excludes nothing, as ids start at 1.
  const bool idle = lastTickIdle_ && scheduler_.delivered() == deliveredAtTick_ && tweens_.size() == 0;
  std::optional<int64_t> next = idle ? scheduler_.firstTimeExcept(tickTask_) : scheduler_.firstTimeExcept(0);
  return next ? *next : INT64_MAX;
}

void Runtime::tick() {
  ++ticks_;
  scheduleTick();
  // Clips that exist now advance; any made during this tick wait for the next.
  std::vector<Handle<MovieClip>> clips;
  clips.reserve(lastClipCount_);
  collectClips(*stage_, clips);
  lastClipCount_ = clips.size();
  bool busy = std::any_of(frameListeners_.begin(), frameListeners_.end(),
                          [](const FrameListener& f) { return f.need == FrameNeed::EveryTick; });
  for (const Handle<MovieClip>& h : clips) {
    MovieClip* clip = h.get();
    if (!clip || !clip->onStage()) continue;
    // Read before the clip advances, so a clip that stops itself in this tick still counts as busy
    // and idleness is noticed one tick later.
    busy = busy || (clip->isPlaying() && clip->totalFrames() > 1);
    clip->tick();
  }
  std::erase_if(frameListeners_, [](const FrameListener& f) { return f.owned && !f.owner; });
  std::vector<std::pair<ListenerKey, std::function<void()>>> now;
  for (const FrameListener& f : frameListeners_) now.emplace_back(f.key, f.fn);
  // Listeners may add or remove others while running. The loop walks a copy and looks each key up
  // again, so one removed meanwhile is skipped and a new key waits for the next tick.
  for (auto& [key, fn] : now) {
    auto it = std::find_if(frameListeners_.begin(), frameListeners_.end(), [&key = key](const FrameListener& f) { return f.key == key; });
    if (it != frameListeners_.end() && (!it->owned || it->owner)) fn();
  }
  lastTickIdle_ = !busy;
  // The scheduler counts a task before running it, so this tick is included and any later
  // difference means other work ran.
  deliveredAtTick_ = scheduler_.delivered();
}

void Runtime::collectClips(Container& c, std::vector<Handle<MovieClip>>& clips) {
  for (const auto& kid : c.children()) {
    Container* k = kid->asContainer();
    if (!k) continue;
    if (MovieClip* clip = k->asClip()) clips.push_back(clip->handle<MovieClip>());
    collectClips(*k, clips);
  }
}

void Runtime::advanceTo(double timeMs) { advanceToMicros(Scheduler::toMicros(timeMs)); }

void Runtime::advanceToMicros(int64_t timeUs) {
  scheduler_.advanceToMicros(timeUs, [this] { tweens_.update(); });
  tweens_.update();
  finishChanges();
}

// Tests the ancestors' visibility but not the object's own. `toStage` is complete only when the
// answer is Yes.
Runtime::Seen Runtime::seen(const DisplayObject& o, Matrix& toStage) const {
  if (&o == stage_.get()) return Seen::No;  // the stage's own transform is not drawn
  toStage = o.localMatrix();
  for (const DisplayObject* p = o.parent_; p; p = p->parent_) {
    if (p == stage_.get()) return Seen::Yes;
    if (!p->visible_ || p->alpha_ <= 0 || p->destroyed()) return Seen::No;
    // A changed ancestor's old place held this object's; its new place will hold it again.
    if (p->damageEpoch_ == damageEpoch_) return Seen::Covered;
    toStage = p->localMatrix() * toStage;
  }
  return Seen::No;  // off the display
}

void Runtime::addDamage(const Rect& r) {
  if (damage_.add(r)) ++generation_;
}

void Runtime::noteChanging(DisplayObject& o) {
  Matrix m;
  if (seen(o, m) != Seen::Yes) return;
  // Marks the object for this epoch, so later changes of its descendants come back as Covered and
  // add no rectangles.
  o.damageEpoch_ = damageEpoch_;
  pending_.push_back({inkBounds(o, m, 1.0), o.handle()});  // where it is now, as last drawn
  changed_.push_back(o.handle());
}

// An arriving object had no old place on the display, so only its new one is added, in
// finishChanges.
void Runtime::noteArrived(DisplayObject& o) {
  Matrix m;
  if (seen(o, m) != Seen::Yes) return;
  o.damageEpoch_ = damageEpoch_;
  changed_.push_back(o.handle());
}

void Runtime::finishChanges() {
  if (changed_.empty()) return;
  std::vector<Handle<DisplayObject>> changed = std::move(changed_);
  changed_.clear();
  for (const Handle<DisplayObject>& h : changed) {
    DisplayObject* o = h.get();
    if (!o || o->damageEpoch_ != damageEpoch_) continue;
    // A changed ancestor's new place holds this one's (Seen::Covered).
    Matrix m;
    // An object taken off the display since its change is no longer seen, so only its old place is
    // damaged.
    if (seen(*o, m) == Seen::Yes) pending_.push_back({inkBounds(*o, m, 1.0), h});
  }
  settleDamage(changed);
  // Clears every object's changed mark at once, since the marks are compared with this number.
  ++damageEpoch_;
}

const DamageRegion& Runtime::damage() {
  finishChanges();
  return damage_;
}

void Runtime::setDeviceScale(double sx, double sy) {
  // Written as a negated test so that NaN is refused along with zero and negative scales.
  if (!(sx > 0 && sy > 0) || (sx == deviceScaleX_ && sy == deviceScaleY_)) return;
  deviceScaleX_ = sx;
  deviceScaleY_ = sy;
  occluderCache_ = {};  // its boxes were cut for the old scale
}

uint64_t Runtime::generation() {
  finishChanges();
  return generation_;
}

Scheduler::Id Runtime::setTimeout(double ms, std::function<void()> fn, Handle<DisplayObject> owner) {
  // An empty handle later could mean "never had an owner" or "owner destroyed"; this flag tells
  // them apart.
  bool owned = bool(owner);
  return scheduler_.after(ms, [fn = std::move(fn), owner, owned] {
    if (!owned || owner) fn();
  });
}

void Runtime::addFrameListener(ListenerKey key, std::function<void()> fn, Handle<DisplayObject> owner, FrameNeed need) {
  // A key already registered keeps its first function, and the new one is dropped.
  for (const FrameListener& f : frameListeners_)
    if (f.key == key) return;
  bool owned = bool(owner);
  frameListeners_.push_back({std::move(key), std::move(fn), owner, owned, need});
}

void Runtime::removeFrameListener(const ListenerKey& key) {
  std::erase_if(frameListeners_, [&key = key](const FrameListener& f) { return f.key == key; });
}

}  // namespace rt
