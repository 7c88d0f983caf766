#include "platform/posix/sound_length.h"

#include <cstring>

namespace plat {
namespace {

uint32_t le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }
uint64_t le64(const uint8_t* p) { return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32; }

bool startsWith(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  size_t n = std::strlen(tag);
  return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

std::optional<double> wavLength(const std::vector<uint8_t>& b, std::string& why) {
  if (!startsWith(b, 8, "WAVE")) {
    why = "RIFF file that is not WAVE";
    return std::nullopt;
  }
  const uint8_t* fmt = nullptr;
  uint64_t dataBytes = 0;
  bool haveData = false;
  std::optional<uint32_t> factFrames;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    uint32_t size = le32(&b[pos + 4]);
    size_t body = pos + 8;
    size_t available = b.size() - body;
    if (startsWith(b, pos, "fmt ")) {
      if (size < 16 || available < 16) {
        why = "WAV format block too short";
        return std::nullopt;
      }
      fmt = &b[body];
    } else if (startsWith(b, pos, "fact") && size >= 4 && available >= 4) {
      factFrames = le32(&b[body]);
    } else if (startsWith(b, pos, "data")) {
      haveData = true;
      dataBytes = size < available ? size : available;  // a cut-off file plays what it has
    }
    if (size >= available) break;
    pos = body + size + (size & 1);
  }
  if (!fmt) {
    why = "WAV without a format block";
    return std::nullopt;
  }
  if (!haveData) {
    why = "WAV without sound data";
    return std::nullopt;
  }
  uint32_t encoding = le16(fmt);
  uint32_t channels = le16(fmt + 2);
  uint32_t rate = le32(fmt + 4);
  uint32_t blockAlign = le16(fmt + 12);
  if (channels == 0 || rate == 0 || blockAlign == 0) {
    why = "WAV format block with zero channels, rate or block size";
    return std::nullopt;
  }
  bool plain = encoding == 1 || encoding == 3 || encoding == 0xFFFE;  // PCM, float, extensible
  if (plain) return double(dataBytes / blockAlign) * 1000.0 / rate;
  if (factFrames) return double(*factFrames) * 1000.0 / rate;  // compressed: the frame count is given
  why = "WAV encoding " + std::to_string(encoding) + " without a frame count";
  return std::nullopt;
}

std::optional<double> oggLength(const std::vector<uint8_t>& b, std::string& why) {
  constexpr size_t kHeader = 27;
  uint32_t serial = 0;
  uint32_t rate = 0;
  int64_t lastGranule = -1;
  bool first = true;
  size_t pos = 0;
  while (pos + kHeader <= b.size()) {
    if (!startsWith(b, pos, "OggS") || b[pos + 4] != 0) {
      if (first) break;
      // Lost sync (damage in the middle): look for the next page.
      size_t next = pos + 1;
      while (next + 4 <= b.size() && !startsWith(b, next, "OggS")) ++next;
      pos = next;
      continue;
    }
    size_t segments = b[pos + 26];
    if (pos + kHeader + segments > b.size()) break;
    size_t bodyBytes = 0;
    for (size_t i = 0; i < segments; ++i) bodyBytes += b[pos + kHeader + i];
    size_t body = pos + kHeader + segments;
    if (body + bodyBytes > b.size()) break;  // a cut-off last page: keep what came before
    int64_t granule = int64_t(le64(&b[pos + 6]));
    uint32_t pageSerial = le32(&b[pos + 14]);
    if (first) {
      // The identification header: packet type 1, "vorbis", version, channels, rate.
      if (bodyBytes < 30 || b[body] != 1 || !startsWith(b, body + 1, "vorbis")) {
        why = "Ogg stream that is not Vorbis";
        return std::nullopt;
      }
      rate = le32(&b[body + 12]);
      if (b[body + 11] == 0 || rate == 0) {
        why = "Vorbis header with zero channels or rate";
        return std::nullopt;
      }
      serial = pageSerial;
      first = false;
    } else if (pageSerial == serial && granule >= 0) {
      lastGranule = granule;  // -1 marks a page on which no packet ends
    }
    pos = body + bodyBytes;
  }
  if (first) {
    why = "Ogg file without a readable first page";
    return std::nullopt;
  }
  if (lastGranule < 0) {
    why = "Ogg Vorbis file without sound pages";
    return std::nullopt;
  }
  return double(lastGranule) * 1000.0 / rate;
}

}  // namespace

std::optional<double> soundLengthMs(const std::vector<uint8_t>& bytes, std::string& why) {
  if (startsWith(bytes, 0, "RIFF")) return wavLength(bytes, why);
  if (startsWith(bytes, 0, "OggS")) return oggLength(bytes, why);
  why = bytes.empty() ? "no bytes" : "neither WAV nor Ogg";
  return std::nullopt;
}

}  // namespace plat
