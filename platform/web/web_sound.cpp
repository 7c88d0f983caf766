/*
 * Takes in sounds by name, decodes Ogg Vorbis in slices and hands the samples to the page, which
 * plays them. add() tells the format by its leading bytes; WAV goes straight to the page, while
 * Ogg waits in decoding_ for decodeNext(), which re-queues itself until the map is empty. play()
 * does not wait for that: it runs the rest of the decoding itself through finish(). names_ holds
 * what may be played, including sounds still being decoded.
 */
#include "platform/web/web_sound.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstring>

#include "platform/web/web_js.h"
#include "runtime/log.h"

namespace plat {

// A handle on one play, by the page's channel id. Letting go of it does not stop the sound; stop()
// does.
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

// Frames of sound decoded per task: half a second at 44.1 kHz, a few milliseconds on a phone.
constexpr int kSliceFrames = 22050;

bool startsWith(const std::vector<uint8_t>& bytes, size_t at, const char* text) {
  size_t n = std::strlen(text);
  return bytes.size() >= at + n && std::memcmp(bytes.data() + at, text, n) == 0;
}

}  // namespace

// One Ogg stream part way through decoding. The decoder reads from `bytes` without copying them,
// so they must stay unchanged until it is closed.
struct WebSound::Decoding {
  std::vector<uint8_t> bytes;  // the stream reads from these
  stb_vorbis* vorbis = nullptr;
  int channels = 0;
  int rate = 0;
  std::vector<float> pcm;  // interleaved, as far as decoded

  ~Decoding() {
    if (vorbis) stb_vorbis_close(vorbis);
  }
  // One slice more; true at the stream's end.
  bool step() {
    size_t at = pcm.size();
    pcm.resize(at + size_t(kSliceFrames) * size_t(channels));
    // The size asked for counts floats, the result counts frames per channel. In stereo 44100
    // floats are asked for; if 10000 frames come, the buffer is cut back to 20000 new floats. A
    // short slice still returns false, and the end shows at the next call, which gets nothing.
    int got = stb_vorbis_get_samples_float_interleaved(vorbis, channels, pcm.data() + at, kSliceFrames * channels);
    pcm.resize(at + size_t(std::max(got, 0)) * size_t(channels));
    return got <= 0;
  }
};

WebSound::WebSound() : available_(kw_audio_context() != 0) {
  if (!available_) rt::debugLine("sound: this browser has no Web Audio; the game goes on silent");
}

WebSound::~WebSound() = default;

bool WebSound::add(const std::string& name, std::vector<uint8_t> bytes) {
  if (!available_) return false;
  // Ogg files begin with "OggS". A WAV has "RIFF" at 0 and "WAVE" at 8, with a four-byte size
  // between them that is not looked at.
  if (startsWith(bytes, 0, "OggS")) {
    auto d = std::make_unique<Decoding>();
    d->bytes = std::move(bytes);
    int error = 0;
    d->vorbis = stb_vorbis_open_memory(d->bytes.data(), int(d->bytes.size()), &error, nullptr);
    if (d->vorbis) {
      stb_vorbis_info info = stb_vorbis_get_info(d->vorbis);
      d->channels = info.channels;
      d->rate = int(info.sample_rate);
    }
    if (!d->vorbis || d->channels <= 0) {
      rt::debugLine("sound \"" + name + "\": not a Vorbis stream this program reads");
      return false;
    }
    // The stream length is per channel, hence the product: ten seconds of 44.1 kHz stereo reserve
    // 882000 floats, which spares copying the samples as slices are added.
    d->pcm.reserve(size_t(stb_vorbis_stream_length_in_samples(d->vorbis)) * size_t(d->channels));
    decoding_[name] = std::move(d);
    // One callback at a time is queued, however many sounds are added before it runs.
    if (!decodeQueued_) {
      decodeQueued_ = true;
      emscripten_async_call(decodeNext, this, 0);
    }
  } else if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) {
    kw_sound_encoded(name.c_str(), bytes.data(), int(bytes.size()));
  } else {
    rt::debugLine("sound \"" + name + "\": neither WAV nor Ogg Vorbis");
    return false;
  }
  // Listed before an Ogg is decoded, so has() is true at once; finish() takes the name back if no
  // samples come out.
  names_.insert(name);
  return true;
}

void WebSound::decodeNext(void* self) {
  auto* sound = static_cast<WebSound*>(self);
  sound->decodeQueued_ = false;
  // play() may have finished the last stream since this call was queued.
  if (sound->decoding_.empty()) return;
  auto it = sound->decoding_.begin();
  if (it->second->step()) sound->finish(it);
  if (!sound->decoding_.empty()) {
    sound->decodeQueued_ = true;
    emscripten_async_call(decodeNext, self, 0);
  }
}

// Decodes whatever is left, hands it over and drops the entry. After decodeNext() saw the end, the
// loop costs one more empty step. The erase comes last because `d` and the name both live in the
// entry.
void WebSound::finish(DecodingMap::iterator it) {
  Decoding& d = *it->second;
  while (!d.step()) {
  }
  size_t frames = d.pcm.size() / size_t(d.channels);
  if (frames == 0) {
    rt::debugLine("sound \"" + it->first + "\": not a Vorbis stream this program reads");
    names_.erase(it->first);
  } else {
    kw_sound_pcm(it->first.c_str(), d.pcm.data(), int(frames), d.channels, d.rate);
  }
  decoding_.erase(it);
}

bool WebSound::has(const std::string& name) const { return names_.count(name) != 0; }

std::shared_ptr<rt::SoundChannel> WebSound::play(const std::string& name, double startMs, int32_t loops) {
  if (!has(name)) {
    rt::debugLine("sound \"" + name + "\": no such sound");
    return nullptr;
  }
  if (auto it = decoding_.find(name); it != decoding_.end()) finish(it);
  if (!has(name)) return nullptr;  // its stream ended up empty
  // A negative start or loop count becomes 0; endless looping travels in its own flag.
  int id = kw_sound_play(name.c_str(), startMs > 0 ? startMs : 0, loops > 0 ? loops : 0, rt::loopsForever(loops) ? 1 : 0);
  if (!id) return nullptr;
  // Ended plays are dropped here, so plays_ does not grow with each play, and the order of the
  // rest is kept.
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
