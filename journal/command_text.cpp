/*
 * Prints near-whole values without a point and cuts the rest down from six places.
 */
#include "journal/command_text.h"

#include <cmath>
#include <cstdio>

namespace app {

std::string formatNumber(double v) {
  if (std::abs(v - std::round(v)) < 1e-9) {
    char buf[32];
    // A tiny negative such as -1e-10 rounds to minus zero, which would print as "-0".
    std::snprintf(buf, sizeof buf, "%.0f", std::round(v) == 0 ? 0.0 : std::round(v));
    return buf;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  // The point is left over when all six places were zeros: 3.0000001 becomes "3.000000", then
  // "3.", then "3".
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace app
