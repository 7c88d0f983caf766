// Sound and the settings overlays: effects by name, the background music,
// the music and effects toggles and the pause overlay.
#pragma once

#include <memory>
#include <string>

#include "runtime/event.h"
#include "runtime/sound.h"

namespace game {

class Ads;

class SoundSettings {
 public:
  explicit SoundSettings(Ads& root);

  // An effect sound by library name; nothing while effects are muted.
  void playSound(const std::string& name);
  // Restarts the music when play is on and nothing holds it back.
  void soundFun_new();
  // The room set-up's music: bgSound from its start, repeated 2147483647 times, unless muted.
  void startMusic();
  void mutefun(rt::PointerEvent&);
  void cls_fun(rt::PointerEvent&);
  // resetvaribl's part: music and effects on again.
  void reset();

  bool mutStart = false, bg_mut = false, ef_mut = false, menustart = false;
  bool gametimePause = false;  // the pause overlay holds the game
  bool bgSndObj = false;       // the music object has been made
  std::shared_ptr<rt::SoundChannel> bgChannel;
  std::shared_ptr<rt::SoundChannel> subSoundObj;  // the last effect

 private:
  Ads& root_;
};

}  // namespace game
