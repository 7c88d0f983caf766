#include "platform/desktop/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "platform/posix/sound_length.h"
#include "runtime/log.h"

namespace plat {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

struct ChunkFree {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
}  // namespace

struct SdlSound::Impl {
  // One mixer channel. `mutex` guards every slot: the finished callback reads them on the audio
  // thread. Never call into the mixer while holding it (the callback runs under the mixer's lock).
  struct Slot {
    uint64_t play = 0;  // the play that owns the channel; 0 when free
    std::string name;
    Mix_Chunk* then = nullptr;  // played once the partial first pass ends
    int thenLoops = 0;
    std::unique_ptr<Mix_Chunk> partial;  // a view into a sound's samples from the start offset
  };

  bool sdlAudio = false;  // the SDL audio subsystem is ours to quit
  bool mixer = false;     // the device is open
  int frameBytes = 0;
  int frequency = 0;
  std::map<std::string, ChunkPtr> sounds;  // null chunks when silent: the names still count
  mutable std::mutex mutex;
  std::vector<Slot> slots;
  uint64_t lastPlay = 0;

  ~Impl();
  void haltWhere(const std::function<bool(const Impl::Slot&)>& which);
  int claimSlot(uint64_t play, const std::string& name, Mix_Chunk* then, int thenLoops,
                std::unique_ptr<Mix_Chunk>& partial);
};

SdlSound::Impl* SdlSound::audible_ = nullptr;

class SdlSound::Channel : public rt::SoundChannel {
 public:
  Channel(std::weak_ptr<Impl> impl, int index, uint64_t play) : impl_(std::move(impl)), index_(index), play_(play) {}

  void stop() override {
    auto impl = impl_.lock();
    if (!impl) return;
    impl->haltWhere([this](const Impl::Slot& s) { return s.play == play_; });
  }

  bool playing() const override {
    auto impl = impl_.lock();
    if (!impl) return false;
    std::lock_guard lock(impl->mutex);
    return size_t(index_) < impl->slots.size() && impl->slots[index_].play == play_;
  }

 private:
  std::weak_ptr<Impl> impl_;
  int index_;
  uint64_t play_;
};

void SdlSound::channelDone(int channel) {
  Impl* impl = audible_;
  if (!impl) return;
  Mix_Chunk* next = nullptr;
  int loops = 0;
  {
    std::lock_guard lock(impl->mutex);
    if (size_t(channel) >= impl->slots.size()) return;
    Impl::Slot& slot = impl->slots[channel];
    if (!slot.then) {
      slot.play = 0;
      return;
    }
    next = std::exchange(slot.then, nullptr);
    loops = slot.thenLoops;
  }
  // Still inside the mixing pass: the mixer goes straight on with the new chunk.
  if (Mix_PlayChannel(channel, next, loops) < 0) {
    std::lock_guard lock(impl->mutex);
    impl->slots[channel].play = 0;
  }
}

SdlSound::Impl::~Impl() {
  if (mixer) {
    haltWhere([](const Impl::Slot&) { return true; });
    Mix_ChannelFinished(nullptr);
    audible_ = nullptr;
    sounds.clear();  // frees the chunks while the mixer still runs
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::Impl::haltWhere(const std::function<bool(const Impl::Slot&)>& which) {
  std::vector<int> halt;
  {
    std::lock_guard lock(mutex);
    for (size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].play && which(slots[i])) {
        slots[i].then = nullptr;  // so the callback does not carry the play on
        halt.push_back(int(i));
      }
    }
  }
  for (int i : halt) Mix_HaltChannel(i);
  std::lock_guard lock(mutex);
  for (int i : halt) slots[i].play = 0;  // in case it had ended on its own meanwhile
}

int SdlSound::Impl::claimSlot(uint64_t play, const std::string& name, Mix_Chunk* then, int thenLoops,
                              std::unique_ptr<Mix_Chunk>& partial) {
  for (;;) {
    size_t count;
    {
      std::lock_guard lock(mutex);
      for (size_t i = 0; i < slots.size(); ++i) {
        Slot& s = slots[i];
        if (s.play) continue;
        s.play = play;
        s.name = name;
        s.then = then;
        s.thenLoops = thenLoops;
        std::swap(s.partial, partial);  // the old view goes back to the caller, freed after the new play starts
        return int(i);
      }
      count = slots.size();
    }
    if (count >= size_t(kMostChannels)) return -1;
    int grown = Mix_AllocateChannels(int(count * 2));
    std::lock_guard lock(mutex);
    slots.resize(size_t(grown));
    if (size_t(grown) <= count) return -1;
  }
}

SdlSound::SdlSound() : impl_(std::make_shared<Impl>()) {
  if (audible_) {
    rt::debugLine("sound: another sound system holds the mixer; this one stays silent");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    rt::debugLine(std::string("sound: no audio (") + SDL_GetError() + "); going on silent");
    return;
  }
  impl_->sdlAudio = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    rt::debugLine(std::string("sound: cannot open an audio device (") + Mix_GetError() + "); going on silent");
    Mix_Quit();
    return;
  }
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  impl_->mixer = true;
  impl_->frequency = frequency;
  impl_->frameBytes = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  impl_->slots.resize(size_t(Mix_AllocateChannels(kFirstChannels)));
  audible_ = impl_.get();
  Mix_ChannelFinished(&SdlSound::channelDone);
}

