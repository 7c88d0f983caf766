// Library sounds by class name (case-sensitive), played once or looped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// Loop counts from this one up play forever: no pass count is kept that could overflow.
inline constexpr int32_t kLoopsForever = 1 << 20;
constexpr bool loopsForever(int32_t loops) { return loops >= kLoopsForever; }

class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  virtual void stop() = 0;
  virtual bool playing() const = 0;
};

class SoundSystem {
 public:
  virtual ~SoundSystem() = default;
  // Registers a library sound from its file bytes (WAV or OGG); false when unreadable.
  virtual bool add(const std::string& name, std::vector<uint8_t> bytes) = 0;
  virtual bool has(const std::string& name) const = 0;
  // Plays from `startMs`, then `loops` more times (0: once; 2147483647: in effect
  // forever). A missing sound plays nothing, writes one debug line, returns null.
  // Null also means nothing sounds for another reason: no audio device (the run goes on
  // silent, said once when the device failed), or a start past the end with no loops.
  virtual std::shared_ptr<SoundChannel> play(const std::string& name, double startMs = 0, int32_t loops = 0) = 0;
  virtual void stopAll() = 0;
  // Names of the sounds playing now, oldest first (the headless driver lists them).
  virtual std::vector<std::string> sounding() const = 0;
};

}  // namespace rt
