#include "game/ui/settings_overlay.h"

#include "game/shell/ads.h"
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
  root->overlayLinks.bind(*this);
}

void SettingsOverlay::report_fun(rt::PointerEvent&) {
  rt::PlayerFiles* files = runtime().application().playerFiles();
  rt::Text where = files ? files->reportProblem() : rt::Text::of("report.unsupported");
  if (auto* text = child<rt::TextField>("report_txt")) text->setText(where);
}

void SettingsOverlay::motion_fun(rt::PointerEvent&) {
  const bool on = !motion::reduced(runtime());
  motion::setReduced(runtime(), on);
  if (rt::MovieClip* motion = toggle("motion_btn")) motion->gotoAndStop(on ? 2 : 1);
}

void SettingsOverlay::bg_fun(rt::PointerEvent&) {
  Ads* root = Ads::of(*this);
  if (!root) return;
  SoundSettings& sound = root->sound;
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
