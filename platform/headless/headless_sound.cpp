/*
 * Works out when each play would end and compares that with the clock, so nothing has to run while
 * a sound "plays". add() stores a length, play() turns it into an end time, and the system and the
 * returned channel share that record. Stopping from either side is therefore seen by both.
 */
#include "platform/headless/headless_sound.h"

#include <algorithm>
#include <limits>

#include "platform/posix/sound_length.h"
#include "runtime/log.h"

namespace plat {

struct HeadlessSound::Play {
  std::string name;
  double endMs = 0;  // infinity for a forever loop
  bool stopped = false;
  bool soundingAt(double now) const { return !stopped && now < endMs; }
};

class HeadlessSound::Channel : public rt::SoundChannel {
 public:
  Channel(std::shared_ptr<Play> play, std::shared_ptr<std::function<double()>> now)
      : play_(std::move(play)), now_(std::move(now)) {}
  void stop() override { play_->stopped = true; }
  // Calls the clock on each query, so whatever that function captures must still be alive.
  bool playing() const override { return play_->soundingAt((*now_)()); }

 private:
  std::shared_ptr<Play> play_;
  std::shared_ptr<std::function<double()>> now_;
};

HeadlessSound::HeadlessSound(std::function<double()> nowMs)
    : now_(std::make_shared<std::function<double()>>(std::move(nowMs))) {}

HeadlessSound::~HeadlessSound() = default;

bool HeadlessSound::add(const std::string& name, std::vector<uint8_t> bytes) {
  std::string why;
  auto length = soundLengthMs(bytes, why);
  if (!length) {
    rt::debugLine("sound \"" + name + "\": unreadable: " + why);
    return false;
  }
  // Adding a name again replaces its length for later plays; those already started keep their end
  // time. A failed add() leaves an earlier length in place.
  lengths_[name] = *length;
  return true;
}

bool HeadlessSound::has(const std::string& name) const { return lengths_.count(name) != 0; }

double HeadlessSound::lengthMs(const std::string& name) const {
  auto it = lengths_.find(name);
  return it == lengths_.end() ? 0 : it->second;
}

std::shared_ptr<rt::SoundChannel> HeadlessSound::play(const std::string& name, double startMs, int32_t loops) {
  auto it = lengths_.find(name);
  if (it == lengths_.end()) {
    rt::debugLine("sound \"" + name + "\": no such sound");
    return nullptr;
  }
  const double length = it->second;
  const double now = (*now_)();
  auto play = std::make_shared<Play>();
  play->name = name;
  if (rt::loopsForever(loops)) {
    play->endMs = std::numeric_limits<double>::infinity();
  } else {
    // The first pass starts at startMs, every later pass plays the whole sound.
    double first = length - (startMs > 0 ? std::min(startMs, length) : 0.0);
    // For a finite play of a 1000 ms sound at time 5000 with startMs 300 and loops 2, the first
    // pass takes 700 and the end is 5000 + 700 + 2000 = 7700. A negative count that is not a
    // forever loop adds no passes.
    play->endMs = now + first + length * std::max(loops, 0);
  }
  // Nothing is left to hear when startMs reaches the end and no loops follow, or the length is 0:
  // the caller gets null and the play is not listed.
  if (!play->soundingAt(now)) return nullptr;
  // Finished plays are dropped here, so the list does not grow with every sound; sounding() only
  // skips them.
  std::erase_if(plays_, [now](const auto& p) { return !p->soundingAt(now); });
  plays_.push_back(play);
  return std::make_shared<Channel>(std::move(play), now_);
}

void HeadlessSound::stopAll() {
  // Channels still hold these records, so clearing the list alone would leave them reporting that
  // they play.
  for (auto& p : plays_) p->stopped = true;
  plays_.clear();
}

std::vector<std::string> HeadlessSound::sounding() const {
  const double now = (*now_)();
  std::vector<std::string> names;
  for (const auto& p : plays_) {
    if (p->soundingAt(now)) names.push_back(p->name);
  }
  return names;
}

}  // namespace plat
