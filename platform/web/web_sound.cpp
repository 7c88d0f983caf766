/*
 * Keeps the names of the sounds handed to the page and the plays started from them. add() tells
 * the format by the leading bytes and records the name once the data is passed on; play() accepts
 * recorded names only and wraps the page's channel number in a Channel. The caller and plays_
 * share that Channel, so stopAll() and sounding() also reach plays whose caller kept nothing.
 * Without Web Audio add() refuses everything, so play() finds no name and returns null.
 */
#include "platform/web/web_sound.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/web/web_js.h"
#include "runtime/log.h"

namespace plat {

// One play, known by the page's channel number. Destroying the object does not stop the sound;
// only stop() does.
class WebSound::Channel : public rt::SoundChannel {
 public:
  Channel(std::string name, int id) : name_(std::move(name)), id_(id) {}
  ~Channel() override = default;
  void stop() override { kw_sound_stop(id_); }
  bool playing() const override { return kw_sound_playing(id_) != 0; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  int id_;
};

namespace {

// The size is checked first, so data too short for the mark is a mismatch and is not read past its
// end.
bool startsWith(const std::vector<uint8_t>& bytes, size_t at, const char* text) {
  size_t n = std::strlen(text);
  return bytes.size() >= at + n && std::memcmp(bytes.data() + at, text, n) == 0;
}

}  // namespace

WebSound::WebSound() : available_(kw_audio_context() != 0) {
  if (!available_) rt::debugLine("sound: this browser has no Web Audio; the game goes on silent");
}

bool WebSound::add(const std::string& name, std::vector<uint8_t> bytes) {
  if (!available_) return false;
  if (startsWith(bytes, 0, "OggS")) {
    int channels = 0, rate = 0;
    short* samples = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &samples);
    if (frames <= 0 || channels <= 0) {
      rt::debugLine("sound \"" + name + "\": not a Vorbis stream this program reads");
      std::free(samples);
      return false;
    }
    // The frame count is per channel: one second of stereo at 44100 Hz needs 44100 * 2 = 88200
    // floats.
    std::vector<float> pcm(size_t(frames) * size_t(channels));
    // Dividing by 32768 maps -32768 to -1, 16384 to 0.5 and 32767 to just under 1.
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = float(samples[i]) / 32768.0f;
    std::free(samples);
    kw_sound_pcm(name.c_str(), pcm.data(), frames, channels, rate);
  } else if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) {
    kw_sound_encoded(name.c_str(), bytes.data(), int(bytes.size()));
  } else {
    rt::debugLine("sound \"" + name + "\": neither WAV nor Ogg Vorbis");
    return false;
  }
  names_.insert(name);
  return true;
}

bool WebSound::has(const std::string& name) const { return names_.count(name) != 0; }

std::shared_ptr<rt::SoundChannel> WebSound::play(const std::string& name, double startMs, int32_t loops) {
  if (!has(name)) {
    rt::debugLine("sound \"" + name + "\": no such sound");
    return nullptr;
  }
  // Negative start times and loop counts are passed as 0. Whether the play is endless is judged
  // from the original loops value and goes in a flag of its own.
  int id = kw_sound_play(name.c_str(), startMs > 0 ? startMs : 0, loops > 0 ? loops : 0, rt::loopsForever(loops) ? 1 : 0);
  if (!id) return nullptr;
  // Finished plays are dropped here so the list does not grow with each sound played. A caller
  // still holding such a channel keeps it alive.
  std::erase_if(plays_, [](const std::shared_ptr<Channel>& c) { return !c->playing(); });
  auto channel = std::make_shared<Channel>(name, id);
  plays_.push_back(channel);
  return channel;
}

void WebSound::stopAll() {
  for (auto& channel : plays_) channel->stop();
  plays_.clear();
}

std::vector<std::string> WebSound::sounding() const {
  std::vector<std::string> names;
  for (const auto& channel : plays_)
    if (channel->playing()) names.push_back(channel->name());
  return names;
}

}  // namespace plat
