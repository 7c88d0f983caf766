/*
 * The root clip of the game: it holds the run's state, owns the inventory, sound and outside
 * services, and moves the player from title to instructions, rooms and final score. Each frame
 * script prepares its own screen, and the button handlers set the state the next screen needs
 * before jumping to it. Application events save the game or silence it as the player leaves and
 * returns. The operations and fields tables expose the same methods and values by name.
 */
#include "game/shell/ads.h"

#include <cmath>
#include <cstdio>

#include "game/state/my_var.h"
#include "game/ui/language_setting.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace game {

Ads::Ads(rt::Runtime& runtime, const rt::Symbol& symbol)
    : MovieClip(runtime, symbol), inventory(*this), closeUp(*this), sound(*this), ads(*this), rating(*this),
      walkthrough(*this), connectivity(*this), overlayLinks(*this) {
  // A new run starts from the start values, and with the saved game's store.
  MyVar::startValues();
  MyVar::so = runtime.stores().open("kestrin");
  // Before the first frame makes a text: every one is in the player's language from the start.
  language::apply(runtime);

  addFrameScript(1, [this] { frame1(); });
  addFrameScript(2, [this] { frame2(); });
  addFrameScript(3, [this] { frame3(); });
  // The bound on totalFrames keeps scripts off frames the symbol lacks: with 7 frames, only 4 to 7
  // get one.
  for (int f = 4; f <= 9 && f <= totalFrames(); ++f) addFrameScript(f, [this, f] { roomFrame(f); });
  addFrameScript(10, [this] { frame10(); });
  registerShell();
  inventory.registerOperations();
  closeUp.registerOperations();
  sound.registerOperations();
  ads.registerOperations();
  rating.registerOperations();
  walkthrough.registerOperations();
  connectivity.registerOperations();
  // The three outside services, in this order.
  ads.setupBannerAds();
  rating.setupRatingPrompt();
  walkthrough.setupVideoAds();
}

Ads::~Ads() = default;

// Gives null when the runtime's root is not an Ads, so callers must be ready for that.
Ads* Ads::of(const rt::DisplayObject& any) { return dynamic_cast<Ads*>(any.runtime().root()); }

// Takes input from the root and from its children, which are two separate switches; EnabledFunc
// has to restore both.
void Ads::DisabledFunc() {
  setMouseEnabled(false);
  setMouseChildren(false);
}

void Ads::EnabledFunc() {
  setMouseEnabled(true);
  setMouseChildren(true);
}

// Puts the run state back to its start values, then registers for the application's events.
void Ads::frame1() {
  if (rt::DisplayObject* notice = childByName("popUp")) notice->setVisible(false);
  array.clear();
  once = false;
  timerunss = 0;
  setClockFromSeconds();
  playPartMs = 0;
  score = 0;
  inventory.reset();
  timeCnt = 0;
  gametimeStart = false;
  timedeactive = false;
  sound.gametimePause = false;
  sound.mutStart = sound.bg_mut = sound.ef_mut = sound.menustart = false;
  Rstr.clear();
  Tstr.clear();
  Ustr.clear();
  stop();

  rt::Application& app = runtime().application();
  app.addListener(rt::AppEvent::StageActivate, rt::memberKey(this, &Ads::onResume), [this] { onResume(); }, handle());
  // Only on ARM do these two listeners exist, so elsewhere losing focus neither stops the sound
  // nor saves through handleDeactivate.
  if (app.architecture() == "ARM") {
    app.addListener(rt::AppEvent::Activate, rt::memberKey(this, &Ads::handleActivate), [this] { handleActivate(); }, handle());
    app.addListener(rt::AppEvent::Deactivate, rt::memberKey(this, &Ads::handleDeactivate), [this] { handleDeactivate(); },
                    handle());
  }
  // The back key closes the open level on every device (the desktop's Escape too); on a phone it also leaves.
  app.addListener(rt::AppEvent::BackKey, rt::memberKey(this, &Ads::handleKeys), [this] { handleKeys(); }, handle());
  // Closing the window is the desktop's way of leaving: it saves like the exit control.
  app.addListener(rt::AppEvent::Exiting, rt::memberKey(this, &Ads::nExitFun), [this] { saveFun(); }, handle());
  // Comes after the notice is hidden and the run state is cleared, so nothing above can undo what
  // the first check sets.
  connectivity.start();
}

