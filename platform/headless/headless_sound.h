// Sound for headless runs: no device, the same bookkeeping on the run's virtual clock.
//
// - add() keeps only the sound's length, read from the WAV or Ogg Vorbis headers.
// - A play sounds from its start until its length times (loops + 1), less `startMs`, has passed
//   on the clock; a forever loop never ends. stop() and stopAll() end plays early.
// - sounding() lists the plays still sounding, oldest first, so the driver can report them.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "runtime/sound.h"

namespace plat {

class HeadlessSound : public rt::SoundSystem {
 public:
  explicit HeadlessSound(std::function<double()> nowMs);
  ~HeadlessSound() override;

  bool add(const std::string& name, std::vector<uint8_t> bytes) override;
  bool has(const std::string& name) const override;
  std::shared_ptr<rt::SoundChannel> play(const std::string& name, double startMs = 0, int32_t loops = 0) override;
  void stopAll() override;
  std::vector<std::string> sounding() const override;

  // The length add() found, for tests and the driver; 0 when unknown.
  double lengthMs(const std::string& name) const;

 private:
  struct Play;
  class Channel;

  std::shared_ptr<std::function<double()>> now_;  // shared with channels, which may outlive us
  std::map<std::string, double> lengths_;
  std::vector<std::shared_ptr<Play>> plays_;  // oldest first; finished ones are dropped lazily
};

}  // namespace plat
