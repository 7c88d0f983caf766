// Sound through SDL2_mixer: library sounds decoded once, played on mixer channels.
//
// - add() decodes WAV or OGG bytes to the device's format up front, so a play starts at once.
// - A play from `startMs` plays a view of the samples from that point, then, from the mixer's
//   channel-finished callback, the whole sound for the remaining loops: the hand-over happens
//   inside the mixing pass, so there is no gap at the loop point.
// - Without an audio device the run goes on silent: one debug line, add() still checks the
//   bytes, play() returns null.
// - Only one SdlSound is audible at a time (the mixer is one per process); channels that outlive
//   it report not playing.
#pragma once

#include <memory>

#include "runtime/sound.h"

namespace plat {

class SdlSound : public rt::SoundSystem {
 public:
  SdlSound();
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  bool audible() const;

  bool add(const std::string& name, std::vector<uint8_t> bytes) override;
  bool has(const std::string& name) const override;
  std::shared_ptr<rt::SoundChannel> play(const std::string& name, double startMs = 0, int32_t loops = 0) override;
  void stopAll() override;
  std::vector<std::string> sounding() const override;

 private:
  struct Impl;
  class Channel;
  static void channelDone(int channel);  // the mixer's callback, on the audio thread
  static Impl* audible_;                 // the instance that holds the mixer, if any

  std::shared_ptr<Impl> impl_;
};

}  // namespace plat