// Called on entering the title, the instructions and the final screen; a screen without the button
// is simply skipped.
void Ads::bindRateButton() {
  if (rt::DisplayObject* rate = childByName("rateBtn")) rating.bindRateButton(*rate);
}

void Ads::frame2() {
  stop();
  EnabledFunc();
  bindRateButton();
  if (rt::DisplayObject* cover = childByName("BlackTween1")) cover->setVisible(false);
  if (rt::MovieClip* play = clip("play_btn")) {
    play->setButtonMode(true);
    play->on(rt::EventType::PointerDown, this, &Ads::playNow1);
  }
  offerContinue();
}

// The button is put on its first frame before the check, so with nothing to continue it keeps that
// look and gets no handler. Only a game that can be continued gives it the second frame and the
// click.
void Ads::offerContinue() {
  rt::MovieClip* load = clip("loadbtn");
  if (!load) return;
  load->gotoAndStop(1);
  if (!canContinue()) return;
  load->setVisible(true);
  load->gotoAndStop(2);
  load->setButtonMode(true);
  load->on(rt::EventType::Click, this, &Ads::loadbtn_fun);
}

void Ads::playNow1(rt::PointerEvent&) {
  sound.playSound("button");
  MyVar::bgf = 1;
  if (rt::MovieClip* play = clip("play_btn")) {
    // Taking the handler off keeps a second press from clearing the store and jumping again.
    play->off(rt::EventType::PointerDown, this, &Ads::playNow1);
    play->setButtonMode(false);
    play->setTabEnabled(false);
  }
  // The saved game goes now, before the instructions are shown.
  if (MyVar::so) MyVar::so->clear();
  gotoAndStop("instrcutionpage");
}

void Ads::frame3() {
  stop();
  bindRateButton();
  // Dropping the earlier timer means that returning to this page within 800 ms leaves one timer
  // pending, not two.
  runtime().clearTimeout(nextButtonTimer_);
  nextButtonTimer_ = runtime().setTimeout(800, [this] { ttd(); }, handle());
}

void Ads::ttd() {
  if (currentFrame() != 3) return;  // the page was left before the button was armed
  if (rt::DisplayObject* cover = childByName("BlackTween1")) cover->setVisible(false);
  if (rt::MovieClip* next = clip("next_btn")) {
    next->setButtonMode(true);
    next->on(rt::EventType::PointerDown, this, &Ads::nxtpage);
  }
}

// Starts play. The clock, music and banner state is set before the jump, so the scripts behind
// "main" already find gametimeStart true and bgf at 2.
void Ads::nxtpage(rt::PointerEvent&) {
  sound.playSound("button");
  MyVar::monopen = true;
  if (rt::MovieClip* next = clip("next_btn")) {
    next->off(rt::EventType::PointerDown, this, &Ads::nxtpage);
    next->setButtonMode(false);
    next->setTabEnabled(false);
  }
  timeCnt = 0;
  gametimeStart = true;
  MyVar::bgf = 2;
  initAds();
  ads.showSmartBanner();
  gotoAndStop("main");
}

// Ends the run: the clock flag goes down and sound and banner stop, while score is kept because it
// is still to be shown. playNow clears it when the player starts again.
void Ads::frame10() {
  stop();
  bindRateButton();
  gametimeStart = false;
  // The game is over: nothing is left to continue, and nothing is saved from here.
  once = false;
  if (MyVar::so) MyVar::so->clear();
  runtime().sound().stopAll();
  rt::MovieClip* again = clip("again_btn");
  if (again) again->setTabEnabled(false);
  ads.destroyAd();
  if (auto* total = child<rt::TextField>("total_txt")) total->setText(std::to_string(score));
  if (again) again->on(rt::EventType::PointerDown, this, &Ads::playNow);
}

// The run's state lives in two places, so both are reset: resetvaribl clears the root's fields and
// reset_fun those of MyVar. The store is cleared as well, which leaves the title no old game to
// offer.
void Ads::playNow(rt::PointerEvent&) {
  resetvaribl();
  MyVar::reset_fun();
  if (MyVar::so) MyVar::so->clear();
  gametimeStart = false;
  ads.destroyAd();
  gotoAndStop("playpage");
}

