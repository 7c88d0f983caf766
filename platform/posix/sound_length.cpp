/*
 * Tells the format by the first four bytes and works out the playing time in milliseconds, or
 * gives a reason in `why`. For Ogg Vorbis, libvorbisfile reads the byte vector through callbacks
 * and reports the time; for WAV, SDL loads the samples and the time follows from their size.
 */
#include "platform/posix/sound_length.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

// libvorbisfile reads the sound from memory through these.
struct Memory {
  const std::vector<uint8_t>* bytes;
  // Stays between 0 and the size of the vector, which the subtraction in readMemory() relies on.
  size_t at = 0;
};

// Counts whole items like fread: with 10 bytes left, size 4 and count 5 it copies 8 bytes and
// returns 2. At the end it returns 0.
size_t readMemory(void* out, size_t size, size_t count, void* source) {
  auto* m = static_cast<Memory*>(source);
  if (size == 0) return 0;
  const size_t n = std::min(count, (m->bytes->size() - m->at) / size);
  if (n) std::memcpy(out, m->bytes->data() + m->at, n * size);
  m->at += n * size;
  return n;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<Memory*>(source);
  const ogg_int64_t base = whence == SEEK_CUR ? ogg_int64_t(m->at) : whence == SEEK_END ? ogg_int64_t(m->bytes->size()) : 0;
  const ogg_int64_t to = base + offset;
  // The end itself is a valid position, needed for finding the size by seeking there. A refused
  // seek leaves the position alone.
  if (to < 0 || to > ogg_int64_t(m->bytes->size())) return -1;
  m->at = size_t(to);
  return 0;
}

long tellMemory(void* source) { return long(static_cast<Memory*>(source)->at); }

std::optional<double> oggLength(const std::vector<uint8_t>& bytes, std::string& why) {
  Memory memory{&bytes};
  OggVorbis_File file;
  // No close callback, as the vector belongs to the caller.
  const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
  if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) {
    why = "not a readable Ogg Vorbis sound";
    return std::nullopt;
  }
  const double seconds = ov_time_total(&file, -1);
  ov_clear(&file);
  // Written as a negation so that NaN is refused along with zero and the negative error codes.
  if (!(seconds > 0)) {
    why = "an Ogg Vorbis sound that holds no samples";
    return std::nullopt;
  }
  return seconds * 1000;
}

std::optional<double> wavLength(const std::vector<uint8_t>& bytes, std::string& why) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_AudioSpec audio;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // The 1 hands rw over to SDL, which closes it on failure too.
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &audio, &samples, &length)) {
    why = std::string("not a readable WAV sound (") + SDL_GetError() + ")";
    return std::nullopt;
  }
  SDL_FreeWAV(samples);
  // 16-bit stereo has 2 * 2 = 4 bytes per frame, so 176400 bytes at 44100 Hz come to 176400 / 4 /
  // 44100 * 1000 = 1000 ms.
  const double frameBytes = double(SDL_AUDIO_BITSIZE(audio.format) / 8) * audio.channels;
  if (length == 0 || audio.freq <= 0 || frameBytes <= 0) {
    why = "a WAV sound that holds no samples";
    return std::nullopt;
  }
  return length / frameBytes / audio.freq * 1000;
}

}  // namespace

std::optional<double> soundLengthMs(const std::vector<uint8_t>& bytes, std::string& why) {
  // The size is tested first, so memcmp never reads past a shorter input.
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return oggLength(bytes, why);
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return wavLength(bytes, why);
  why = "neither a WAV nor an Ogg Vorbis sound";
  return std::nullopt;
}

}  // namespace plat
