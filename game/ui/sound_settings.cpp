/*
 * Plays effects and music through the runtime's sound layer and keeps the switches that decide
 * whether they may sound. Music needs bgSndObj, set by startMusic, before soundFun_new or BgonFun
 * will start it. The pause overlay and the menu slide are handled here too, and registerOperations
 * exposes the same methods and flags by name through the root's tables.
 */
#include "game/ui/sound_settings.h"

#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"

namespace game {
namespace {
constexpr const char* kMusic = "bgSound";
constexpr double kMenuHiddenY = -590;
constexpr double kMenuSlideMs = 500;
}  // namespace

SoundSettings::SoundSettings(Ads& root) : root_(root) {}

void SoundSettings::playSound(const std::string& name) {
  if (ef_mut) return;
  // A name the library lacks plays nothing (the sound layer says so once); the caller goes on.
  subSoundObj = root_.runtime().sound().play(name, 0, 0);
}

// Does not test bg_mut, so callers must settle that first.
void SoundSettings::playMusic() { bgChannel = root_.runtime().sound().play(kMusic, 0, kMusicRepeats); }

void SoundSettings::startMusic() {
  // Set even while muted, so that a later BgonFun knows there is music to start.
  bgSndObj = true;
  if (!bg_mut) playMusic();
}

void SoundSettings::soundFun_new() {
  // The pause overlay is no reason: the music plays on behind it.
  if (!root_.gametimeStart || root_.timedeactive || MyVar::monVal || MyVar::Hint_clicked || bg_mut) return;
  if (!bgSndObj) return;
  // Silences the music already running, which would otherwise overlap the new start; effects still
  // sounding are cut as well.
  root_.runtime().sound().stopAll();
  playMusic();
}

// Stops nothing first, so the music must be silent on entry; muting through the overlay has
// already done that with stopAll().
void SoundSettings::BgonFun() {
  if (bgSndObj) playMusic();
  if (rt::MovieClip* overlay = root_.clip("mute_bg"))
    if (auto* toggle = overlay->child<rt::MovieClip>("bg_snd")) toggle->gotoAndStop(1);
}

void SoundSettings::mutefun(rt::PointerEvent&) {
  // A second open is ignored until cls_fun clears mutStart.
  if (mutStart) return;
  mutStart = true;
  gametimePause = true;
  if (rt::DisplayObject* overlay = root_.childByName("mute_bg")) overlay->setVisible(true);
}

void SoundSettings::cls_fun(rt::PointerEvent&) {
  mutStart = false;
  gametimePause = false;
  if (rt::DisplayObject* overlay = root_.childByName("mute_bg")) overlay->setVisible(false);
}

void SoundSettings::menuTween() {
  playSound("Button");
  rt::DisplayObject* menu = root_.childByName("menubg");
  if (!menu) return;  // no panel to slide: input stays as it is
  // Must follow the null check: the tween's completion calls menuEnd, so with input off and no
  // tween started, nothing here would turn it back on.
  root_.DisabledFunc();
  rt::TweenTo to;
  to.y = kMenuHiddenY;
  root_.runtime().tweens().start(*menu, to, kMenuSlideMs, rt::Ease::QuadOut, [this] { menuEnd(); });
}

void SoundSettings::menuEnd() { root_.EnabledFunc(); }

void SoundSettings::reset() {
  bg_mut = false;
  ef_mut = false;
  mutStart = false;
}

void SoundSettings::registerOperations() {
  // Adapts a function without parameters to the table's signature; the integer arguments are
  // ignored.
  auto op = [this](const char* name, std::function<void()> fn) {
    root_.operations[name] = [fn = std::move(fn)](const std::vector<int>&) { fn(); };
  };
  op("soundFun_new", [this] { soundFun_new(); });
  op("startMusic", [this] { startMusic(); });
  op("BgonFun", [this] { BgonFun(); });
  op("mutefun", [this] {
    // The handler ignores its event, so a default one is enough.
    rt::PointerEvent e;
    mutefun(e);
  });
  op("cls_fun", [this] {
    rt::PointerEvent e;
    cls_fun(e);
  });
  op("menuTween", [this] { menuTween(); });
  op("menuEnd", [this] { menuEnd(); });
  // These entries are getters that read the member at call time, not copies. They capture `this`,
  // as the operations do, so they must not be called after this object is gone.
  root_.fields["bg_mut"] = [this] { return bg_mut; };
  root_.fields["ef_mut"] = [this] { return ef_mut; };
  root_.fields["mutStart"] = [this] { return mutStart; };
  root_.fields["menustart"] = [this] { return menustart; };
  root_.fields["gametimePause"] = [this] { return gametimePause; };
  root_.fields["bgSndObj"] = [this] { return bgSndObj; };
}

}  // namespace game
