// How far apart two frames of the same size are: the largest difference of
// one channel (0 to 255) over all their pixels; 0 when they are the same.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "runtime/bitmap_data.h"

namespace testing_support {

inline int worstChannel(const rt::BitmapData& a, const rt::BitmapData& b) {
  EXPECT_EQ(a.width(), b.width());
  EXPECT_EQ(a.height(), b.height());
  if (a.width() != b.width() || a.height() != b.height()) return 255;
  int worst = 0;
  for (int i = 0, n = a.width() * a.height(); i < n; ++i)
    for (int shift = 0; shift < 32; shift += 8)
      worst = std::max(worst, std::abs(int((a.pixels()[i] >> shift) & 255) - int((b.pixels()[i] >> shift) & 255)));
  return worst;
}

}  // namespace testing_support
