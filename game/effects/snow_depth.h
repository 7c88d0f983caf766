// The snow's depth table: 32 layers from 0 (nearest) to 31 (farthest). Near
// flakes are big, blurred and fast; far ones small, sharp and slow.
#pragma once

#include <algorithm>
#include <cmath>

namespace game::snow {

constexpr int kDepths = 32;
// Layers deeper than this move every second frame, by double steps.
constexpr int kLastNearDepth = 7;

// Flake size at a depth: 6 at depth 0 down to 330/675 at depth 31. It also
// scales the flake's speed.
constexpr double layerSize(int d) { return 330.0 / (55.0 + 20.0 * d); }

// Blur of a depth's flake pictures. Never below 0: a negative blur would give
// a flake picture of no size.
constexpr double layerBlur(int d, double blurCoeff) {
  double b = d <= 6 ? blurCoeff * (14.0 - 2.0 * d) : 2.0 * blurCoeff;
  return b > 0 ? b : 0.0;
}

// Flakes in each layer for the number wanted in all.
inline int flakesPerLayer(double numOfFlakes) { return std::max(0, 1 + int(std::floor(numOfFlakes / kDepths))); }

}  // namespace game::snow