SdlSound::~SdlSound() = default;

bool SdlSound::audible() const { return impl_->mixer; }

bool SdlSound::add(const std::string& name, std::vector<uint8_t> bytes) {
  ChunkPtr chunk;
  if (impl_->mixer) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // We close it ourselves: the mixer leaks it when it does not know the format.
    chunk.reset(rw ? Mix_LoadWAV_RW(rw, 0) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (!chunk) {
      rt::debugLine("sound \"" + name + "\": unreadable: " + Mix_GetError());
      return false;
    }
  } else {
    std::string why;
    if (!soundLengthMs(bytes, why)) {
      rt::debugLine("sound \"" + name + "\": unreadable: " + why);
      return false;
    }
  }
  // Plays of the sound being replaced point into its samples.
  impl_->haltWhere([&name](const Impl::Slot& s) { return s.name == name; });
  impl_->sounds[name] = std::move(chunk);
  return true;
}

bool SdlSound::has(const std::string& name) const { return impl_->sounds.count(name) != 0; }

std::shared_ptr<rt::SoundChannel> SdlSound::play(const std::string& name, double startMs, int32_t loops) {
  auto it = impl_->sounds.find(name);
  if (it == impl_->sounds.end()) {
    rt::debugLine("sound \"" + name + "\": no such sound");
    return nullptr;
  }
  if (!impl_->mixer) return nullptr;
  Mix_Chunk* whole = it->second.get();
  const bool forever = rt::loopsForever(loops);
  loops = std::max(loops, 0);

  Mix_Chunk* first = whole;
  int firstLoops = forever ? -1 : loops;
  Mix_Chunk* then = nullptr;
  int thenLoops = 0;
  std::unique_ptr<Mix_Chunk> partial;
  double frames = std::floor(std::max(startMs, 0.0) * impl_->frequency / 1000.0);
  if (frames > 0) {
    if (frames * impl_->frameBytes >= double(whole->alen)) {
      if (loops == 0) return nullptr;  // started past the end: only the loops remain
      firstLoops = forever ? -1 : loops - 1;
    } else {
      Uint32 offset = Uint32(frames) * Uint32(impl_->frameBytes);
      partial.reset(new Mix_Chunk{0, whole->abuf + offset, whole->alen - offset, whole->volume});
      first = partial.get();
      firstLoops = 0;
      if (loops > 0) {
        then = whole;
        thenLoops = forever ? -1 : loops - 1;
      }
    }
  }

  const uint64_t id = ++impl_->lastPlay;
  int channel = impl_->claimSlot(id, name, then, thenLoops, partial);
  if (channel < 0) {
    rt::debugLine("sound \"" + name + "\": every channel is busy");
    return nullptr;
  }
  if (Mix_PlayChannel(channel, first, firstLoops) < 0) {
    rt::debugLine("sound \"" + name + "\": cannot play: " + Mix_GetError());
    std::lock_guard lock(impl_->mutex);
    impl_->slots[channel].play = 0;
    impl_->slots[channel].then = nullptr;
    return nullptr;
  }
  return std::make_shared<Channel>(impl_, channel, id);
}

void SdlSound::stopAll() {
  impl_->haltWhere([](const Impl::Slot&) { return true; });
}

std::vector<std::string> SdlSound::sounding() const {
  std::vector<std::pair<uint64_t, std::string>> live;
  {
    std::lock_guard lock(impl_->mutex);
    for (const Impl::Slot& s : impl_->slots) {
      if (s.play) live.emplace_back(s.play, s.name);
    }
  }
  std::sort(live.begin(), live.end());
  std::vector<std::string> names;
  for (auto& [play, name] : live) names.push_back(std::move(name));
  return names;
}

}  // namespace plat
