/*
 * Checks the size of the data and the dimensions in its header, then decodes to four 8-bit
 * channels and packs each pixel into one 32-bit word, alpha in the top byte, then red, green and
 * blue.
 */
#include "platform/posix/picture_loader_decode.h"

#include <stb/stb_image.h>

#include <climits>
#include <memory>

namespace plat {

std::optional<rt::BitmapData> decodePicture(const std::vector<uint8_t>& bytes, std::string* why) {
  auto fail = [&](const std::string& text) -> std::optional<rt::BitmapData> {
    if (why) *why = text;
    return std::nullopt;
  };
  if (bytes.empty()) return fail("is empty");
  // stb_image takes the length as an int, so a larger size would not survive the conversion below.
  if (bytes.size() > size_t(INT_MAX)) return fail("is too large to decode");
  int len = int(bytes.size()), w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), len, &w, &h, &channels))
    return fail(std::string("is not a picture (") + stbi_failure_reason() + ")");
  if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide)
    return fail("is " + std::to_string(w) + " x " + std::to_string(h) + ", more than " +
                std::to_string(kMaxPictureSide) + " on a side");
  // The 4 asks for RGBA whatever the file holds, which is why the loop can step four bytes per
  // pixel.
  std::unique_ptr<stbi_uc, void (*)(void*)> rgba(stbi_load_from_memory(bytes.data(), len, &w, &h, &channels, 4),
                                                 stbi_image_free);
  if (!rgba) return fail(std::string("does not decode (") + stbi_failure_reason() + ")");
  rt::BitmapData out(w, h);
  uint32_t* px = out.pixels();
  const stbi_uc* in = rgba.get();
  for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i, in += 4) {
    uint32_t a = in[3];
    // Adding 127 rounds to the nearest value: c = 3 at a = 128 gives 511 / 255 = 2, where 384 /
    // 255 would give 1. A colour never exceeds its alpha.
    auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
    px[i] = a << 24 | pre(in[0]) << 16 | pre(in[1]) << 8 | pre(in[2]);
  }
  out.touch();
  return out;
}

}  // namespace plat
