// The runtime a game runs in: the loaded library, the stage, the clock with
// its one queue of work (timers, tweens, frame ticks, service events), the
// application lifecycle and the services the platform provides.
// Responsibilities:
//  - make the root clip from the art's root symbol and advance every playing
//    clip once per tick, at the document frame rate;
//  - deliver everything in time order on one thread (advanceTo);
//  - track what changed on screen: the stage rectangles whose pixels may have
//    moved on since the platform last drew, so that it draws only those, and
//    nothing at all when a tick changed nothing that shows.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/ad_network.h"
#include "runtime/application.h"
#include "runtime/art_library.h"
#include "runtime/browser.h"
#include "runtime/catalog.h"
#include "runtime/damage_region.h"
#include "runtime/keyboard_focus.h"
#include "runtime/library.h"
#include "runtime/network.h"
#include "runtime/null_services.h"
#include "runtime/rating_prompt.h"
#include "runtime/scheduler.h"
#include "runtime/sound.h"
#include "runtime/stage.h"
#include "runtime/store.h"
#include "runtime/timer.h"
#include "runtime/tween.h"
#include "runtime/video_ads.h"

namespace rt {

class Graphics;
class MovieClip;
class PictureLoader;

struct Services {
  SoundSystem* sound = nullptr;
  StoreProvider* stores = nullptr;
  NetworkInfo* network = nullptr;
  Browser* browser = nullptr;
  Graphics* graphics = nullptr;       // rasterising at run time (effects); none in some tests
  PictureLoader* pictures = nullptr;  // pictures from addresses; none when the platform has no loader
  AdNetwork* ads = nullptr;           // banner and interstitial ads; unsupported when none
  VideoAdService* videoAds = nullptr;  // video ads; unsupported when none
  RatingPrompt* rating = nullptr;      // the store-rating prompt; unsupported when none
};

// "ARM" on ARM processors; "x64" or "x86" otherwise.
std::string hostArchitecture();

class Runtime {
 public:
  Runtime(std::unique_ptr<ArtLibrary> art, const ClassRegistry& classes, Services services = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  const StageInfo& stageInfo() const { return library_->art().stage; }
  Stage& stage() { return *stage_; }
  const Container* stageContainer() const { return stage_.get(); }
  Library& library() { return *library_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  Application& application() { return application_; }
  SoundSystem& sound() { return *services_.sound; }
  StoreProvider& stores() { return *services_.stores; }
  NetworkInfo& network() { return *services_.network; }
  Browser& browser() { return *services_.browser; }
  AdNetwork& ads() { return *services_.ads; }
  VideoAdService& videoAds() { return *services_.videoAds; }
  RatingPrompt& rating() { return *services_.rating; }
  // nullptr when the platform gives none; callers do without.
  Graphics* graphics() const { return services_.graphics; }
  PictureLoader* pictures() const { return services_.pictures; }
  // Keyboard and switch play: the focus ring, the keys the platform passes on.
  KeyboardFocus& keyboard() { return *keyboard_; }

  // The game's texts: English from the art; the platform adds the other
  // languages (Catalog::addLanguage) before it switches.
  Catalog& catalog() { return catalog_; }
  const Catalog& catalog() const { return catalog_; }
  const std::string& language() const { return catalog_.language(); }
  // Shows every text in `code` at once: each text of the art and each text
  // the code set from a key, on the stage or off it, and the ones made later.
  // An unknown code shows English and returns false.
  bool setLanguage(const std::string& code);
  // A platform whose tables come later (the browser fetches a language when
  // it is first asked for) gives `fetch`: setLanguage with one of the game's
  // languages the catalog lacks then asks for it once and keeps showing the
  // current language; languageFetched adds the table (nullopt: the fetch
  // failed, it is asked for again next time) and switches to it if it is
  // still the one wanted.
  void setLanguageFetcher(std::function<void(const std::string& code)> fetch) { fetchLanguage_ = std::move(fetch); }
  void languageFetched(const std::string& code, std::optional<TextTable> table);
  // For display objects whose look follows the language (their
  // retranslate() runs at each switch); held weakly.
  void followLanguage(DisplayObject& o);

  // Makes the root clip, puts it on the stage and starts the frame clock.
  // Returns the root (nullptr if the root symbol cannot be made).
  MovieClip* start();
  MovieClip* root() const { return root_.get(); }

  double now() const { return scheduler_.now(); }
  double frameRate() const { return stageInfo().fps; }
  uint64_t ticks() const { return ticks_; }
  // Delivers everything due up to `timeMs`, in order, then moves tweens there.
  void advanceTo(double timeMs);
  void advanceBy(double ms) { advanceToMicros(scheduler_.nowMicros() + Scheduler::toMicros(ms)); }
  void advanceToMicros(int64_t timeUs);
  // Until when (µs) the clock can move with nothing happening: the next
  // timer or service event once a tick has found nothing to advance (no
  // playing clip, frame listener or tween) and nothing else ran since it;
  // else the next tick. INT64_MAX: nothing is due at all. A platform may
  // sleep until then, unless an input comes.
  int64_t quietUntilMicros() const;
  // Moves the clock to the tick `n` frames ahead, exactly.
  void advanceFrames(uint64_t n) { advanceToMicros(tickTime(ticks_ + n)); }
  // When tick k falls: k / fps seconds, in whole microseconds.
  int64_t tickTime(uint64_t k) const { return int64_t(double(k) * 1e6 / frameRate()); }

  // A service event for the game's thread, delivered in turn at the current time.
  void post(std::function<void()> task) { scheduler_.after(0, std::move(task)); }

  // One-shot work after `ms`, dropped if `owner` is destroyed first.
  Scheduler::Id setTimeout(double ms, std::function<void()> fn, Handle<DisplayObject> owner = {});
  void clearTimeout(Scheduler::Id id) { scheduler_.cancel(id); }

  // Runs once per tick after the clips advanced (for components without a timeline).
  // A listener that only follows what tweens and inputs moved (`Follows`)
  // needs no tick while nothing else runs.
  enum class FrameNeed { EveryTick, Follows };
  void addFrameListener(ListenerKey key, std::function<void()> fn, Handle<DisplayObject> owner = {},
                        FrameNeed need = FrameNeed::EveryTick);
  void removeFrameListener(const ListenerKey& key);

  // The stage area whose pixels may have changed since clearDamage(): the old
  // and the new place of everything that changed its look, transform, alpha,
  // visibility, filters or stacking while it could be seen.
  const DamageRegion& damage();
  // Once the platform has drawn the damage.
  void clearDamage() { damage_.clear(); }
  // Moves on whenever the damage grows; a tick that changes nothing seen leaves it.
  uint64_t generation();
  // Device pixels per stage unit where the damage is drawn (1 until the
  // platform says): how far an opaque object's edge may blur.
  void setDeviceScale(double sx, double sy);

  // Called by display objects (DisplayObject::changing and arrived).
  uint64_t damageEpoch() const { return damageEpoch_; }
  void noteChanging(DisplayObject& o);
  void noteArrived(DisplayObject& o);
  // Called by containers when a child leaves its parent or its place among
  // the children: damage of this epoch is then taken whole (see settleDamage).
  void noteRestacking() { restacked_ = true; }

 private:
  void scheduleTick();
  void tick();
  static void collectClips(Container& c, std::vector<Handle<MovieClip>>& clips);
  // Whether a change of `o` can show, and if so its transform to the stage.
  enum class Seen { No, Covered, Yes };
  Seen seen(const DisplayObject& o, Matrix& toStage) const;
  void addDamage(const Rect& r);
  // Adds the new place of everything changed since the last call.
  void finishChanges();
  // One rectangle of this epoch's damage and the object whose change made it.
  struct Pending {
    Rect rect;
    Handle<DisplayObject> source;
  };
  // Where an unchanged object draws surely opaque pixels this epoch (stage
  // units), and its place in drawing order.
  struct Occluder {
    Rect rect;
    uint64_t order;
  };
  // Adds the epoch's pending damage, less what unchanged opaque objects drawn
  // above its source hide: nothing under them can show a change
  // (damage_occlusion.cpp). `changed`: the epoch's changed objects.
  void settleDamage(const std::vector<Handle<DisplayObject>>& changed);
  // Numbers the display in drawing order from `o` down and gathers the occluders.
  void walkForOccluders(DisplayObject& o, const Matrix& m, const std::optional<Rect>& clip, bool canOcclude,
                        std::vector<Occluder>& out);

  // Declared first: it outlives every timer held by the clips below.
  Scheduler scheduler_;
  Tweens tweens_{scheduler_};
  Application application_{hostArchitecture()};
  NullSound nullSound_;
  MemoryStoreProvider memoryStores_;
  NullNetwork nullNetwork_;
  NullBrowser nullBrowser_;
  NullAds nullAds_;
  NullVideoAds nullVideoAds_;
  NullRatingPrompt nullRating_;
  Services services_;
  std::unique_ptr<Library> library_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<MovieClip> root_;
  std::unique_ptr<KeyboardFocus> keyboard_ = std::make_unique<KeyboardFocus>(*this);
  Catalog catalog_;
  std::function<void(const std::string&)> fetchLanguage_;
  std::set<std::string> languagesAsked_;
  std::string wantedLanguage_;  // fetched and not yet here
  std::vector<Handle<DisplayObject>> translated_;
  size_t translatedPruned_ = 0;  // the list's size when the dead were last dropped
  struct FrameListener {
    ListenerKey key;
    std::function<void()> fn;
    Handle<DisplayObject> owner;
    bool owned;
    FrameNeed need;
  };
  std::vector<FrameListener> frameListeners_;
  uint64_t ticks_ = 0;
  Scheduler::Id tickTask_ = 0;
  bool lastTickIdle_ = false;
  uint64_t deliveredAtTick_ = 0;  // the scheduler's count when the last tick ended
  size_t lastClipCount_ = 0;
  uint64_t generation_ = 1;
  DamageRegion damage_;
  uint64_t damageEpoch_ = 1;
  std::vector<Handle<DisplayObject>> changed_;  // this epoch's changes; their new place is added at the end
  std::vector<Pending> pending_;                // this epoch's damage, not yet in damage_
  bool restacked_ = false;                      // this epoch moved something in the stacking order
  double deviceScaleX_ = 1, deviceScaleY_ = 1;
  uint64_t paintOrder_ = 0;                     // the last number the walks for occluders gave
  // The last walk's occluders hold for as long as every epoch changes the
  // same objects (a snow effect, tick after tick) and nothing is restacked.
  struct OccluderCache {
    std::vector<const DisplayObject*> changed;  // the epochs' changed objects, sorted
    bool keyed = false;                         // a later epoch with the same set may use it
    bool walked = false;
    uint64_t walkStart = 0;
    std::vector<Occluder> occluders;
  } occluderCache_;
  bool started_ = false;
};

}  // namespace rt