// Covers only part of what frame1 resets. gametimeStart is cleared by playNow, and timeCnt by
// nxtpage just before play begins.
void Ads::resetvaribl() {
  array.clear();
  once = false;
  timerunss = 0;
  setClockFromSeconds();
  playPartMs = 0;
  score = 0;
  inventory.reset();
  sound.reset();
}

// The counterpart of handleDeactivate: it lifts the timedeactive mark and asks for the music
// again. It listens to StageActivate, which is registered on every architecture.
void Ads::onResume() {
  timedeactive = false;
  sound.soundFun_new();
}

void Ads::handleActivate() { runtime().application().setKeepAwake(true); }

void Ads::handleDeactivate() {
  runtime().sound().stopAll();
  // Marked only once play has started, so leaving from the title or the instructions does not set
  // it.
  if (gametimeStart) timedeactive = true;
  // once is cleared by frame10 and resetvaribl, so a finished or reset game is not written back
  // from here.
  if (once) saveFun();
}

// Saves first, since nothing can be relied on to run after exit. The Exiting listener calls
// saveFun directly instead of this method, so it does not ask for another exit while the
// application is already closing.
void Ads::nExitFun() {
  saveFun();
  runtime().application().exit();
}

void Ads::registerShell() {
  // Wraps a function without arguments in the table's signature; integers passed by the caller are
  // ignored.
  auto op = [this](const char* name, std::function<void()> fn) {
    operations[name] = [fn = std::move(fn)](const std::vector<int>&) { fn(); };
  };
  op("DisabledFunc", [this] { DisabledFunc(); });
  op("EnabledFunc", [this] { EnabledFunc(); });
  op("Disables", [this] { Disables(); });
  op("Enables", [this] { Enables(); });
  op("ttd", [this] { ttd(); });
  op("nExitFun", [this] { nExitFun(); });
  op("resetvaribl", [this] { resetvaribl(); });
  op("reset_fun", [] { MyVar::reset_fun(); });
  op("coomonfunscalls", [this] { coomonfunscalls(); });
  op("gametimer", [this] { gametimer(); });
  op("timerFun", [this] { timerFun(); });
  op("initAds", [this] { initAds(); });
  op("saveFun", [this] { saveFun(); });
  op("loadFun", [this] { loadFun(); });
  op("onResume", [this] { onResume(); });
  op("handleActivate", [this] { handleActivate(); });
  op("handleDeactivate", [this] { handleDeactivate(); });

  // Each reader looks the value up when it is called, so the table shows the current state and not
  // the one at registration.
  fields["score"] = [this] { return score; };
  fields["timerunss"] = [this] { return timerunss; };
  fields["min"] = [this] { return min; };
  fields["sec"] = [this] { return sec; };
  fields["timeCnt"] = [this] { return timeCnt; };
  fields["gametimeStart"] = [this] { return gametimeStart; };
  fields["timedeactive"] = [this] { return timedeactive; };
  fields["once"] = [this] { return once; };
  fields["input"] = [this] { return inputOn(); };
  fields["Rstr"] = [this] { return Rstr; };
  fields["Tstr"] = [this] { return Tstr; };
  fields["Ustr"] = [this] { return Ustr; };
  fields["gid"] = [this] { return gid.running(); };
  fields["tInt"] = [this] { return tInt.running(); };
  fields["array"] = [this] { return array; };
}

// Writes a number as short text: 12.0 gives "12" and 1e15 gives "1e+15". NaN and the infinities
// are handled first because they must not reach the integer conversion.
std::string Ads::formatCount(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (std::abs(v) >= 1e15) {  // beyond whole-number digits anyone reads: short scientific form
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
  }
  // Values here are below 1e15 in size, so the cast to long long cannot overflow.
  if (v == std::trunc(v)) return std::to_string(static_cast<long long>(v));
  // to_string writes six decimals, so 2.5 arrives as "2.500000" and leaves as "2.5".
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}

void registerShellClasses(rt::ClassRegistry& registry) { registry.bind<Ads>("Ads"); }

}  // namespace game
