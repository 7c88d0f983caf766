// Sound in the browser through Web Audio.
//
// - Ogg Vorbis is decoded here (stb_vorbis) into samples the page turns into
//   an AudioBuffer, so the music plays on phones whose browser has no Vorbis
//   decoder; WAV goes to the browser's own decoder, which every browser has.
//   The decoding goes a slice per task of the page, so the game's start is no
//   long task; a sound played before its decoding is done finishes it at once.
// - The audio context starts suspended on phones; the first tap on the page
//   unlocks it (kestrin_web.js), and what was started before plays from then.
// - A play is a buffer source; loops repeat the buffer and stop after the
//   last pass; a forever loop never stops by itself. sounding() lists the
//   plays still sounding, oldest first, as the desktop's does.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/sound.h"

namespace plat {

class WebSound : public rt::SoundSystem {
 public:
  WebSound();  // lives as long as the page: its decoding slices call back into it
  ~WebSound() override;

  bool add(const std::string& name, std::vector<uint8_t> bytes) override;
  bool has(const std::string& name) const override;
  std::shared_ptr<rt::SoundChannel> play(const std::string& name, double startMs = 0, int32_t loops = 0) override;
  void stopAll() override;
  std::vector<std::string> sounding() const override;

 private:
  class Channel;
  struct Decoding;
  using DecodingMap = std::map<std::string, std::unique_ptr<Decoding>>;
  static void decodeNext(void* self);
  void finish(DecodingMap::iterator it);

  bool available_ = false;
  DecodingMap decoding_;
  bool decodeQueued_ = false;
  std::set<std::string> names_;
  std::vector<std::shared_ptr<Channel>> plays_;  // oldest first; finished ones dropped at the next play
};

}  // namespace plat
