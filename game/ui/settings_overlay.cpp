/*
 * Wires the buttons of a settings overlay and keeps their two-frame looks in step with the state
 * behind them. The first frame connects whichever children the symbol has and shows the current
 * switches; the toggle handlers then change the root's sound switches or the stored motion setting
 * and move the clip to match. The language chooser reports back through a callback: lang_fun
 * raises the overlay and opens the chooser, and its closing rewrites the language name and puts
 * the overlay back at its old depth.
 */
#include "game/ui/settings_overlay.h"

#include "game/shell/ads.h"
#include "game/ui/language_chooser.h"
#include "game/ui/language_setting.h"
#include "game/ui/reduce_motion.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace game {

SettingsOverlay::SettingsOverlay(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] { frame1(); });
}

void SettingsOverlay::frame1() {
  stop();
  Ads* root = Ads::of(*this);
  // The sound switches live on the root, so without it nothing below is wired.
  if (!root) return;
  if (rt::MovieClip* music = toggle("bg_snd")) {
    music->setButtonMode(true);
    music->setTabEnabled(false);
    music->on(rt::EventType::Click, this, &SettingsOverlay::bg_fun);
    music->gotoAndStop(root->sound.bg_mut ? 2 : 1);
  }
  if (rt::MovieClip* effects = toggle("e_snd")) {
    effects->setButtonMode(true);
    effects->setTabEnabled(false);
    effects->on(rt::EventType::Click, this, &SettingsOverlay::e_fun);
    effects->gotoAndStop(root->sound.ef_mut ? 2 : 1);
  }
  if (rt::MovieClip* report = child<rt::MovieClip>("report_btn")) {
    report->setButtonMode(true);
    report->setTabEnabled(false);
    report->on(rt::EventType::Click, this, &SettingsOverlay::report_fun);
  }
  if (rt::MovieClip* motion = toggle("motion_btn")) {
    motion->setButtonMode(true);
    motion->setTabEnabled(false);
    motion->on(rt::EventType::Click, this, &SettingsOverlay::motion_fun);
    motion->gotoAndStop(motion::reduced(runtime()) ? 2 : 1);
  }
  if (rt::MovieClip* globe = child<rt::MovieClip>("lang_btn")) {
    globe->setButtonMode(true);
    globe->on(rt::EventType::Click, this, &SettingsOverlay::lang_fun);
  }
  if (auto* chooser = child<LanguageChooser>("lang_menu")) {
    chooser->setOnClosed([this] {
      showLanguage();
      // Moves back only if lang_fun stored a depth; the reset to -1 then lets the next opening
      // store a new one.
      if (rt::Container* p = parent(); p && depthBeforeChooser_ >= 0) p->setChildIndex(this, depthBeforeChooser_);
      depthBeforeChooser_ = -1;
    });
  }
  showLanguage();
  root->overlayLinks.bind(*this);
}

void SettingsOverlay::showLanguage() {
  // Beside the globe, or on it (the title's pill).
  auto* name = child<rt::TextField>("lang_txt");
  if (auto* globe = child<rt::Container>("lang_btn"); globe && !name) name = globe->child<rt::TextField>("lang_txt");
  if (name) name->setText(language::current(runtime()).endonym);
}

void SettingsOverlay::lang_fun(rt::PointerEvent&) {
  auto* chooser = child<LanguageChooser>("lang_menu");
  if (!chooser) return;
  // The chooser covers the whole stage: on the title, above the buttons the root draws over this strip.
  if (rt::Container* p = parent(); p && depthBeforeChooser_ < 0) {
    // Stored only while none is held: a second tap before closing would otherwise record the
    // raised place, and the overlay would stay on top. At index 3 of 8 siblings, 3 is kept and the
    // overlay moves to 7.
    depthBeforeChooser_ = p->childIndex(this);
    p->setChildIndex(this, p->numChildren() - 1);
  }
  chooser->open();
}

void SettingsOverlay::report_fun(rt::PointerEvent&) {
  rt::PlayerFiles* files = runtime().application().playerFiles();
  rt::Text where = files ? files->reportProblem() : rt::Text::of("report.unsupported");
  if (auto* text = child<rt::TextField>("report_txt")) text->setText(where);
}

void SettingsOverlay::motion_fun(rt::PointerEvent&) {
  // Flips what the store holds, not the frame shown: a stored true gives false here, and the clip
  // goes to frame 1.
  const bool on = !motion::reduced(runtime());
  motion::setReduced(runtime(), on);
  if (rt::MovieClip* motion = toggle("motion_btn")) motion->gotoAndStop(on ? 2 : 1);
}

void SettingsOverlay::bg_fun(rt::PointerEvent&) {
  Ads* root = Ads::of(*this);
  if (!root) return;
  SoundSettings& sound = root->sound;
  // May be null; the switch and the sound still change, and only the look is skipped.
  rt::MovieClip* music = toggle("bg_snd");
  if (!sound.bg_mut) {
    sound.bg_mut = true;
    // Muting the music silences everything, an effect still sounding too.
    runtime().sound().stopAll();
    if (music) music->gotoAndStop(2);
  } else {
    sound.bg_mut = false;
    if (music) music->gotoAndStop(1);
    sound.BgonFun();
  }
}

void SettingsOverlay::e_fun(rt::PointerEvent&) {
  Ads* root = Ads::of(*this);
  if (!root) return;
  // An effect already sounding plays to its end.
  root->sound.ef_mut = !root->sound.ef_mut;
  if (rt::MovieClip* effects = toggle("e_snd")) effects->gotoAndStop(root->sound.ef_mut ? 2 : 1);
}

}  // namespace game
