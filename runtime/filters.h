// Glow and blur filters, applied to pixels. The renderer draws a filtered
// object into a bitmap, runs its filters over it, and draws the result.
#pragma once

#include <variant>
#include <vector>

#include "runtime/bitmap_data.h"

namespace rt {

struct BlurFilter {
  double blurX = 4, blurY = 4;  // box size in pixels
  int quality = 1;              // box passes: 1 low, 2 medium, 3 high
  bool operator==(const BlurFilter&) const = default;
};

struct GlowFilter {
  Color color = Color::fromRgb(0xff0000);  // alpha of the colour is the glow's alpha
  double blurX = 6, blurY = 6;
  double strength = 2;  // multiplies the blurred coverage, clamped to opaque
  int quality = 1;
  bool inner = false;
  bool knockout = false;  // draw the glow only, not the object
  bool operator==(const GlowFilter&) const = default;
};

using Filter = std::variant<BlurFilter, GlowFilter>;

// Pixels a filter needs around the object on each side at the given scale.
int filterMargin(const Filter& f, double scale);
// How far, in stage units, the filters can reach past an object's bounds at
// any scale from 1/2 up (a bound, not the exact margin).
double filterReach(const std::vector<Filter>& filters);
// Applies the filter in place. `scale` is device pixels per stage unit, so a
// blur of 6 stays 6 stage units wide on a larger window.
void applyFilter(BitmapData& pixels, const Filter& f, double scale = 1.0);

}  // namespace rt
