// The checks every painter makes of the numbers it is handed: nothing that is
// not finite reaches a drawing library, colour channels stay in 0..1.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "runtime/geometry.h"

namespace plat {

inline bool finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

inline bool finite(const rt::Matrix& m) { return finite({m.a, m.b, m.c, m.d, m.tx, m.ty}); }

inline double channel(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

}  // namespace plat
