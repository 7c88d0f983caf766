// How long a WAV or Ogg Vorbis sound lasts, as SDL's WAV reader and libvorbisfile read it.
//
// Used where no audio device decodes the sound: the headless virtual clock, and a desktop run
// without audio, which still wants to know that a sound file is readable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// The length in milliseconds, or nullopt with `why` saying what is wrong with the bytes.
std::optional<double> soundLengthMs(const std::vector<uint8_t>& bytes, std::string& why);

}  // namespace plat
