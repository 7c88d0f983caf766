// Picture file bytes to pixels with stb_image (PNG, JPEG, GIF, BMP and the
// other formats it reads), premultiplied for the painter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/bitmap_data.h"

namespace plat {

// Larger pictures are refused from their header, before any pixel is decoded.
constexpr int kMaxPictureSide = 8192;

// nullopt, with the reason in `why`, when the bytes are not a picture we read.
std::optional<rt::BitmapData> decodePicture(const std::vector<uint8_t>& bytes, std::string* why);

}  // namespace plat
