// Sound and the settings overlays: effects by name, the background music,
// the music and effects toggles and the pause overlay, the menu panel's slide.
// Responsibilities:
//  - effects play once each and overlap; none while effects are muted;
//  - the music (library sound "bgSound") plays from its start, repeated
//    2147483647 times, whenever it (re)starts, and only while play may have it;
//  - the pause overlay `mute_bg`: open and close, holding both clocks;
//  - the switches live here, on the root; the overlays only show them.
#pragma once

#include <memory>
#include <string>

#include "runtime/event.h"
#include "runtime/sound.h"

namespace game {

class Ads;

class SoundSettings {
 public:
  // The largest 32-bit signed value: the music in effect never ends.
  static constexpr int32_t kMusicRepeats = 2147483647;

  explicit SoundSettings(Ads& root);

  // An effect sound by library name; nothing while effects are muted.
  void playSound(const std::string& name);
  // Restarts the music when play is on and nothing holds it back.
  void soundFun_new();
  // The room set-up's music: bgSound from its start, repeated 2147483647 times, unless muted.
  void startMusic();
  // The music toggles' "on": the music from its start (once it exists), the pause overlay's toggle on.
  void BgonFun();
  void mutefun(rt::PointerEvent&);
  void cls_fun(rt::PointerEvent&);
  // The menu panel `menubg` slides away with input off; menuEnd turns it on again.
  void menuTween();
  void menuEnd();
  // resetvaribl's part: music and effects on again.
  void reset();

  // The root's `call` and `print field` tables.
  void registerOperations();

  bool mutStart = false, bg_mut = false, ef_mut = false, menustart = false;
  bool gametimePause = false;  // the pause overlay holds the game
  bool bgSndObj = false;       // the music object has been made
  std::shared_ptr<rt::SoundChannel> bgChannel;
  std::shared_ptr<rt::SoundChannel> subSoundObj;  // the last effect

 private:
  void playMusic();

  Ads& root_;
};

}  // namespace game
